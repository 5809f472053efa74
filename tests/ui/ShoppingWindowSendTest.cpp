/*
 * Drives the shopping window through whole sends and checks four outcomes: what reaches the
 * store's folder on the test server, what stays in the working directory, what the log gains, and
 * what the cart, note and quantity fields return to. Each test starts with openShop() and builds
 * the cart with tap() and pressPrice(), then clicks a send or record button and reads the recorded
 * dialogs. Between clicks, the platform's account is swapped or the server fixture is stopped, so
 * the same cart meets a duplicate, a closed server, a cut upload or a shortened one. The outbox
 * takes what cannot be sent, and its waiting count is checked after each of these.
 */
#include "ShoppingWindowFixture.h"

#include "OrderDocument.h"
#include "Texts.h"

#include <QDir>
#include <QTextEdit>
#include <QToolButton>

#include <QPushButton>
using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, AnOrderGoesFromAnEmptyWorkingDirectoryToTheStoreFolder)
{
    openShop();
    // Tapping the group lists its products. A tap on a product shows its details, and the price
    // press adds it with the quantity edit's value, here 1.
    tap(u"مجموعة 1"_s);
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    // Quantity 2 is set after the first product is added, so only the second is added twice: 500 ×
    // 1 + 505 × 2 = 1,510. That is the total in the message and in every item's title below.
    shopChild<QLineEdit>(ui::kQuantityEdit)->setText(u"2"_s);
    tap(u"مادة 101"_s);
    pressPrice(u"مادة 101"_s);
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    shopChild<QTextEdit>(ui::kOrderNote)->setPlainText(u"بدون سكر"_s);
    // Taken before the send so that only the lines this send appends are compared below.
    const QStringList logBefore = state->logLines();

    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage(u"متجر النور"_s, u"1,510"_s)});
    const QStringList expected = {u"{"_s,
                                  u"\"items\": ["_s,
                                  u"{"_s,
                                  u"\"sys\": { \"id\": \"100\" },"_s,
                                  u"\"fields\": {"_s,
                                  u"\"title\": \"1,510\","_s,
                                  u"\"price\":1,"_s,
                                  u"\"mtup\":Ali,"_s,
                                  u"\"mtrcode\":0999123456.htms,"_s,
                                  u"\"it_note\":بدون سكر,"_s,
                                  u"}"_s,
                                  u"},"_s,
                                  u"{"_s,
                                  u"\"sys\": { \"id\": \"101\" },"_s,
                                  u"\"fields\": {"_s,
                                  u"\"title\": \"1,510\","_s,
                                  u"\"price\":2,"_s,
                                  u"\"mtup\":Ali,"_s,
                                  u"\"mtrcode\":0999123456.htms,"_s,
                                  u"\"it_note\":بدون سكر,"_s,
                                  u"}"_s,
                                  u"}"_s,
                                  u"]"_s,
                                  u"}"_s};
    // The upload is the UTF-8 byte order mark followed by the lines joined with CRLF. Each item's
    // "price" key carries its quantity, and "mtrcode" is the profile's mobile plus .htms, which
    // also names the file.
    EXPECT_EQ(readFileBytes(storeFolder() + u"0999123456.htms"_s),
              QByteArray("\xEF\xBB\xBF") + expected.join(u"\r\n"_s).toUtf8());
    EXPECT_FALSE(QFile::exists(filePath(u"0999123456.htms"_s))) << "the sent file is not kept";
    // Each sent item is logged as name:quantity:unit price:line total:number, for example 2 × 505
    // = 1010 for product 101. The items sit between the time stamp and order kind and the closing
    // separator lines.
    EXPECT_EQ(
        readLines(state->logPath()).mid(logBefore.size()),
        QStringList({dateTimeStamp(clock.now()), u"طلبية"_s, u" "_s, u"مادة 100:1:500:500:100"_s,
                     u"مادة 101:2:505:1010:101"_s, u"::::"_s, u" "_s}));
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_EQ(shopChild<QTextEdit>(ui::kOrderNote)->toPlainText(), QString());
    EXPECT_EQ(shopChild<QLineEdit>(ui::kQuantityEdit)->text(), u"1"_s);
    EXPECT_EQ(shopChild<QLineEdit>(ui::kOrderStampEdit)->text(), u"0999123456"_s);
    EXPECT_EQ(child<QLineEdit>(ui::kMobileEdit)->text(), u"0999123456"_s);

    // The same order again: the store has not taken the first one yet.
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(0);
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    const QStringList cartBefore = shop->cart().lines();
    const QStringList logAfterFirst = readLines(state->logPath());
    dialogs.clear();
    // The store folder still holds 0999123456.htms from the first send, so this send under the
    // same name is refused. The cart, the log and the local copy stay as they were.
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"الطلب موجود من قبل "_s});
    EXPECT_EQ(shop->cart().lines(), cartBefore);
    EXPECT_EQ(state->logLines(), logAfterFirst) << "the record of a refused order is dropped";
    EXPECT_TRUE(QFile::exists(filePath(u"0999123456.htms"_s))) << "the refused order stays here";

    // With the server down the order goes into the outbox and the cart starts afresh.
    server.stop();
    // After the server stops, the send cannot connect. The order file leaves the working directory
    // for the outbox, and that is what empties the cart; the log entry waits for a send that
    // succeeds.
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList({u"not connected."_s, texts::orderKept}));
    EXPECT_FALSE(QFile::exists(filePath(u"0999123456.htms"_s)));
    EXPECT_EQ(outbox->waitingCount(), 1);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_EQ(state->logLines(), logAfterFirst) << "logged once it is sent";
}

// The program builds the services window, and with it the log view, only when it is first
// opened: an order sent before then adds to the log of earlier runs, not over it.
TEST_F(ShoppingWindow, AnOrderSentBeforeTheLogIsViewedKeepsTheEarlierLog)
{
    // The earlier log must survive as the first three lines, with this send's time stamp appended
    // as the fourth.
    writeFile(u"logfile.Text"_s, "2026_01_01 10:00:00\r\nطلبية\r\nold entry");
    openShop();
    tap(u"مجموعة 1"_s);
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    click(shop.get(), ui::kSendOrderButton);
    // Stops the test if the send showed anything but its one message, since the log would then not
    // hold a send.
    ASSERT_EQ(dialogs.messages().size(), 1);
    const QStringList log = readLines(state->logPath());
    EXPECT_EQ(log.mid(0, 3), QStringList({u"2026_01_01 10:00:00"_s, u"طلبية"_s, u"old entry"_s}));
    EXPECT_EQ(log.mid(3, 1), QStringList{dateTimeStamp(clock.now())});
}

TEST_F(ShoppingWindow, AnUploadCutShortLeavesNothingUnderTheOrderNameAndTheRetrySendsIt)
{
    openShop();
    // A server that keeps the first 10 bytes of the next two uploads, then drops the connection.
    FtpServer cutting(QString(), {u"--cut-uploads"_s, u"2"_s, u"--cut-at"_s, u"10"_s});
    // Two uploads are cut, so the send and the first retry fail and the second retry goes through.
    // The store folder is made on this server before the account is switched to it.
    QDir().mkpath(cutting.publicHtml() + u"/nour"_s);
    // Every later transfer goes to the cutting server instead of the fixture's own.
    platform.account = cutting.account();
    tap(u"مجموعة 1"_s);
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    const QStringList cart = shop->cart().lines();

    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList({u"file not exist at all."_s, texts::orderKept}));
    EXPECT_TRUE(QDir(cutting.publicHtml() + u"/nour"_s).isEmpty())
        << "no partial order, and the temporary upload is removed";
    EXPECT_FALSE(QFile::exists(filePath(u"0999123456.htms"_s))) << "it waits in the outbox";
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    ASSERT_EQ(outbox->waitingCount(), 1);
    // The bytes kept in the outbox are the exact order file, so the upload that finally succeeds
    // can be compared with them.
    const QByteArray order = outbox->orders().first().document;
    EXPECT_EQ(order, orderFile({{u"100"_s, u"1"_s}}, u"500"_s));

    // The retry is cut too: the order still waits, nothing under its name.
    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    EXPECT_TRUE(QDir(cutting.publicHtml() + u"/nour"_s).isEmpty());
    EXPECT_EQ(outbox->waitingCount(), 1);

    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    // Nothing from the two cut uploads stayed under the order's name, so the third attempt meets
    // no earlier copy and counts as sent.
    EXPECT_EQ(dialogs.messages(), QStringList{texts::waitingOrdersSent.arg(1)})
        << "not refused as a duplicate";
    EXPECT_EQ(readFileBytes(cutting.publicHtml() + u"/nour/0999123456.htms"_s), order);
    // Hidden files are listed too, so a leftover temporary upload would show here.
    EXPECT_EQ(QDir(cutting.publicHtml() + u"/nour"_s).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"0999123456.htms"_s});
    EXPECT_EQ(outbox->waitingCount(), 0);
}

// A server that keeps half of an upload and still answers 226 (a full disk or a quota
// it does not own up to): half an order must not be put under the order's name and
// reported as sent.
TEST_F(ShoppingWindow, AnUploadTheServerKeepsOnlyHalfOfIsNotReportedAsSent)
{
    openShop();
    FtpServer halving(QString(), {u"--short-uploads"_s});
    QDir().mkpath(halving.publicHtml() + u"/nour"_s);
    platform.account = halving.account();
    tap(u"مجموعة 1"_s);
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    const QByteArray whole = orderFile({{u"100"_s, u"1"_s}}, u"500"_s);

    click(shop.get(), ui::kSendOrderButton);
    const QString remote = halving.publicHtml() + u"/nour/0999123456.htms"_s;
    // Passes when there is no file or when the file holds the whole order. A shorter file under
    // the order's name fails and reports both sizes.
    EXPECT_FALSE(QFile::exists(remote) && readFileBytes(remote) != whole)
        << "the store holds " << readFileBytes(remote).size() << " of the order's " << whole.size()
        << " bytes under its name";
    EXPECT_FALSE(dialogs.messages().join(u'\n').contains(texts::orderSent))
        << dialogs.messages().join(u'\n').toStdString();
}

TEST_F(ShoppingWindow, AMissingMobileIsRefusedAndTheMainWindowOffersItsField)
{
    openShop();
    addProducts({u"مادة 100"_s});
    // The placeholder, an empty string and blanks each count as no mobile.
    for (const QString& mobile : {texts::placeholderMobile, QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(mobile.toStdString());
        auto* field = child<QLineEdit>(ui::kMobileEdit);
        field->setText(mobile);
        child<QTabWidget>(ui::kMainTabs)->setCurrentIndex(1);
        shop->activateWindow();
        dialogs.clear();
        // The queued yes answers the question that offers the mobile field. The main window then
        // switches to its companies tab and focuses the field, while the order stays unsent and
        // the cart keeps its line.
        dialogs.queueAnswer(true);
        click(shop.get(), ui::kSendOrderButton);
        EXPECT_EQ(
            dialogs.texts(RecordingDialogs::Kind::Question),
            QStringList{u"يرجى ادخال رقم الموبايل\nهل تريد الانتقال الى حقل رقم الموبايل؟"_s});
        EXPECT_EQ(mainWindow->focusWidget(), field);
        EXPECT_EQ(child<QTabWidget>(ui::kMainTabs)->currentWidget()->objectName(),
                  QString::fromLatin1(ui::kCompaniesTab));
        EXPECT_TRUE(QDir(storeFolder()).entryList({u"*.htms"_s}).isEmpty());
        EXPECT_EQ(shop->cart().lines().size(), 1);
    }
}

TEST_F(ShoppingWindow, OwnerRecordsAreNamedByTheMinuteAndASecondInTheSameMinuteIsRefused)
{
    openShop();
    state->setOwnerMode();
    // Record names come from this clock: the day of month, then hour:minute.
    clock.set(QDateTime(QDate(2026, 12, 9), QTime(14, 5)));
    // Each owner button writes its record under the same minute's name with its own extension.
    const struct {
        const char* button;
        const char* file;
    } kinds[] = {{ui::kSaleButton, "09-14:05.uml"},
                 {ui::kPurchaseButton, "09-14:05.umb"},
                 {ui::kPaymentButton, "09-14:05.umd"},
                 {ui::kReceiptButton, "09-14:05.umk"}};
    tap(u"مجموعة 1"_s);
    for (const auto& k : kinds) {
        tap(u"مادة 100"_s);
        pressPrice(u"مادة 100"_s);
        dialogs.clear();
        click(shop.get(), k.button);
        EXPECT_EQ(dialogs.messages(), QStringList{sentMessage(u"متجر النور"_s, u"500"_s)})
            << k.button;
        EXPECT_TRUE(QFile::exists(storeFolder() + QString::fromUtf8(k.file))) << k.file;
    }
    // A fifth record, a sale again in the same minute, needs the name the first sale already used.
    // It is refused, and the cart keeps its line.
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    dialogs.clear();
    click(shop.get(), ui::kSaleButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"الطلب موجود من قبل "_s});
    EXPECT_EQ(shop->cart().lines().size(), 1);
}

TEST_F(ShoppingWindow, SharingButtons)
{
    openShop();
    CompanyLogin login = state->companyLogin();
    login.mobile = u"0944000111"_s;
    state->setCompanyLogin(login);
    shopChild<QTextEdit>(ui::kOrderNote)->setPlainText(u"سطر اول\nسطر ثان"_s);
    click(shop.get(), ui::kTextMessageButton);
    // The text goes to the company login's mobile. The customer's name runs straight into the
    // note, whose line break becomes CRLF.
    EXPECT_EQ(sms.sent, QStringList{u"0944000111 <- طلبية السيد:Aliسطر اول\r\nسطر ثان"_s});
    click(shop.get(), ui::kWhatsAppButton);
    EXPECT_EQ(urlOpener.opened, QStringList{u"https://web.whatsapp.com/"_s});
    click(shop.get(), ui::kPrintButton);
    // The print button opens a page on both its click and its release, so two more openings follow
    // the one from the chat button.
    EXPECT_EQ(urlOpener.opened.size(), 3) << "its click and its release each open the page";
}

TEST_F(ShoppingWindow, TheWindowKeepsTheStoreItWasOpenedFor)
{
    // The directory lists a second store, sham, with a catalogue of its own. Picking it in the
    // main window after the shop opened changes the current store.
    ASSERT_TRUE(
        tree.writeDirectory({ServerTree::category(u"16406"_s, u"المتاجر"_s),
                             ServerTree::store(u"701"_s, u"متجر النور"_s, u"16406"_s, u"nour"_s),
                             ServerTree::store(u"702"_s, u"متجر الشام"_s, u"16406"_s, u"sham"_s)}));
    ASSERT_TRUE(tree.writeCatalogue(u"sham"_s, u"702"_s, keyedCatalogue(1, 1)));
    ASSERT_TRUE(tree.writeFile(u"nour/100.jpg"_s, ServerTree::drawPicture(Qt::red, u"100"_s)));
    openShop();
    addProducts({u"مادة 100"_s});

    pickEntry(u"متجر الشام"_s);
    ASSERT_EQ(state->store().storeFolder, u"sham"_s) << "the main window moved on to another store";
    // The picture refresh and the send below still use nour, the store the window was opened for.
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(filePath(u"nour/100.jpg"_s)));
    showTab(1);
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(readFileBytes(storeFolder() + u"0999123456.htms"_s),
              orderFile({{u"100"_s, u"1"_s}}, u"500"_s));
    EXPECT_TRUE(QDir(server.publicHtml() + u"/sham"_s).entryList({u"*.htms"_s}).isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage(u"متجر النور"_s, u"500"_s)});
}

// The mobile field offered after a refused order is shown, also when the customer
// had folded the profile away.
TEST_F(ShoppingWindow, TheMobileFieldOfferedIsShownEvenWhenTheProfileWasFolded)
{
    openShop();
    addProducts({u"مادة 100"_s});
    // The customer empties the mobile field, then folds the profile away.
    auto* field = child<QLineEdit>(ui::kMobileEdit);
    // Selecting all and pressing Backspace empty the field through key input rather than setText.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    ASSERT_TRUE(field->text().isEmpty());
    // The profile button folds away the panel holding the mobile field, so the field is hidden
    // when the question is answered.
    QTest::mouseClick(child<QPushButton>(ui::kProfileButton), Qt::LeftButton);
    ASSERT_FALSE(child<QWidget>(ui::kProfilePanel)->isVisible());
    shop->activateWindow();
    dialogs.clear();
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_TRUE(field->isVisible());
    EXPECT_EQ(mainWindow->focusWidget(), field);
}

} // namespace
} // namespace nuvo::test
