#include "StorePickedFixture.h"

#include "CameraWindow.h"
#include "DesktopDevices.h"
#include "DesktopUrlOpener.h"
#include "ReportsPanel.h"
#include "ServicesWindow.h"
#include "ShoppingWindow.h"
#include "StoreExchange.h"
#include "Texts.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

namespace nuvo::test {
namespace {

// The main window with store "nour" picked (owner code "nvOWNER", domain
// "shop.example", no parent folder), the services window and the shopping window.
class ServicesWindow : public StorePickedFixture {
protected:
    ServicesWindow()
        : StorePickedFixture({{"1_8", " 0933111222 "},
                              {"2_6", QString(21, u'0') + "nv00pw100" + "OWNER-x.y"},
                              {"2_8", "shop.example"}},
                             {secondStore()})
    {
        platform.dialer = &dialer;
        platform.permissions = &permissions;
        platform.camera = &camera;
        QDir().mkpath(storeFolder());
    }
    static KeyedRecord secondStore()
    {
        KeyedRecord second = ServerTree::store("702", "متجر الامل", "16406", "amal");
        second.append({{"2_8", "amal.example"}});
        return second;
    }

    void startWithStore()
    {
        writeFile(kProfileFile, "Ali\r\n0999");
        start();
        exchange = std::make_unique<StoreExchange>(platform, *state, *storeServer);
        services = std::make_unique<nuvo::ServicesWindow>(platform, *state, *exchange);
        shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
        showAndPickStore();
        dialogs.clear();
    }
    template <typename T> T* serviceChild(const char* name) const
    {
        T* w = services->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QStringList reportAddresses()
    {
        auto* list = serviceChild<QListView>(ui::kReportsList);
        QStringList out;
        for (int r = 0; r < list->model()->rowCount(); ++r) {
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
        return window->findChild<QTabWidget*>(ui::kServicesTabs);
    }
    static void clickTab(QTabWidget* tabs, int index)
    {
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

TEST_F(ServicesWindow, ReportAddressesFollowTheCurrentStoreWithoutDoubling)
{
    startWithStore();
    services->show();
    QStringList addresses = reportAddresses();
    ASSERT_EQ(addresses.size(), 18);
    EXPECT_EQ(addresses[0], "https://shop.example//nour/netexp1.html");
    EXPECT_EQ(serviceChild<QListView>(ui::kWebToolsList)->model()->rowCount(), 3);

    services->hide();
    services->show();
    services->hide();
    pickEntry("متجر الامل");
    services->show();
    addresses = reportAddresses();
    ASSERT_EQ(addresses.size(), 18);
    EXPECT_EQ(addresses[17], "https://amal.example//amal/anpjard.1.pdf");
    EXPECT_EQ(serviceChild<QListView>(ui::kWebToolsList)->model()->rowCount(), 3);

    // A store picked while the window stands open is followed at once.
    pickEntry("متجر النور");
    addresses = reportAddresses();
    ASSERT_EQ(addresses.size(), 18);
    EXPECT_EQ(addresses[0], "https://shop.example//nour/netexp1.html");
}

TEST_F(ServicesWindow, OwnerSignInSwitchesTheWholeProgramIntoOwnerMode)
{
    startWithStore();
    services->show();
    auto* code = serviceChild<QLineEdit>(ui::kCodeField);
    for (const QString wrong : {"", "nvowner", "nv OWNER", "x"}) {
        code->setText(wrong);
        click(services.get(), ui::kOwnerSignInButton);
        EXPECT_FALSE(state->ownerMode()) << wrong.toStdString();
        EXPECT_FALSE(serviceChild<QListView>(ui::kReportsList)->isVisible());
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());

    code->setText("  nvOWNER ");
    click(services.get(), ui::kOwnerSignInButton);
    EXPECT_TRUE(state->ownerMode());
    EXPECT_TRUE(serviceChild<QListView>(ui::kReportsList)->isVisible());
    services->closeWindow();
    EXPECT_FALSE(services->isVisible());
    EXPECT_TRUE(state->ownerMode()) << "lbass stays \"ok\" after the window closed";
    auto* ownerPanel = shop->findChild<QWidget*>(ui::kOwnerPanel);
    ASSERT_NE(ownerPanel, nullptr);
    EXPECT_FALSE(ownerPanel->isHidden());
    EXPECT_FALSE(child<QWidget>(ui::kLedgerPanel)->isHidden())
        << "the ledger buttons for the owner";
}

TEST_F(ServicesWindow, EachListsSearchBoxFiltersAsTheUserTypesWithFoldedSpelling)
{
    startWithStore();
    services->show();
    auto* reportsSearch = serviceChild<QLineEdit>(ui::kReportsSearch);
    EXPECT_FALSE(reportsSearch->isVisible()) << "hidden with the reports list";
    serviceChild<QLineEdit>(ui::kCodeField)->setText("nvOWNER");
    click(services.get(), ui::kOwnerSignInButton);
    ASSERT_TRUE(reportsSearch->isVisible());

    auto* reports = serviceChild<QListView>(ui::kReportsList);
    const struct {
        QString typed;
        QStringList left;
    } cases[] = {
        {"كَشف حسأب", {"كشف حساب", "كشف حساب تفصيلي", "كشف حساب عملة"}},
        {"ميزان مراجعه", {"ميزان مراجعة", "ميزان مراجعة"}},
        {"عملـه", {"كشف حساب عملة"}},
        {"إسماء", {"اسماء وعناوين الزبائن", "اسماء واسعار المواد"}},
    };
    for (const auto& c : cases) {
        reportsSearch->clear();
        typeText(reportsSearch, c.typed);
        EXPECT_EQ(entryTexts(reports), c.left) << c.typed.toStdString();
    }

    // The entry left is the one a click opens.
    reportsSearch->clear();
    typeText(reportsSearch, "كشف ارصده");
    ASSERT_EQ(reports->model()->rowCount(), 1);
    urlOpener.opened.clear();
    QTest::mouseClick(reports->viewport(), Qt::LeftButton, {},
                      reports->visualRect(reports->model()->index(0, 0)).center());
    EXPECT_EQ(urlOpener.opened, QStringList{"https://shop.example//nour/anmizrp3.1.pdf"});

    typeText(reportsSearch, "x");
    EXPECT_EQ(reports->model()->rowCount(), 0);
    EXPECT_EQ(serviceChild<QLabel>(ui::kReportsEmptyNote)->text(), "لا توجد نتائج");
    EXPECT_TRUE(serviceChild<QLabel>(ui::kReportsEmptyNote)->isVisible());
    reportsSearch->clear();
    EXPECT_EQ(reports->model()->rowCount(), 18);
    EXPECT_FALSE(serviceChild<QLabel>(ui::kReportsEmptyNote)->isVisible());

    tabsOf(services.get())->setCurrentIndex(1);
    auto* toolsSearch = serviceChild<QLineEdit>(ui::kWebToolsSearch);
    ASSERT_TRUE(toolsSearch->isVisible());
    typeText(toolsSearch, "غُوغل");
    EXPECT_EQ(entryTexts(serviceChild<QListView>(ui::kWebToolsList)),
              QStringList({"غوغل ترانسلايت", "غوغل مابز"}));
}

TEST_F(ServicesWindow, BackTabClosesAndTheNextShowingOpensOnThePageBeforeIt)
{
    startWithStore();
    services->show();
    auto* tabs = tabsOf(services.get());
    const int back = tabs->indexOf(serviceChild<QWidget>(ui::kServicesBackTab));
    clickTab(tabs, back);
    EXPECT_FALSE(services->isVisible());
    services->show();
    EXPECT_EQ(tabs->currentWidget()->objectName(), ui::kReportsPage);
    EXPECT_TRUE(serviceChild<QLineEdit>(ui::kCodeField)->isVisible());

    clickTab(tabs, 1);
    clickTab(tabs, back);
    EXPECT_FALSE(services->isVisible());
    services->show();
    EXPECT_EQ(tabs->currentWidget()->objectName(), ui::kContactPage);
    EXPECT_TRUE(serviceChild<QLineEdit>(ui::kNumberToCall)->isVisible());
}

TEST_F(ServicesWindow, ListEntriesAndTheLogTextAreSizedAsDesigned)
{
    startWithStore();
    services->show();
    serviceChild<QLineEdit>(ui::kCodeField)->setText("nvOWNER");
    click(services.get(), ui::kOwnerSignInButton);
    auto* tabs = tabsOf(services.get());
    for (const char* name : {ui::kReportsList, ui::kWebToolsList}) {
        if (qstrcmp(name, ui::kWebToolsList) == 0)
            tabs->setCurrentIndex(1);
        auto* list = serviceChild<QListView>(name);
        EXPECT_EQ(list->font().pointSize(), 20) << name;
        EXPECT_EQ(list->iconSize(), QSize(80, 70)) << name;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            EXPECT_EQ(list->visualRect(list->model()->index(r, 0)).height(), 75) << name << r;
        const QIcon icon = list->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>();
        EXPECT_EQ(icon.pixmap(QSize(80, 70)).size(), QSize(80, 70)) << "stretched to the box";
    }
    auto* log = serviceChild<QTextEdit>(ui::kLocalLog);
    EXPECT_EQ(log->font().family(), "Arial");
    EXPECT_EQ(log->font().pointSize(), 18);
    EXPECT_EQ(log->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(serviceChild<QLineEdit>(ui::kNumberToCall)->font().pointSize(), 22);
}

TEST_F(ServicesWindow, EnterInTheCodeAndMessageFieldsPressesTheirButton)
{
    startWithStore();
    services->show();
    auto* code = serviceChild<QLineEdit>(ui::kCodeField);
    code->setText("nvOWNER");
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(state->ownerMode()) << "Enter signs in as \"كلمة السر\" does";

    platform.sms = &sms;
    auto* message = child<QLineEdit>(ui::kStoreMessageEdit);
    message->setText("متى تفتحون؟");
    QTest::keyClick(message, Qt::Key_Enter);
    EXPECT_EQ(sms.sent, (QList<QStringList>{{" 0933111222 ", "متى تفتحون؟"}}));
}

TEST_F(ServicesWindow, TabVisitsEachPageInReadingOrder)
{
    startWithStore();
    services->show();
    serviceChild<QLineEdit>(ui::kCodeField)->setText("nvOWNER");
    click(services.get(), ui::kOwnerSignInButton);
    auto* tabs = tabsOf(services.get());
    for (int i = 0; i < 3; ++i) {
        tabs->setCurrentIndex(i);
        EXPECT_EQ(outOfReadingOrder(tabStops(tabs->currentWidget())), QStringList())
            << tabs->tabText(i).toStdString();
    }
}

TEST_F(ServicesWindow, AStatementOverItsCapShowsAMessageAndNoRows)
{
    const QByteArray row = "1=2=" + QByteArray(1000, 'x') + "=2026-01-02=\r\n";
    QByteArray big;
    while (big.size() <= fileLimits::statement)
        big += row;
    ASSERT_TRUE(tree.writeFile("nour/big.html", big));
    startWithStore();
    services->show();
    serviceChild<QLineEdit>(ui::kCodeField)->setText("big");
    click(services.get(), ui::kStatementButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains("big.html"));
    EXPECT_EQ(statementRows().size(), 1) << "the headings only: nothing partial is shown";
}

TEST_F(ServicesWindow, StatementFromTheServer)
{
    ASSERT_TRUE(tree.writeFile("nour/1234.html", QStringLiteral("120=0=فاتورة رقم 5=2026-01-02=\r\n"
                                                                "1=2=three fields only=\r\n"
                                                                " =50=دفعة=2026-01-03=\r\n"
                                                                "\r\n"
                                                                "7=0=اخر=2026-01-05=")
                                                     .toUtf8()));
    ASSERT_TRUE(tree.writeFile("nour/empty.html", ""));
    startWithStore();
    services->show();
    auto* code = serviceChild<QLineEdit>(ui::kCodeField);
    code->setText("1234");
    click(services.get(), ui::kStatementButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QList<QStringList> rows = statementRows();
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], QStringList({"", "مدين", "دائن", "البيان", "التاريخ"}));
    EXPECT_EQ(rows[1], QStringList({"", "120", "0", "فاتورة رقم 5", "2026-01-02"}));
    EXPECT_EQ(rows[2], QStringList(5)) << "the blank debit's row";
    EXPECT_EQ(rows[3], QStringList({"", "7", "0", "اخر", "2026-01-05"}));
    EXPECT_FALSE(serviceChild<QListView>(ui::kReportsList)->isVisible());

    code->setText("empty");
    click(services.get(), ui::kStatementButton);
    EXPECT_TRUE(statementRows().isEmpty()) << "an empty file: no rows at all";

    code->setText("wrong");
    click(services.get(), ui::kStatementButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"file not exist at all."});
    EXPECT_TRUE(statementRows().isEmpty());

    // With the server down, the copy fetched earlier is shown again.
    server.stop();
    dialogs.clear();
    code->setText("1234");
    click(services.get(), ui::kStatementButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"not connected."});
    EXPECT_EQ(statementRows().size(), 6);

    // A code that is not a plain name is refused before anything is deleted or fetched.
    dialogs.clear();
    writeFile("keep.html", "1=1=a=b=");
    code->setText("../" + QDir(dir.path()).dirName() + "/keep");
    click(services.get(), ui::kStatementButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(QFile::exists(filePath("keep.html")));
}

TEST_F(ServicesWindow, LedgerIsSentWholeAndAMissingOneKeepsTheLocalLedger)
{
    startWithStore();
    ASSERT_TRUE(tree.writeFile("nour/gnledger.xml", "<old remote ledger, longer than the new/>"));
    writeFile("gnledger.xml", "<ledger>new</ledger>");
    state->setOwnerMode();
    click(ui::kSendLedgerButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(readFileBytes(storeFolder() + "gnledger.xml"), "<ledger>new</ledger>");

    writeFile("gnledger.xml", "<local copy/>");
    click(ui::kFetchLedgerButton);
    EXPECT_EQ(readFileBytes(filePath("gnledger.xml")), "<ledger>new</ledger>");

    QFile::remove(storeFolder() + "gnledger.xml");
    click(ui::kFetchLedgerButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"file not exist at all."});
    EXPECT_EQ(readFileBytes(filePath("gnledger.xml")), "<ledger>new</ledger>");
}

TEST_F(ServicesWindow, CallsThroughTheDialerAfterThePermission)
{
    startWithStore();
    services->show();
    auto* number = serviceChild<QLineEdit>(ui::kNumberToCall);
    EXPECT_EQ(number->text(), "0933000000") << "the built-in support number";

    // The store card's call trims the store's number into the field first.
    click(ui::kCallStoreButton);
    EXPECT_EQ(number->text(), "0933111222");
    ASSERT_TRUE(permissions.hasPending());
    number->setText("0944555666");
    permissions.answer({true}, {QString()});
    EXPECT_EQ(dialogs.messages(), QStringList{texts::callRationale});
    EXPECT_EQ(dialer.called, QStringList{"0944555666"}) << "the number in the field when granted";

    dialogs.clear();
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    permissions.answer({false});
    EXPECT_EQ(dialogs.messages(), QStringList{texts::callRefused}) << "refused once";
    EXPECT_EQ(dialer.called.size(), 1);

    dialogs.clear();
    number->setText("");
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::typeANumber});
    EXPECT_FALSE(permissions.hasPending());
}

TEST_F(ServicesWindow, WithoutADialerBothCallPathsSaySo)
{
    platform.dialer = nullptr;
    startWithStore();
    services->show();
    click(ui::kCallStoreButton);
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList({"PhoneDialer service not supported",
                                               "PhoneDialer service not supported"}));
    EXPECT_EQ(serviceChild<QLineEdit>(ui::kNumberToCall)->text(), "0933000000");
}

// The desktop's XDG folders moved into a temporary folder for one test.
class TemporaryXdg {
public:
    TemporaryXdg()
    {
        for (const char* name : kNames) {
            m_saved.append(qgetenv(name));
            qputenv(name, (m_root.path() + u'/' + QString::fromLatin1(name)).toUtf8());
        }
        QDir().mkpath(m_root.path() + "/XDG_CONFIG_HOME");
    }
    ~TemporaryXdg()
    {
        for (int i = 0; i < 4; ++i)
            qputenv(kNames[i], m_saved[i]);
    }
    void registerHandler(const QString& schemes)
    {
        writeFileAtomic(m_root.path() + "/XDG_CONFIG_HOME/mimeapps.list",
                        ("[Default Applications]\n" + schemes).toUtf8());
    }

private:
    static constexpr const char* kNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                             "XDG_DATA_DIRS"};
    QTemporaryDir m_root;
    QList<QByteArray> m_saved;
};

TEST_F(ServicesWindow, CallsAndMessagesGoToTheDesktopsPhoneLinkWhereItHasOne)
{
    TemporaryXdg xdg;
    TelLinkDialer phoneLink(urlOpener);
    SmsLinkSender smsLink(urlOpener);
    platform.dialer = &phoneLink;
    platform.sms = &smsLink;
    startWithStore();
    auto* message = child<QLineEdit>(ui::kStoreMessageEdit);
    message->setText("متى تفتحون؟ 50% & اكثر");

    // Without a handler: calls as before, messages say they are not available.
    click(ui::kCallStoreButton);
    click(ui::kTextStoreButton);
    EXPECT_EQ(dialogs.messages(), QStringList({texts::dialerNotSupported, texts::smsUnavailable}));
    EXPECT_TRUE(urlOpener.opened.isEmpty());

    xdg.registerHandler("x-scheme-handler/tel=phonelink.desktop;\n"
                        "x-scheme-handler/sms=phonelink.desktop;\n");
    dialogs.clear();
    click(ui::kCallStoreButton);
    permissions.answer({true});
    click(ui::kTextStoreButton);
    ASSERT_EQ(urlOpener.opened.size(), 2);
    EXPECT_EQ(urlOpener.opened[0], "tel:0933111222");
    const QUrl handedOver(urlOpener.opened[1], QUrl::StrictMode);
    ASSERT_TRUE(handedOver.isValid()) << urlOpener.opened[1].toStdString();
    EXPECT_EQ(handedOver.scheme(), "sms");
    EXPECT_EQ(handedOver.path(), "0933111222");
    EXPECT_EQ(QUrlQuery(handedOver).queryItemValue("body", QUrl::FullyDecoded),
              "متى تفتحون؟ 50% & اكثر");
    EXPECT_FALSE(dialogs.messages().contains(texts::smsUnavailable));
}

TEST(DesktopUrlOpener, AnAddressNothingCanOpenIsReportedNotDropped)
{
    QStringList failed;
    DesktopUrlOpener opener([&](const QString& address) { failed << address; });
    opener.open(QString());
    opener.open("http://[broken");
    EXPECT_EQ(failed, QStringList({"", "http://[broken"}));
}

TEST_F(ServicesWindow, WhatsAppOpensOnlyWhenTheDialogIsConfirmed)
{
    startWithStore();
    dialogs.queueInput(false, "ignored");
    click(services.get(), ui::kMakerWhatsAppButton);
    EXPECT_TRUE(urlOpener.opened.isEmpty());
    dialogs.queueInput(true, "مرحبا & hi 1+1=2 #x");
    click(services.get(), ui::kMakerWhatsAppButton);
    ASSERT_EQ(urlOpener.opened.size(), 1);
    EXPECT_TRUE(urlOpener.opened[0].startsWith("https://web.whatsapp.com/send?text="));
    EXPECT_FALSE(urlOpener.opened[0].contains('+')) << "a typed \"+\" would arrive as a blank";
    EXPECT_EQ(QUrlQuery(QUrl(urlOpener.opened[0])).queryItemValue("text", QUrl::FullyDecoded),
              "مرحبا & hi 1+1=2 #x");
}

TEST_F(ServicesWindow, ShortcutsSignTheNoteAreaAndOpenTheStorePages)
{
    startWithStore();
    child<QTextEdit>(ui::kNoteArea)->setPlainText("");
    click(ui::kWhatsAppStoreButton);
    click(ui::kWhatsAppStoreButton);
    EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(),
              "\nرسالة السيد :Ali\n\nرسالة السيد :Ali");
    click(ui::kProductsPageButton);
    EXPECT_EQ(urlOpener.opened.last(), "https://shop.example//nour/products.html");
    const qsizetype opened = urlOpener.opened.size();
    writeFile("prlist.html", "stale");
    writeFile("prlist.js", "stale");
    QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(filePath("prlist.html")));
    EXPECT_FALSE(QFile::exists(filePath("prlist.js")));
    EXPECT_EQ(urlOpener.opened.size(), opened) << "an empty price list address is not opened";
    ASSERT_EQ(dialogs.errors().size(), 1);

    // Addresses from the directory open only as web pages.
    auto setPriceList = [this](const QString& address) {
        CurrentStore store = state->store;
        store.lprlist = address;
        state->setStore(store);
    };
    dialogs.clear();
    for (const QString address : {"file:///etc/passwd", "prlist.html", "javascript:alert(1)"}) {
        setPriceList(address);
        QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.errors().size(), 3);
    EXPECT_EQ(urlOpener.opened.size(), opened);
    setPriceList("https://shop.example/prices.html");
    QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    EXPECT_EQ(urlOpener.opened.last(), "https://shop.example/prices.html");

    click(ui::kTextCompanyButton);
    EXPECT_EQ(state->companyLogin.cmpmobl, "0933000000");
}

TEST_F(ServicesWindow, LogViewAndItsClearButton)
{
    writeFile("logfile.Text", "2026_01_01 10:00:00\r\n \r\nold entry");
    startWithStore();
    auto* view = serviceChild<QTextEdit>(ui::kLocalLog);
    EXPECT_EQ(view->toPlainText(), "2026_01_01 10:00:00\n \nold entry");
    click(services.get(), ui::kIdleClearLocalLogButton);
    EXPECT_FALSE(view->toPlainText().isEmpty()) << "the left-hand button does nothing";
    click(services.get(), ui::kClearLocalLogButton);
    EXPECT_TRUE(view->toPlainText().isEmpty());
    EXPECT_EQ(readFileBytes(filePath("logfile.Text")), QByteArray());
}

class CameraWindow : public MainWindowFixture {
protected:
    CameraWindow()
    {
        platform.permissions = &permissions;
        platform.camera = &camera;
        state = std::make_unique<AppState>(dir.path());
        window = std::make_unique<nuvo::CameraWindow>(platform, *state);
    }
    QLabel* picture() const { return window->findChild<QLabel*>(ui::kCameraPhoto); }
    PendingPermissions permissions;
    PictureCamera camera;
    std::unique_ptr<nuvo::CameraWindow> window;
};

TEST_F(CameraWindow, PermissionsRationaleAndThePhoto)
{
    EXPECT_EQ(nuvo::CameraWindow::rationale(
                  {"android.permission.CAMERA", "android.permission.READ_EXTERNAL_STORAGE"}),
              "The app needs to access the camera to take a photo\r\n\r\n"
              "The app needs to read a photo file from your device");
    EXPECT_EQ(nuvo::CameraWindow::rationale({"android.permission.WRITE_EXTERNAL_STORAGE"}), "");

    window->show();
    QTest::mouseClick(window->findChild<QPushButton*>(ui::kTakePhotoButton), Qt::LeftButton);
    ASSERT_EQ(permissions.asked.size(), 1);
    EXPECT_EQ(permissions.asked[0], nuvo::CameraWindow::permissions());
    const qint64 design = picture()->pixmap().cacheKey();
    permissions.answer({true, true, false});
    EXPECT_EQ(
        dialogs.messages(),
        QStringList{"Cannot take a photo because the required permissions are not all granted"});
    EXPECT_EQ(picture()->pixmap().cacheKey(), design);

    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    camera.next = photo;
    window->takePhoto();
    permissions.answer({true, true, true}, {"android.permission.WRITE_EXTERNAL_STORAGE"});
    EXPECT_EQ(dialogs.messages().last(), "") << "the write permission's rationale is empty";
    EXPECT_EQ(picture()->pixmap().toImage().pixel(10, 10), QColor(Qt::darkGreen).rgb());
    window->hide();
    window->show();
    EXPECT_EQ(picture()->pixmap().toImage().pixel(10, 10), QColor(Qt::darkGreen).rgb());

    // Without a camera, or when the camera fails: an Arabic message, and the picture stays.
    camera.next = QImage();
    dialogs.clear();
    window->takePhoto();
    permissions.answer({true, true, true});
    camera.present = false;
    window->takePhoto();
    permissions.answer({true, true, true});
    EXPECT_EQ(dialogs.messages(), QStringList({texts::photoFailed, texts::noCamera}));
    EXPECT_EQ(picture()->pixmap().toImage().pixel(10, 10), QColor(Qt::darkGreen).rgb());

    QTest::mouseClick(window->findChild<QPushButton*>(ui::kCameraBackButton), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << "\"رجوع\" closes the window";
}

} // namespace
} // namespace nuvo::test
