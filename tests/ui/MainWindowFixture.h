#pragma once

#include "AppState.h"
#include "Fakes.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "TextFile.h"
#include "uMain.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace nuvo::test {

// A main window over an empty working directory, with recording dialogs and a fixed clock.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture() {
        platform.account = {QStringLiteral("127.0.0.1"), QStringLiteral("user0001"),
                            QStringLiteral("password001"), 21};
        platform.dialogs = &dialogs;
        platform.urlOpener = &urlOpener;
        platform.clock = &clock;
    }

    QString currentDir() const { return dir.path() + u'/'; }
    QString filePath(const QString& name) const { return currentDir() + name; }
    void writeFile(const QString& name, const QByteArray& bytes) {
        writeFileAtomic(filePath(name), bytes);
    }

    TLocationForm& start() {
        state = std::make_unique<AppState>(dir.path());
        form = std::make_unique<TLocationForm>(platform, *state);
        form->setNavigation(
            {[this] { ++shoppingShown; }, [this] { ++servicesShown; }, [this] { ++cameraShown; }});
        return *form;
    }

    template <typename T> T* child(const char* name) const {
        T* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << "no control named " << name;
        return w;
    }

    QTemporaryDir dir;
    RecordingDialogs dialogs;
    RecordingUrlOpener urlOpener;
    FixedClock clock;
    Platform platform;
    std::unique_ptr<AppState> state;
    std::unique_ptr<TLocationForm> form;
    int shoppingShown = 0;
    int servicesShown = 0;
    int cameraShown = 0;
};

} // namespace nuvo::test
