#pragma once

#include "AppState.h"
#include "Controls.h"
#include "CurlFtpClient.h"
#include "Fakes.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "MainWindow.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "ServerTree.h"
#include "StoreDirectory.h"
#include "StoreServer.h"
#include "TextFile.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace nuvo::test {

// A main window over an empty working directory, with recording dialogs and a fixed clock.
class MainWindowFixture : public ::testing::Test {
protected:
    MainWindowFixture()
    {
        // No server unless a test starts one: transfers find a closed port.
        platform.account = {QStringLiteral("127.0.0.1"), FtpServer::user(),
                            FtpServer::password(),       closedPort(),
                            FtpTls::WhenOffered,         QByteArray()};
        platform.ftp = &ftp;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        platform.urlOpener = &urlOpener;
        platform.clock = &clock;
    }

    QString currentDir() const { return dir.path() + u'/'; }
    QString filePath(const QString& name) const { return currentDir() + name; }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        writeFileAtomic(filePath(name), bytes);
    }

    // The four profile fields as the window shows them.
    static QStringList profileTexts(const nuvo::MainWindow& window)
    {
        const Profile p = window.profile();
        return {p.name, p.mobile, p.city, p.address};
    }

    nuvo::MainWindow& start()
    {
        mainWindow.reset();
        outbox.reset();
        storeServer = std::make_unique<StoreServer>(platform);
        state = std::make_unique<AppState>(dir.path());
        outbox = std::make_unique<OrderOutbox>(platform, *state, *storeServer);
        mainWindow = std::make_unique<nuvo::MainWindow>(platform, *state, *storeServer, *outbox);
        mainWindow->setNavigation({[this](bool) { ++shoppingShown; }, [this] { ++servicesShown; },
                                   [this] { ++cameraShown; }});
        return *mainWindow;
    }

    // Category 16406 "المتاجر" and its store 701 "متجر النور" in folder "nour".
    static KeyedRecord storesCategory()
    {
        return ServerTree::category(QStringLiteral("16406"), QStringLiteral("المتاجر"));
    }
    static KeyedRecord nourStore()
    {
        return ServerTree::store(QStringLiteral("701"), QStringLiteral("متجر النور"),
                                 QStringLiteral("16406"), QStringLiteral("nour"));
    }
    // Picks that store from the listed categories as a customer does.
    void pickNourStore()
    {
        pickEntry(QStringLiteral("المتاجر"));
        pickEntry(QStringLiteral("متجر النور"));
    }
    // Starts over the directory an earlier update left here, holding that store, shows
    // the window and picks the store.
    void startAndPickStoreOnDisk()
    {
        writeFile(kDirectoryFile,
                  encodeText(joinLines(ServerTree::keyedLines({storesCategory(), nourStore()})),
                             TextEncoding::Utf8));
        start();
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        pickNourStore();
    }

    // A real click on a list entry of the directory list, found by its text.
    void pickEntry(const QString& text)
    {
        auto* list = child<QListView>(ui::kDirectoryList);
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            const QModelIndex index = list->model()->index(r, 0);
            if (index.data().toString() == text) {
                list->scrollTo(index);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualRect(index).center());
                return;
            }
        }
        ADD_FAILURE() << text.toStdString() << " is not listed";
    }
    // A real click on the main window's tab of the named page.
    void openTab(const char* page)
    {
        auto* tabs = child<QTabWidget>(ui::kMainTabs);
        const int index = tabs->indexOf(child<QWidget>(page));
        ASSERT_GE(index, 0) << page;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(index).center());
    }
    // A real click on a button of the window, or of the main window, found by its name.
    static void click(QWidget* window, const char* name)
    {
        auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void click(const char* name) { click(mainWindow.get(), name); }

    // Types text key by key, as a keyboard with any layout would (QTest's own typing knows
    // only Latin letters).
    static void typeText(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QApplication::sendEvent(widget, &release);
        }
    }

    // What a screen reader announces as the control's name.
    static QString spokenName(QWidget* widget)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(QAccessible::Name) : QString();
    }

    // The controls of one page in the order the Tab key visits them.
    static QList<QWidget*> tabStops(QWidget* page)
    {
        QList<QWidget*> stops;
        QWidget* w = page->window();
        do {
            w = w->nextInFocusChain();
            if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() &&
                (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                stops << w;
        } while (w != page->window());
        return stops;
    }
    // Right to left, then top to bottom, as an Arabic page is read: names of the stops that
    // come before a control standing above them or, on the same line, to their right.
    static QStringList outOfReadingOrder(const QList<QWidget*>& stops)
    {
        QStringList out;
        for (int i = 1; i < stops.size(); ++i) {
            const QRect a(stops[i - 1]->mapTo(stops[i - 1]->window(), QPoint()),
                          stops[i - 1]->size());
            const QRect b(stops[i]->mapTo(stops[i]->window(), QPoint()), stops[i]->size());
            const bool sameLine = b.top() < a.bottom() && a.top() < b.bottom();
            if (sameLine ? b.center().x() > a.center().x() : b.top() < a.top())
                out << stops[i - 1]->objectName() + u'>' + stops[i]->objectName();
        }
        return out;
    }

    template <typename T> T* child(const char* name) const
    {
        T* w = mainWindow->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << "no control named " << name;
        return w;
    }

    QTemporaryDir dir;
    CurlFtpClientFactory ftp{10};
    LibZipReader zip;
    RecordingDialogs dialogs;
    RecordingUrlOpener urlOpener;
    FixedClock clock;
    Platform platform;
    std::unique_ptr<StoreServer> storeServer;
    std::unique_ptr<AppState> state;
    std::unique_ptr<OrderOutbox> outbox;
    std::unique_ptr<nuvo::MainWindow> mainWindow;
    int shoppingShown = 0;
    int servicesShown = 0;
    int cameraShown = 0;
};

} // namespace nuvo::test
