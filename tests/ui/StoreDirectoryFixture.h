/*
 * Test fixture that points the main window's account at a live FtpServer and gives tests a
 * ServerTree rooted in its public folder, so each test can publish a store directory, start the
 * window and read the directory list back row by row. startShown returns only once the window is
 * exposed, so clicks land on a visible widget.
 */
#pragma once

#include "MainWindowFixture.h"

#include "ServerTree.h"

#include <QListView>
#include <QTabWidget>
#include <QTest>

namespace nuvo::test {

// A main window whose built-in account names a real server with a store tree.
class StoreDirectoryWindow : public MainWindowFixture {
protected:
    // server is declared before tree, so it is constructed first and publicHtml already exists
    // when tree is built.
    StoreDirectoryWindow()
        : tree(server.publicHtml())
    {
        platform.account = server.account();
    }

    // Every record gets the same name with a %d in it and keys counting up from 16401; the tests
    // expect the list to read فئة 1, فئة 2 and so on.
    static QList<KeyedRecord> categories(int count)
    {
        QList<KeyedRecord> records;
        for (int i = 0; i < count; ++i)
            records.append(
                ServerTree::category(QString::number(16401 + i), QStringLiteral("فئة %d")));
        return records;
    }

    QListView* list() const { return child<QListView>(ui::kDirectoryList); }
    QStringList listTexts() const
    {
        QStringList out;
        for (int r = 0; r < list()->model()->rowCount(); ++r)
            out << list()->model()->index(r, 0).data().toString();
        return out;
    }
    void pick(const QString& text) { pickEntry(text); }
    QString currentTab() const
    {
        return child<QTabWidget>(ui::kMainTabs)->currentWidget()->objectName();
    }
    nuvo::MainWindow& startShown()
    {
        start();
        mainWindow->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        return *mainWindow;
    }

    FtpServer server;
    ServerTree tree;
};

} // namespace nuvo::test
