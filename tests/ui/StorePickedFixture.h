#pragma once

#include "FtpServer.h"
#include "MainWindowFixture.h"
#include "ServerTree.h"

namespace nuvo::test {

// The main window over a real server whose directory publishes category 16406
// "المتاجر" and in it store 701 "متجر النور" in folder "nour"; a test adds keys
// to that store's record and further stores of its own.
class StorePickedFixture : public MainWindowFixture {
protected:
    explicit StorePickedFixture(const KeyedRecord& storeKeys = {},
                                const QList<KeyedRecord>& otherStores = {})
        : tree(server.publicHtml())
    {
        platform.account = server.account();
        KeyedRecord store = nourStore();
        store.append(storeKeys);
        EXPECT_TRUE(tree.writeDirectory(QList<KeyedRecord>{storesCategory(), store} + otherStores));
    }

    // Shows the started main window and picks the store as a customer does: update
    // the directory, then its category, then the store.
    void showAndPickStore()
    {
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        click(ui::kUpdateDirectoryButton);
        pickNourStore();
    }
    // From this profile to the store picked, with no message of the way left over.
    void startWithStore(const QByteArray& profile)
    {
        writeFile(kProfileFile, profile);
        start();
        showAndPickStore();
        dialogs.clear();
    }
    QString storeFolder() const { return server.publicHtml() + QStringLiteral("/nour/"); }

    FtpServer server;
    ServerTree tree;
};

} // namespace nuvo::test
