// Renders every window and each of its tabs to PNG files in the folder given on
// the command line, under whatever platform Qt runs on (offscreen by default).
// The main window is shown against a local server with the demo stores, as a
// customer walks through it: directory update, a category, a store, its catalogue.
#include "../ui/Controls.h"
#include "AppState.h"
#include "Appearance.h"
#include "CameraWindow.h"
#include "CurlFtpClient.h"
#include "DemoTree.h"
#include "Fakes.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "MainWindow.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "ProductListModel.h"
#include "ProductListPanel.h"
#include "RecordingDialogs.h"
#include "ReportsPanel.h"
#include "ServerTree.h"
#include "ServicesWindow.h"
#include "ShoppingWindow.h"
#include "SlidesPanel.h"
#include "StoreCardPanel.h"
#include "StoreExchange.h"
#include "StoreListPanel.h"
#include "StoreServer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

namespace ui = nuvo::test::ui;

// Turns a Latin-1 object-name constant into a QString for findChild().
QString named(const char* objectName)
{
    return QString::fromLatin1(objectName);
}

bool save(QWidget& window, const QString& folder, const QString& name)
{
    // Pending events are processed first, so layout and paint updates from the last step reach the
    // grabbed image.
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = window.grab().save(path);
    // Each file is reported on stdout; the result is whether the PNG could be written.
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << '\n';
    return ok;
}

// Shows the window and saves one image per tab, after select() brings that tab forward. A window
// without the named tab widget gives a single image called prefix.
bool saveTabs(QWidget& window, const char* tabsName, const QString& folder, const QString& prefix,
              const std::function<void(QTabWidget*, int)>& select)
{
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(named(tabsName));
    if (!tabs)
        return save(window, folder, prefix);
    bool ok = true;
    for (int i = 0; i < tabs->count(); ++i) {
        select(tabs, i);
        // Names count from one and end in the tab's object name: with prefix "main", the second
        // tab gives "main-2-" followed by that name, plus ".png".
        ok &= save(
            window, folder,
            QStringLiteral("%1-%2-%3").arg(prefix).arg(i + 1).arg(tabs->widget(i)->objectName()));
    }
    window.hide();
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is chosen when QApplication is built, so the offscreen default must be set
    // before it. A platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nuvo::applyAppearance(app);
    // Exit code 2 for a missing folder argument; 1 below if the FTP server is not running or the
    // demo tree cannot be written.
    if (argc < 2) {
        QTextStream(stderr) << "usage: nuvomart_screenshots FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);

    QTemporaryDir workingDir;
    nuvo::test::RecordingDialogs dialogs;
    nuvo::test::RecordingUrlOpener urlOpener;
    nuvo::test::FixedClock clock;
    nuvo::CurlFtpClientFactory ftp;
    nuvo::LibZipReader zip;
    nuvo::test::FtpServer ftpServer;
    if (!ftpServer.isRunning() ||
        !nuvo::test::writeDemoTree(nuvo::test::ServerTree(ftpServer.publicHtml())))
        return 1;
    // Dialogs, the URL opener and the clock are recording or fixed fakes, while FTP and zip
    // reading use the real curl and libzip classes against the local server.
    nuvo::Platform platform;
    platform.account = ftpServer.account();
    platform.ftp = &ftp;
    platform.zip = &zip;
    platform.dialogs = &dialogs;
    platform.urlOpener = &urlOpener;
    platform.clock = &clock;
    // State, server and outbox are built before the windows, which are given them at construction.
    nuvo::AppState state(workingDir.path());
    nuvo::StoreServer server(platform);
    nuvo::OrderOutbox outbox(platform, state, server);

    nuvo::MainWindow mainWindow(platform, state, server, outbox);
    nuvo::ShoppingWindow shoppingWindow(platform, state, server, outbox);
    nuvo::StoreExchange exchange(platform, state, server);
    nuvo::ServicesWindow servicesWindow(platform, state, exchange);
    nuvo::CameraWindow cameraWindow(platform);

    bool ok = saveTabs(mainWindow, ui::kMainTabs, folder, QStringLiteral("main"),
                       [&](QTabWidget* tabs, int i) {
                           // The store-card tab is reached through showStoreCard() rather than by
                           // index.
                           if (tabs->widget(i)->objectName() == named(ui::kStoreCardTab))
                               mainWindow.showStoreCard();
                           else
                               tabs->setCurrentIndex(i);
                       });

    // A customer's walk: directory update, a category, a store, its catalogue.
    mainWindow.show();
    auto* mainTabs = mainWindow.findChild<QTabWidget*>(named(ui::kMainTabs));
    auto* list = mainWindow.findChild<QListView*>(named(ui::kDirectoryList));
    auto* storeList = mainWindow.findChild<nuvo::StoreListPanel*>();
    auto* storeCard = mainWindow.findChild<nuvo::StoreCardPanel*>();
    // Starts on the first tab and clicks the update button, which loads the directory written by
    // writeDirectory into the list.
    mainTabs->setCurrentIndex(0);
    mainWindow.findChild<QPushButton*>(named(ui::kUpdateDirectoryButton))->click();
    ok &= save(mainWindow, folder, QStringLiteral("walk-1-categories"));
    // The first pick chooses the first category; the list then holds that category's stores, so
    // the second pick of row 0 chooses a store.
    storeList->pickEntry(list->model()->index(0, 0));
    ok &= save(mainWindow, folder, QStringLiteral("walk-2-stores"));
    storeList->pickEntry(list->model()->index(0, 0));
    // Picture, products and status are fetched before the capture so the store card is filled in.
    storeCard->fetchStorePicture();
    storeCard->updateProducts();
    storeCard->checkStatus();
    ok &= save(mainWindow, folder, QStringLiteral("walk-3-store-card"));
    // Only the first navigation callback does anything: it opens the shopping window for the
    // current store, with the slides flag passed on. The other two are empty.
    mainWindow.setNavigation(
        {[&](bool slides) { shoppingWindow.openForCurrentStore(slides); }, [] {}, [] {}});
    // Goes through the navigation set just above, so this opens the shopping window.
    storeCard->startShopping();
    mainWindow.hide();
    auto* products = shoppingWindow.findChild<QListView*>(named(ui::kProductList));
    auto* shopTabs = shoppingWindow.findChild<QTabWidget*>(named(ui::kShopTabs));
    ok &= save(shoppingWindow, folder, QStringLiteral("walk-4-groups"));
    // Rows 0, 1 and 2 are tapped; the price of row 1 is pressed once and that of row 2 twice.
    shoppingWindow.tapProduct(products->model()->index(0, 0));
    shoppingWindow.tapProduct(products->model()->index(1, 0));
    shoppingWindow.pressPrice(products->model()->index(1, 0));
    shoppingWindow.tapProduct(products->model()->index(2, 0));
    shoppingWindow.pressPrice(products->model()->index(2, 0));
    shoppingWindow.pressPrice(products->model()->index(2, 0));
    ok &= save(shoppingWindow, folder, QStringLiteral("walk-5-products"));
    // Hidden so the label does not cover the tab images that follow.
    if (auto* notice = shoppingWindow.findChild<QLabel*>(named(ui::kAddNotice)))
        notice->hide();
    // Tabs 1 and 2 continue the walk numbering after walk-5, as walk-6 and walk-7.
    for (int i = 1; i < 3; ++i) {
        shopTabs->setCurrentIndex(i);
        ok &= save(shoppingWindow, folder,
                   QStringLiteral("walk-%1-%2").arg(5 + i).arg(shopTabs->widget(i)->objectName()));
    }
    shoppingWindow.hide();

    // The owner signs in and looks at a customer's statement.
    servicesWindow.show();
    auto* code = servicesWindow.findChild<QLineEdit*>(named(ui::kCodeField));
    // The code field is filled before each ReportsPanel action, which is run directly instead of
    // by a button.
    code->setText(QStringLiteral("nv701"));
    servicesWindow.findChild<nuvo::ReportsPanel*>()->signInAsOwner();
    ok &= save(servicesWindow, folder, QStringLiteral("walk-8-reports"));
    code->setText(QStringLiteral("1234"));
    servicesWindow.findChild<nuvo::ReportsPanel*>()->showStatement();
    ok &= save(servicesWindow, folder, QStringLiteral("walk-9-statement"));
    servicesWindow.hide();
    // Every dialog recorded so far is printed, so messages raised during the walk can be read next
    // to the images.
    for (const auto& shown : dialogs.shown())
        QTextStream(stdout) << "dialog: " << shown.text << '\n';
    const auto plain = [](QTabWidget* tabs, int i) { tabs->setCurrentIndex(i); };
    ok &= saveTabs(servicesWindow, ui::kServicesTabs, folder, QStringLiteral("services"), plain);
    cameraWindow.show();
    ok &= save(cameraWindow, folder, QStringLiteral("camera"));
    cameraWindow.hide();

    // The shopping window opened afresh: an empty cart, no product chosen, no slides
    // on the device; then a product without a picture, and the slides fetched.
    storeCard->startShopping();
    ok &= saveTabs(shoppingWindow, ui::kShopTabs, folder, QStringLiteral("empty"), plain);
    shoppingWindow.show();
    shopTabs->setCurrentIndex(0);
    shoppingWindow.findChild<nuvo::ProductListPanel*>()->showAllProducts();
    // Looks for the first product with no picture in the local store folder. The file name is the
    // DetailRole text up to its first '!', plus ".jpg", appended directly to localStoreFolder(): a
    // detail "P1!x" is looked up as that folder text followed by "P1.jpg".
    for (int r = 0; r < products->model()->rowCount(); ++r) {
        const QModelIndex index = products->model()->index(r, 0);
        if (!QFileInfo::exists(
                exchange.localStoreFolder() +
                index.data(nuvo::ProductListModel::DetailRole).toString().section(u'!', 0, 0) +
                QStringLiteral(".jpg"))) {
            // The product found is scrolled to the top and tapped; if every product has a picture,
            // none is tapped.
            products->scrollTo(index, QAbstractItemView::PositionAtTop);
            shoppingWindow.tapProduct(index);
            break;
        }
    }
    ok &= save(shoppingWindow, folder, QStringLiteral("state-1-products"));
    shopTabs->setCurrentIndex(2);
    ok &= save(shoppingWindow, folder, QStringLiteral("state-2-no-picture"));
    // Slides are fetched before the slides tab is captured.
    shoppingWindow.findChild<nuvo::SlidesPanel*>()->fetchSlides();
    shopTabs->setCurrentIndex(3);
    ok &= save(shoppingWindow, folder, QStringLiteral("state-3-slides"));
    shoppingWindow.hide();

    // A store with a 200-character name: the windows keep their widths.
    QString longName;
    // Repeats the phrase until there are at least 200 characters, then cuts to exactly 200 UTF-16
    // units.
    while (longName.size() < 200)
        longName += QStringLiteral("متجر المواد الغذائية والمنزلية والقرطاسية ");
    longName.truncate(200);
    nuvo::test::ServerTree tree(ftpServer.publicHtml());
    // Replaces the directory with one category, 16406, and one store, 709, in it, whose folder is
    // "nour".
    ok &= tree.writeDirectory(
        {nuvo::test::ServerTree::category(QStringLiteral("16406"), QStringLiteral("المتاجر")),
         nuvo::test::ServerTree::store(QStringLiteral("709"), longName, QStringLiteral("16406"),
                                       QStringLiteral("nour"))});
    mainWindow.show();
    mainTabs->setCurrentIndex(0);
    // The update reloads the replaced directory; the two picks then go down to the category and
    // then to the long-named store.
    mainWindow.findChild<QPushButton*>(named(ui::kUpdateDirectoryButton))->click();
    storeList->pickEntry(list->model()->index(0, 0));
    ok &= save(mainWindow, folder, QStringLiteral("long-1-stores"));
    storeList->pickEntry(list->model()->index(0, 0));
    ok &= save(mainWindow, folder, QStringLiteral("long-2-store-card"));
    mainTabs->setCurrentIndex(1);
    ok &= save(mainWindow, folder, QStringLiteral("long-3-about"));
    // The width is printed so that it can be compared with the earlier runs of the window.
    QTextStream(stdout) << "main window width after the long name: " << mainWindow.width() << '\n';
    // Exit code 0 only if every image and the directory write succeeded.
    return ok ? 0 : 1;
}
