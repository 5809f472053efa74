#include "ServicesWindowFixture.h"

#include "Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace nuvo::test {
namespace {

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
    EXPECT_TRUE(state->ownerMode()) << "owner mode lasts after the window closed";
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

} // namespace
} // namespace nuvo::test
