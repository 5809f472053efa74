// Renders every window and each of its tabs to PNG files in the folder given on
// the command line, under whatever platform Qt runs on (offscreen by default).
// The main window is shown against a local server with the demo stores, as a
// customer walks through it: directory update, a category, a store, its catalogue.
#include "AppState.h"
#include "Appearance.h"
#include "CurlFtpClient.h"
#include "DemoTree.h"
#include "EndrM.h"
#include "Fakes.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "ProductList.h"
#include "RecordingDialogs.h"
#include "ServerTree.h"
#include "StoreExchange.h"
#include "StoreServer.h"
#include "nuvoservc.h"
#include "uCamera.h"
#include "uMain.h"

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

bool save(QWidget& window, const QString& folder, const QString& name)
{
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    const bool ok = window.grab().save(path);
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << '\n';
    return ok;
}

bool saveTabs(QWidget& window, const QString& folder, const QString& prefix,
              const std::function<void(QTabWidget*, int)>& select)
{
    window.show();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("TabControl1"));
    if (!tabs)
        return save(window, folder, prefix);
    bool ok = true;
    for (int i = 0; i < tabs->count(); ++i) {
        select(tabs, i);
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nuvo::applyAppearance(app);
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
    nuvo::Platform platform;
    platform.account = ftpServer.account();
    platform.ftp = &ftp;
    platform.zip = &zip;
    platform.dialogs = &dialogs;
    platform.urlOpener = &urlOpener;
    platform.clock = &clock;
    nuvo::AppState state(workingDir.path());
    nuvo::StoreServer server(platform);
    nuvo::OrderOutbox outbox(platform, state, server);

    nuvo::TLocationForm locationForm(platform, state, server, outbox);
    nuvo::TEndrMW endrMW(platform, state, server, outbox);
    nuvo::StoreExchange exchange(platform, state, server);
    nuvo::TPhoneDialerForm phoneDialerForm(platform, state, exchange);
    nuvo::TAccessCameraAppForm accessCameraAppForm(platform, state);

    bool ok = saveTabs(locationForm, folder, QStringLiteral("main"), [&](QTabWidget* tabs, int i) {
        if (tabs->widget(i)->objectName() == u"TabItem6")
            locationForm.showStoreCard();
        else
            tabs->setCurrentIndex(i);
    });

    // A customer's walk: directory update, a category, a store, its catalogue.
    locationForm.show();
    auto* mainTabs = locationForm.findChild<QTabWidget*>(QStringLiteral("TabControl1"));
    auto* list = locationForm.findChild<QListView*>(QStringLiteral("ListView1"));
    mainTabs->setCurrentIndex(0);
    locationForm.findChild<QPushButton*>(QStringLiteral("Button29"))->click();
    ok &= save(locationForm, folder, QStringLiteral("walk-1-categories"));
    locationForm.ListView1ItemClick(list->model()->index(0, 0));
    ok &= save(locationForm, folder, QStringLiteral("walk-2-stores"));
    locationForm.ListView1ItemClick(list->model()->index(0, 0));
    locationForm.Image5Click();
    locationForm.Button41Click();
    locationForm.Button40Click();
    ok &= save(locationForm, folder, QStringLiteral("walk-3-store-card"));
    locationForm.setNavigation(
        {[&](bool slides) { endrMW.openForCurrentStore(slides); }, [] {}, [] {}});
    locationForm.Button16Click();
    locationForm.hide();
    auto* products = endrMW.findChild<QListView*>(QStringLiteral("ListViewBottomDetail"));
    auto* shopTabs = endrMW.findChild<QTabWidget*>(QStringLiteral("TabControl1"));
    ok &= save(endrMW, folder, QStringLiteral("walk-4-groups"));
    endrMW.ListViewBottomDetailItemClick(products->model()->index(0, 0));
    endrMW.ListViewBottomDetailItemClick(products->model()->index(1, 0));
    endrMW.ListViewBottomDetailButtonClick(products->model()->index(1, 0));
    endrMW.ListViewBottomDetailItemClick(products->model()->index(2, 0));
    endrMW.ListViewBottomDetailButtonClick(products->model()->index(2, 0));
    endrMW.ListViewBottomDetailButtonClick(products->model()->index(2, 0));
    ok &= save(endrMW, folder, QStringLiteral("walk-5-products"));
    if (auto* notice = endrMW.findChild<QLabel*>(QStringLiteral("AddNotice")))
        notice->hide();
    for (int i = 1; i < 3; ++i) {
        shopTabs->setCurrentIndex(i);
        ok &= save(endrMW, folder,
                   QStringLiteral("walk-%1-%2").arg(5 + i).arg(shopTabs->widget(i)->objectName()));
    }
    endrMW.hide();

    // The owner signs in and looks at a customer's statement.
    phoneDialerForm.show();
    auto* code = phoneDialerForm.findChild<QLineEdit*>(QStringLiteral("TMSFMXEdit3"));
    code->setText(QStringLiteral("nv701"));
    phoneDialerForm.Button6Click();
    ok &= save(phoneDialerForm, folder, QStringLiteral("walk-8-reports"));
    code->setText(QStringLiteral("1234"));
    phoneDialerForm.Button20Click();
    ok &= save(phoneDialerForm, folder, QStringLiteral("walk-9-statement"));
    phoneDialerForm.hide();
    for (const auto& shown : dialogs.shown())
        QTextStream(stdout) << "dialog: " << shown.text << '\n';
    const auto plain = [](QTabWidget* tabs, int i) { tabs->setCurrentIndex(i); };
    ok &= saveTabs(phoneDialerForm, folder, QStringLiteral("services"), plain);
    accessCameraAppForm.show();
    ok &= save(accessCameraAppForm, folder, QStringLiteral("camera"));
    accessCameraAppForm.hide();

    // The shopping window opened afresh: an empty cart, no product chosen, no slides
    // on the device; then a product without a picture, and the slides fetched.
    locationForm.Button16Click();
    ok &= saveTabs(endrMW, folder, QStringLiteral("empty"), plain);
    endrMW.show();
    shopTabs->setCurrentIndex(0);
    endrMW.Button4Click();
    for (int r = 0; r < products->model()->rowCount(); ++r) {
        const QModelIndex index = products->model()->index(r, 0);
        if (!QFileInfo::exists(
                exchange.localStoreFolder() +
                index.data(nuvo::ProductListModel::DetailRole).toString().section(u'!', 0, 0) +
                QStringLiteral(".jpg"))) {
            products->scrollTo(index, QAbstractItemView::PositionAtTop);
            endrMW.ListViewBottomDetailItemClick(index);
            break;
        }
    }
    ok &= save(endrMW, folder, QStringLiteral("state-1-products"));
    shopTabs->setCurrentIndex(2);
    ok &= save(endrMW, folder, QStringLiteral("state-2-no-picture"));
    endrMW.Image2MouseUp();
    shopTabs->setCurrentIndex(3);
    ok &= save(endrMW, folder, QStringLiteral("state-3-slides"));
    endrMW.hide();

    // A store with a 200-character name: the windows keep their widths.
    QString longName;
    while (longName.size() < 200)
        longName += QStringLiteral("متجر المواد الغذائية والمنزلية والقرطاسية ");
    longName.truncate(200);
    nuvo::test::ServerTree tree(ftpServer.publicHtml());
    ok &= tree.writeDirectory(
        {nuvo::test::ServerTree::category(QStringLiteral("16406"), QStringLiteral("المتاجر")),
         nuvo::test::ServerTree::store(QStringLiteral("709"), longName, QStringLiteral("16406"),
                                       QStringLiteral("nour"))});
    locationForm.show();
    mainTabs->setCurrentIndex(0);
    locationForm.findChild<QPushButton*>(QStringLiteral("Button29"))->click();
    locationForm.ListView1ItemClick(list->model()->index(0, 0));
    ok &= save(locationForm, folder, QStringLiteral("long-1-stores"));
    locationForm.ListView1ItemClick(list->model()->index(0, 0));
    ok &= save(locationForm, folder, QStringLiteral("long-2-store-card"));
    mainTabs->setCurrentIndex(1);
    ok &= save(locationForm, folder, QStringLiteral("long-3-about"));
    QTextStream(stdout) << "main window width after the long name: " << locationForm.width()
                        << '\n';
    return ok ? 0 : 1;
}
