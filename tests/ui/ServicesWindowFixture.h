/*
 * Provides a fixture with a store already picked, plus a second store to switch to, and fake
 * dialer, camera and permissions hooked into the platform. startWithStore() builds the main
 * window, then a StoreExchange, a ServicesWindow and a ShoppingWindow, all over the same state, so
 * a sign-in or store pick in one window is seen by the others. The helpers read report addresses,
 * statement rows and list texts back out of the services window for the tests.
 */
#pragma once

#include "StorePickedFixture.h"

#include "ReportsPanel.h"
#include "ServicesWindow.h"
#include "ShoppingWindow.h"
#include "StoreExchange.h"

#include <QDir>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace nuvo::test {

// The main window with store "nour" picked (owner code "nvOWNER", domain
// "shop.example", no parent folder), the services window and the shopping window.
class ServicesWindow : public StorePickedFixture {
protected:
    ServicesWindow()
        : StorePickedFixture(
              {{QStringLiteral("1_8"), QStringLiteral(" 0933111222 ")},
               {QStringLiteral("2_6"),
                QString(21, u'0') + QStringLiteral("nv00pw100") + QStringLiteral("OWNER-x.y")},
               {QStringLiteral("2_8"), QStringLiteral("shop.example")}},
              {secondStore()})
    {
        // The fakes are members, so the platform holds pointers into this fixture. The SMS sender
        // is left unhooked here; a test attaches it when it needs one.
        platform.dialer = &dialer;
        platform.permissions = &permissions;
        platform.camera = &camera;
        // Creates the picked store's folder so tests can write files into it before anything is
        // fetched.
        QDir().mkpath(storeFolder());
    }
    static KeyedRecord secondStore()
    {
        KeyedRecord second = ServerTree::store(QStringLiteral("702"), QStringLiteral("متجر الامل"),
                                               QStringLiteral("16406"), QStringLiteral("amal"));
        second.append({{QStringLiteral("2_8"), QStringLiteral("amal.example")}});
        return second;
    }

    void startWithStore()
    {
        writeFile(kProfileFile, "Ali\r\n0999");
        start();
        // The order matters: the services window takes the exchange by reference, and all three
        // windows share the state and server that start() sets up.
        exchange = std::make_unique<StoreExchange>(platform, *state, *storeServer);
        services = std::make_unique<nuvo::ServicesWindow>(platform, *state, *exchange);
        shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
        showAndPickStore();
        // Dialogs raised while starting and picking the store are cleared, so each test sees only
        // the dialogs its own actions cause.
        dialogs.clear();
    }
    template <typename T> T* serviceChild(const char* name) const
    {
        // A missing child adds a non-fatal failure naming the object, and the null pointer is
        // still returned.
        T* w = services->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList reportAddresses()
    {
        auto* list = serviceChild<QListView>(ui::kReportsList);
        QStringList out;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
            // openReport is called directly on each row, so rows need not be visible. An entry
            // that opens nothing adds an empty string, because value(0) on an empty list gives a
            // default QString.
            urlOpener.opened.clear();
            services->findChild<ReportsPanel*>()->openReport(list->model()->index(r, 0));
            out << urlOpener.opened.value(0);
        }
        return out;
    }
    QList<QStringList> statementRows()
    {
        auto* grid = serviceChild<QTableWidget>(ui::kStatementGrid);
        QList<QStringList> rows;
        for (int r = 0; r < grid->rowCount(); ++r) {
            QStringList row;
            // Five columns are read per row, and a cell with no item reads as an empty string. For
            // example, the heading row comes back as an empty first cell followed by four
            // headings.
            for (int c = 0; c < 5; ++c)
                row << (grid->item(r, c) ? grid->item(r, c)->text() : QString());
            rows << row;
        }
        return rows;
    }
    static QStringList entryTexts(const QListView* list)
    {
        QStringList out;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            out << list->model()->index(r, 0).data().toString();
        return out;
    }
    static QTabWidget* tabsOf(QWidget* window)
    {
        return window->findChild<QTabWidget*>(QString::fromLatin1(ui::kServicesTabs));
    }
    static void clickTab(QTabWidget* tabs, int index)
    {
        // Clicks the centre of the tab's rectangle, as a user would, so the tab bar's own click
        // handling runs instead of only setCurrentIndex.
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {},
                          tabs->tabBar()->tabRect(index).center());
    }

    RecordingDialer dialer;
    RecordingSmsSender sms;
    PendingPermissions permissions;
    PictureCamera camera;
    std::unique_ptr<StoreExchange> exchange;
    std::unique_ptr<nuvo::ServicesWindow> services;
    std::unique_ptr<nuvo::ShoppingWindow> shop;
};

} // namespace nuvo::test
