/*
 * Tests the services window: report and web-tool lists built from the current store's domain and
 * folder, owner sign-in by code, folded-spelling search, the back tab, sizing, and Enter handling.
 * It also covers statements fetched from the store server into a five-column grid, ledger upload
 * and download, and the local log view. Every test calls startWithStore() first. Owner-only parts
 * are reached either by typing the owner code and signing in, or by setting owner mode on the
 * shared state directly.
 */
#include "ServicesWindowFixture.h"

#include "Texts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST_F(ServicesWindow, ReportAddressesFollowTheCurrentStoreWithoutDoubling)
{
    startWithStore();
    services->show();
    QStringList addresses = reportAddresses();
    ASSERT_EQ(addresses.size(), 18);
    // Each address joins the domain, a double slash, the store folder and the report file. A count
    // that stayed at 18 after repeated show/hide shows the list is not appended to again.
    EXPECT_EQ(addresses[0], u"https://shop.example//nour/netexp1.html"_s);
    EXPECT_EQ(serviceChild<QListView>(ui::kWebToolsList)->model()->rowCount(), 3);

    services->hide();
    services->show();
    services->hide();
    pickEntry(u"متجر الامل"_s);
    services->show();
    addresses = reportAddresses();
    ASSERT_EQ(addresses.size(), 18);
    // After switching stores, the last report uses the second store's domain and folder.
    EXPECT_EQ(addresses[17], u"https://amal.example//amal/anpjard.1.pdf"_s);
    EXPECT_EQ(serviceChild<QListView>(ui::kWebToolsList)->model()->rowCount(), 3);

    // A store picked while the window stands open is followed at once.
    pickEntry(u"متجر النور"_s);
    addresses = reportAddresses();
    ASSERT_EQ(addresses.size(), 18);
    EXPECT_EQ(addresses[0], u"https://shop.example//nour/netexp1.html"_s);
}

TEST_F(ServicesWindow, OwnerSignInSwitchesTheWholeProgramIntoOwnerMode)
{
    startWithStore();
    services->show();
    auto* code = serviceChild<QLineEdit>(ui::kCodeField);
    // Rejected codes: empty, the right letters in the wrong case, an inner space, and an unrelated
    // string. None of them raises a dialog.
    for (const QString& wrong : {QString(), u"nvowner"_s, u"nv OWNER"_s, u"x"_s}) {
        code->setText(wrong);
        click(services.get(), ui::kOwnerSignInButton);
        EXPECT_FALSE(state->ownerMode()) << wrong.toStdString();
        EXPECT_FALSE(serviceChild<QListView>(ui::kReportsList)->isVisible());
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // Surrounding spaces are trimmed, but the match stays case-sensitive.
    code->setText(u"  nvOWNER "_s);
    click(services.get(), ui::kOwnerSignInButton);
    EXPECT_TRUE(state->ownerMode());
    EXPECT_TRUE(serviceChild<QListView>(ui::kReportsList)->isVisible());
    services->closeWindow();
    EXPECT_FALSE(services->isVisible());
    EXPECT_TRUE(state->ownerMode()) << "owner mode lasts after the window closed";
    auto* ownerPanel = shop->findChild<QWidget*>(QString::fromLatin1(ui::kOwnerPanel));
    ASSERT_NE(ownerPanel, nullptr);
    // isHidden() is used because the shopping window was never shown, so isVisible() would be
    // false even for an unhidden panel.
    EXPECT_FALSE(ownerPanel->isHidden());
    openTab(ui::kNotesTab);
    EXPECT_FALSE(child<QWidget>(ui::kLedgerPanel)->isHidden())
        << "the ledger buttons for the owner";
}

TEST_F(ServicesWindow, EachListsSearchBoxFiltersAsTheUserTypesWithFoldedSpelling)
{
    startWithStore();
    services->show();
    auto* reportsSearch = serviceChild<QLineEdit>(ui::kReportsSearch);
    EXPECT_FALSE(reportsSearch->isVisible()) << "hidden with the reports list";
    serviceChild<QLineEdit>(ui::kCodeField)->setText(u"nvOWNER"_s);
    click(services.get(), ui::kOwnerSignInButton);
    ASSERT_TRUE(reportsSearch->isVisible());

    auto* reports = serviceChild<QListView>(ui::kReportsList);
    // The cases show what folding ignores: a fatha, a hamza on alif or under it, a tatweel, and
    // haa against taa marbuta. Two identical trial-balance entries both remain.
    const struct {
        QString typed;
        QStringList left;
    } cases[] = {
        {u"كَشف حسأب"_s, {u"كشف حساب"_s, u"كشف حساب تفصيلي"_s, u"كشف حساب عملة"_s}},
        {u"ميزان مراجعه"_s, {u"ميزان مراجعة"_s, u"ميزان مراجعة"_s}},
        {u"عملـه"_s, {u"كشف حساب عملة"_s}},
        {u"إسماء"_s, {u"اسماء وعناوين الزبائن"_s, u"اسماء واسعار المواد"_s}},
    };
    for (const auto& c : cases) {
        reportsSearch->clear();
        typeText(reportsSearch, c.typed);
        EXPECT_EQ(entryTexts(reports), c.left) << c.typed.toStdString();
    }

    // The entry left is the one a click opens.
    reportsSearch->clear();
    typeText(reportsSearch, u"كشف ارصده"_s);
    ASSERT_EQ(reports->model()->rowCount(), 1);
    urlOpener.opened.clear();
    QTest::mouseClick(reports->viewport(), Qt::LeftButton, {},
                      reports->visualRect(reports->model()->index(0, 0)).center());
    EXPECT_EQ(urlOpener.opened, QStringList{u"https://shop.example//nour/anmizrp3.1.pdf"_s});

    // typeText appends "x" to the text already there, so no entry matches. The empty note appears,
    // and clearing the box brings back all 18 rows and hides the note.
    typeText(reportsSearch, u"x"_s);
    EXPECT_EQ(reports->model()->rowCount(), 0);
    EXPECT_EQ(serviceChild<QLabel>(ui::kReportsEmptyNote)->text(), u"لا توجد نتائج"_s);
    EXPECT_TRUE(serviceChild<QLabel>(ui::kReportsEmptyNote)->isVisible());
    reportsSearch->clear();
    EXPECT_EQ(reports->model()->rowCount(), 18);
    EXPECT_FALSE(serviceChild<QLabel>(ui::kReportsEmptyNote)->isVisible());

    // Page index 1 holds the web tools. A damma in the typed word still matches two entries.
    tabsOf(services.get())->setCurrentIndex(1);
    auto* toolsSearch = serviceChild<QLineEdit>(ui::kWebToolsSearch);
    ASSERT_TRUE(toolsSearch->isVisible());
    typeText(toolsSearch, u"غُوغل"_s);
    EXPECT_EQ(entryTexts(serviceChild<QListView>(ui::kWebToolsList)),
              QStringList({u"غوغل ترانسلايت"_s, u"غوغل مابز"_s}));
}

TEST_F(ServicesWindow, BackTabClosesAndTheNextShowingOpensOnThePageBeforeIt)
{
    startWithStore();
    services->show();
    auto* tabs = tabsOf(services.get());
    const int back = tabs->indexOf(serviceChild<QWidget>(ui::kServicesBackTab));
    // The window was on the reports page before the back tab was clicked, so it reopens there.
    // Picking page 1 first makes it reopen on the contact page.
    clickTab(tabs, back);
    EXPECT_FALSE(services->isVisible());
    services->show();
    EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(ui::kReportsPage));
    EXPECT_TRUE(serviceChild<QLineEdit>(ui::kCodeField)->isVisible());

    clickTab(tabs, 1);
    clickTab(tabs, back);
    EXPECT_FALSE(services->isVisible());
    services->show();
    EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(ui::kContactPage));
    EXPECT_TRUE(serviceChild<QLineEdit>(ui::kNumberToCall)->isVisible());
}

TEST_F(ServicesWindow, ListEntriesAndTheLogTextAreSizedAsDesigned)
{
    startWithStore();
    services->show();
    serviceChild<QLineEdit>(ui::kCodeField)->setText(u"nvOWNER"_s);
    click(services.get(), ui::kOwnerSignInButton);
    auto* tabs = tabsOf(services.get());
    // The web-tools list sits on page 1, so that page is made current before its rows get real
    // visual rectangles.
    for (const char* name : {ui::kReportsList, ui::kWebToolsList}) {
        if (qstrcmp(name, ui::kWebToolsList) == 0)
            tabs->setCurrentIndex(1);
        auto* list = serviceChild<QListView>(name);
        EXPECT_EQ(list->font().pointSize(), 20) << name;
        EXPECT_EQ(list->iconSize(), QSize(80, 70)) << name;
        for (int r = 0; r < list->model()->rowCount(); ++r)
            EXPECT_EQ(list->visualRect(list->model()->index(r, 0)).height(), 75) << name << r;
        const QIcon icon = list->model()->index(0, 0).data(Qt::DecorationRole).value<QIcon>();
        // Requesting an 80x70 pixmap must return exactly that size, not a smaller one that keeps
        // the icon's aspect ratio.
        EXPECT_EQ(icon.pixmap(QSize(80, 70)).size(), QSize(80, 70)) << "stretched to the box";
    }
    auto* log = serviceChild<QTextEdit>(ui::kLocalLog);
    EXPECT_EQ(log->font().family(), u"Arial"_s);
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
    code->setText(u"nvOWNER"_s);
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(state->ownerMode()) << "Enter signs in as \"كلمة السر\" does";

    // The SMS goes to the store number exactly as stored, with its surrounding spaces. The code
    // field reacts to Return, the message field to keypad Enter.
    platform.sms = &sms;
    auto* message = child<QLineEdit>(ui::kStoreMessageEdit);
    message->setText(u"متى تفتحون؟"_s);
    QTest::keyClick(message, Qt::Key_Enter);
    EXPECT_EQ(sms.sent, (QList<QStringList>{{u" 0933111222 "_s, u"متى تفتحون؟"_s}}));
}

// A report picked with the arrow keys opens on Enter, as a picked store or product does.
TEST_F(ServicesWindow, EnterOnAReportOrAWebToolPickedWithTheArrowKeysOpensIt)
{
    startWithStore();
    services->show();
    auto* code = serviceChild<QLineEdit>(ui::kCodeField);
    QTest::keyClicks(code, u"nvOWNER"_s);
    QTest::keyClick(code, Qt::Key_Return);
    for (const char* name : {ui::kReportsList, ui::kWebToolsList}) {
        auto* list = serviceChild<QListView>(name);
        // Switching to the list's parent page assumes each list sits directly on its tab page.
        tabsOf(services.get())->setCurrentWidget(list->parentWidget());
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        // Down moves the pick from row 0 to row 1, so the last address opened is row 1 of the web
        // tools.
        QTest::keyClick(list, Qt::Key_Down);
        urlOpener.opened.clear();
        QTest::keyClick(list, Qt::Key_Return);
        EXPECT_EQ(urlOpener.opened.size(), 1) << name;
    }
    EXPECT_EQ(urlOpener.opened.value(0), u"https://www.google.com/maps"_s);
}

TEST_F(ServicesWindow, TabVisitsEachPageInReadingOrder)
{
    startWithStore();
    services->show();
    serviceChild<QLineEdit>(ui::kCodeField)->setText(u"nvOWNER"_s);
    click(services.get(), ui::kOwnerSignInButton);
    auto* tabs = tabsOf(services.get());
    for (int i = 0; i < 3; ++i) {
        tabs->setCurrentIndex(i);
        // An empty list from outOfReadingOrder means every tab stop on the page follows reading
        // order.
        EXPECT_EQ(outOfReadingOrder(tabStops(tabs->currentWidget())), QStringList())
            << tabs->tabText(i).toStdString();
    }
}

TEST_F(ServicesWindow, AStatementOverItsCapShowsAMessageAndNoRows)
{
    const QByteArray row = "1=2=" + QByteArray(1000, 'x') + "=2026-01-02=\r\n";
    QByteArray big;
    // Rows of just over a thousand bytes are added until the file passes the statement cap, so it
    // is strictly over it.
    while (big.size() <= fileLimits::statement)
        big += row;
    ASSERT_TRUE(tree.writeFile(u"nour/big.html"_s, big));
    startWithStore();
    services->show();
    serviceChild<QLineEdit>(ui::kCodeField)->setText(u"big"_s);
    click(services.get(), ui::kStatementButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"big.html"_s));
    // An over-cap file still leaves the heading row, unlike an empty file, which leaves no rows.
    EXPECT_EQ(statementRows().size(), 1) << "the headings only: nothing partial is shown";
}

TEST_F(ServicesWindow, StatementFromTheServer)
{
    ASSERT_TRUE(
        tree.writeFile(u"nour/1234.html"_s, QStringLiteral("120=0=فاتورة رقم 5=2026-01-02=\r\n"
                                                           "1=2=three fields only=\r\n"
                                                           " =50=دفعة=2026-01-03=\r\n"
                                                           "\r\n"
                                                           "7=0=اخر=2026-01-05=")
                                                .toUtf8()));
    ASSERT_TRUE(tree.writeFile(u"nour/empty.html"_s, ""));
    startWithStore();
    services->show();
    auto* code = serviceChild<QLineEdit>(ui::kCodeField);
    code->setText(u"1234"_s);
    click(services.get(), ui::kStatementButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    const QList<QStringList> rows = statementRows();
    // Six grid rows come from five source lines with the heading row first. A blank debit blanks
    // its whole row, and the "7" line lands at index 3. Rows after index 3 are not checked.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], QStringList({QString(), u"مدين"_s, u"دائن"_s, u"البيان"_s, u"التاريخ"_s}));
    EXPECT_EQ(rows[1],
              QStringList({QString(), u"120"_s, u"0"_s, u"فاتورة رقم 5"_s, u"2026-01-02"_s}));
    EXPECT_EQ(rows[2], QStringList(5)) << "the blank debit's row";
    EXPECT_EQ(rows[3], QStringList({QString(), u"7"_s, u"0"_s, u"اخر"_s, u"2026-01-05"_s}));
    EXPECT_FALSE(serviceChild<QListView>(ui::kReportsList)->isVisible());

    code->setText(u"empty"_s);
    click(services.get(), ui::kStatementButton);
    EXPECT_TRUE(statementRows().isEmpty()) << "an empty file: no rows at all";

    code->setText(u"wrong"_s);
    click(services.get(), ui::kStatementButton);
    // A missing file gives a message rather than an error, and the grid is emptied.
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    EXPECT_TRUE(statementRows().isEmpty());

    // With the server down, the copy fetched earlier is shown again.
    server.stop();
    dialogs.clear();
    code->setText(u"1234"_s);
    click(services.get(), ui::kStatementButton);
    // The message reports the lost connection, yet the six rows from the earlier fetch are shown
    // again.
    EXPECT_EQ(dialogs.messages(), QStringList{u"not connected."_s});
    EXPECT_EQ(statementRows().size(), 6);

    // A code that is not a plain name is refused before anything is deleted or fetched.
    dialogs.clear();
    writeFile(u"keep.html"_s, "1=1=a=b=");
    // The code climbs to the parent folder and back into the test folder, so it names the real
    // keep.html. The file must still exist after the refusal.
    code->setText(u"../"_s + QDir(dir.path()).dirName() + u"/keep"_s);
    click(services.get(), ui::kStatementButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(QFile::exists(filePath(u"keep.html"_s)));
}

// The ink of the rightmost glyph of a statement cell, top to bottom: a digit stands
// several pixels tall, a minus sign one or two.
int rightmostGlyphHeight(QTableWidget* grid, int row, int column)
{
    // Grabs only the cell's own rectangle from the viewport, so the image holds that cell's text
    // alone.
    const QImage cell =
        grid->viewport()->grab(grid->visualRect(grid->model()->index(row, column))).toImage();
    // Two or three pixels are skipped at every edge to leave out grid lines. Columns are scanned
    // right to left, and the first one with a pixel darker than mid-grey (below 128) gives the
    // height. No ink at all returns 0.
    for (int x = cell.width() - 3; x >= 0; --x) {
        int top = -1, bottom = -1;
        for (int y = 2; y < cell.height() - 2; ++y) {
            if (qGray(cell.pixel(x, y)) < 128) {
                if (top < 0)
                    top = y;
                bottom = y;
            }
        }
        if (top >= 0)
            return bottom - top + 1;
    }
    return 0;
}

// A debit or credit below zero reads with its minus before the digits, as "-20".
TEST_F(ServicesWindow, ANegativeAmountShowsItsMinusBeforeTheDigits)
{
    ASSERT_TRUE(tree.writeFile(u"nour/1234.html"_s, "-20=-1500=refund=2026-01-03="));
    startWithStore();
    services->show();
    QTest::keyClicks(serviceChild<QLineEdit>(ui::kCodeField), u"1234"_s);
    click(services.get(), ui::kStatementButton);
    ASSERT_EQ(statementRows().value(1).value(1), u"-20"_s);
    auto* grid = serviceChild<QTableWidget>(ui::kStatementGrid);
    // A minus drawn at the right edge would make the rightmost inked column only one or two pixels
    // tall, below the threshold of 4.
    EXPECT_GT(rightmostGlyphHeight(grid, 1, 1), 4) << "the last glyph of \"-20\" is a digit";
    EXPECT_GT(rightmostGlyphHeight(grid, 1, 2), 4) << "the last glyph of \"-1500\" is a digit";
}

TEST_F(ServicesWindow, LedgerIsSentWholeAndAMissingOneKeepsTheLocalLedger)
{
    startWithStore();
    ASSERT_TRUE(
        tree.writeFile(u"nour/gnledger.xml"_s, "<old remote ledger, longer than the new/>"));
    writeFile(u"gnledger.xml"_s, "<ledger>new</ledger>");
    state->setOwnerMode();
    openTab(ui::kNotesTab);
    click(ui::kSendLedgerButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The remote file ends up byte-equal to the shorter new ledger, so nothing of the longer old
    // file's tail is left.
    EXPECT_EQ(readFileBytes(storeFolder() + u"gnledger.xml"_s), "<ledger>new</ledger>");

    writeFile(u"gnledger.xml"_s, "<local copy/>");
    click(ui::kFetchLedgerButton);
    // Fetching overwrites the local copy with the ledger sent above.
    EXPECT_EQ(readFileBytes(filePath(u"gnledger.xml"_s)), "<ledger>new</ledger>");

    QFile::remove(storeFolder() + u"gnledger.xml"_s);
    click(ui::kFetchLedgerButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    // With the remote ledger gone, fetching only shows a message, and the local file keeps its
    // last fetched content.
    EXPECT_EQ(readFileBytes(filePath(u"gnledger.xml"_s)), "<ledger>new</ledger>");
}

TEST_F(ServicesWindow, LogViewAndItsClearButton)
{
    writeFile(u"logfile.Text"_s, "2026_01_01 10:00:00\r\n \r\nold entry");
    startWithStore();
    auto* view = serviceChild<QTextEdit>(ui::kLocalLog);
    // The view shows the file's CRLF breaks as plain line feeds, and the line holding one space is
    // kept.
    EXPECT_EQ(view->toPlainText(), u"2026_01_01 10:00:00\n \nold entry"_s);
    click(services.get(), ui::kIdleClearLocalLogButton);
    EXPECT_FALSE(view->toPlainText().isEmpty()) << "the left-hand button does nothing";
    click(services.get(), ui::kClearLocalLogButton);
    EXPECT_TRUE(view->toPlainText().isEmpty());
    // Clearing also truncates the log file to zero bytes, not only the view.
    EXPECT_EQ(readFileBytes(filePath(u"logfile.Text"_s)), QByteArray());
}

} // namespace
} // namespace nuvo::test
