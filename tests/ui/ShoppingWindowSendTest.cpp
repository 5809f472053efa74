#include "ShoppingWindowFixture.h"

#include "OrderDocument.h"
#include "Texts.h"

#include <QDir>
#include <QTextEdit>
#include <QToolButton>

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, AnOrderGoesFromAnEmptyWorkingDirectoryToTheStoreFolder)
{
    openShop();
    tap("مجموعة 1");
    tap("مادة 100");
    pressPrice("مادة 100");
    shopChild<QLineEdit>(ui::kQuantityEdit)->setText("2");
    tap("مادة 101");
    pressPrice("مادة 101");
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    shopChild<QTextEdit>(ui::kOrderNote)->setPlainText("بدون سكر");
    const QStringList logBefore = state->logLines();

    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage("متجر النور", "1,510")});
    const QStringList expected = {"{",
                                  "\"items\": [",
                                  "{",
                                  "\"sys\": { \"id\": \"100\" },",
                                  "\"fields\": {",
                                  "\"title\": \"1,510\",",
                                  "\"price\":1,",
                                  "\"mtup\":Ali,",
                                  "\"mtrcode\":0999123456.htms,",
                                  "\"it_note\":بدون سكر,",
                                  "}",
                                  "},",
                                  "{",
                                  "\"sys\": { \"id\": \"101\" },",
                                  "\"fields\": {",
                                  "\"title\": \"1,510\",",
                                  "\"price\":2,",
                                  "\"mtup\":Ali,",
                                  "\"mtrcode\":0999123456.htms,",
                                  "\"it_note\":بدون سكر,",
                                  "}",
                                  "}",
                                  "]",
                                  "}"};
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"),
              QByteArray("\xEF\xBB\xBF") + expected.join("\r\n").toUtf8());
    EXPECT_FALSE(QFile::exists(filePath("0999123456.htms"))) << "the sent file is not kept";
    EXPECT_EQ(readLines(state->logPath()).mid(logBefore.size()),
              QStringList({dateTimeStamp(clock.now()), "طلبية", " ", "مادة 100:1:500:500:100",
                           "مادة 101:2:505:1010:101", "::::", " "}));
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_EQ(shopChild<QTextEdit>(ui::kOrderNote)->toPlainText(), "");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kQuantityEdit)->text(), "1");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kOrderStampEdit)->text(), "0999123456");
    EXPECT_EQ(child<QLineEdit>("TMSFMXEdit13")->text(), "0999123456");

    // The same order again: the store has not taken the first one yet.
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(0);
    tap("مادة 100");
    pressPrice("مادة 100");
    const QStringList cartBefore = shop->cart().lines();
    const QStringList logAfterFirst = readLines(state->logPath());
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلب موجود من قبل "});
    EXPECT_EQ(shop->cart().lines(), cartBefore);
    EXPECT_EQ(state->logLines(), logAfterFirst) << "the record of a refused order is dropped";
    EXPECT_TRUE(QFile::exists(filePath("0999123456.htms"))) << "the refused order stays here";

    // With the server down the order goes into the outbox and the cart starts afresh.
    server.stop();
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList({"not connected.", texts::orderKept}));
    EXPECT_FALSE(QFile::exists(filePath("0999123456.htms")));
    EXPECT_EQ(outbox->waitingCount(), 1);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_EQ(state->logLines(), logAfterFirst) << "logged once it is sent";
}

TEST_F(ShoppingWindow, AnUploadCutShortLeavesNothingUnderTheOrderNameAndTheRetrySendsIt)
{
    openShop();
    // A server that keeps the first 10 bytes of the next two uploads, then drops the connection.
    FtpServer cutting(QString(), {"--cut-uploads", "2", "--cut-at", "10"});
    QDir().mkpath(cutting.publicHtml() + "/nour");
    platform.account = cutting.account();
    tap("مجموعة 1");
    tap("مادة 100");
    pressPrice("مادة 100");
    const QStringList cart = shop->cart().lines();

    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList({"file not exist at all.", texts::orderKept}));
    EXPECT_TRUE(QDir(cutting.publicHtml() + "/nour").isEmpty())
        << "no partial order, and the temporary upload is removed";
    EXPECT_FALSE(QFile::exists(filePath("0999123456.htms"))) << "it waits in the outbox";
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    ASSERT_EQ(outbox->waitingCount(), 1);
    const QByteArray order = outbox->orders().first().document;
    EXPECT_EQ(order, orderFile({{"100", "1"}}, "500"));

    // The retry is cut too: the order still waits, nothing under its name.
    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"file not exist at all."});
    EXPECT_TRUE(QDir(cutting.publicHtml() + "/nour").isEmpty());
    EXPECT_EQ(outbox->waitingCount(), 1);

    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::waitingOrdersSent.arg(1)})
        << "not refused as a duplicate";
    EXPECT_EQ(readFileBytes(cutting.publicHtml() + "/nour/0999123456.htms"), order);
    EXPECT_EQ(QDir(cutting.publicHtml() + "/nour").entryList(QDir::Files | QDir::Hidden),
              QStringList{"0999123456.htms"});
    EXPECT_EQ(outbox->waitingCount(), 0);
}

TEST_F(ShoppingWindow, AMissingMobileIsRefusedAndTheMainWindowOffersItsField)
{
    openShop();
    addProducts({"مادة 100"});
    for (const QString& mobile : {texts::placeholderMobile, QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(mobile.toStdString());
        auto* field = child<QLineEdit>("TMSFMXEdit13");
        field->setText(mobile);
        child<QTabWidget>("TabControl1")->setCurrentIndex(1);
        shop->activateWindow();
        dialogs.clear();
        dialogs.queueAnswer(true);
        click(shop.get(), ui::kSendOrderButton);
        EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question),
                  QStringList{"يرجى ادخال رقم الموبايل\nهل تريد الانتقال الى حقل رقم الموبايل؟"});
        EXPECT_EQ(form->focusWidget(), field);
        EXPECT_EQ(child<QTabWidget>("TabControl1")->currentWidget()->objectName(), "TabItem4");
        EXPECT_TRUE(QDir(storeFolder()).entryList({"*.htms"}).isEmpty());
        EXPECT_EQ(shop->cart().lines().size(), 1);
    }
}

TEST_F(ShoppingWindow, OwnerRecordsAreNamedByTheMinuteAndASecondInTheSameMinuteIsRefused)
{
    openShop();
    state->setOwnerMode();
    clock.set(QDateTime(QDate(2026, 12, 9), QTime(14, 5)));
    const struct {
        const char* button;
        const char* file;
    } kinds[] = {{ui::kSaleButton, "09-14:05.uml"},
                 {ui::kPurchaseButton, "09-14:05.umb"},
                 {ui::kPaymentButton, "09-14:05.umd"},
                 {ui::kReceiptButton, "09-14:05.umk"}};
    tap("مجموعة 1");
    for (const auto& k : kinds) {
        tap("مادة 100");
        pressPrice("مادة 100");
        dialogs.clear();
        click(shop.get(), k.button);
        EXPECT_EQ(dialogs.messages(), QStringList{sentMessage("متجر النور", "500")}) << k.button;
        EXPECT_TRUE(QFile::exists(storeFolder() + k.file)) << k.file;
    }
    tap("مادة 100");
    pressPrice("مادة 100");
    dialogs.clear();
    click(shop.get(), ui::kSaleButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلب موجود من قبل "});
    EXPECT_EQ(shop->cart().lines().size(), 1);
}

TEST_F(ShoppingWindow, SharingButtons)
{
    openShop();
    CompanyLogin login = state->companyLogin();
    login.mobile = "0944000111";
    state->setCompanyLogin(login);
    shopChild<QTextEdit>(ui::kOrderNote)->setPlainText("سطر اول\nسطر ثان");
    click(shop.get(), ui::kTextMessageButton);
    EXPECT_EQ(sms.sent, QStringList{"0944000111 <- طلبية السيد:Aliسطر اول\r\nسطر ثان"});
    click(shop.get(), ui::kWhatsAppButton);
    EXPECT_EQ(urlOpener.opened, QStringList{"https://web.whatsapp.com/"});
    click(shop.get(), ui::kPrintButton);
    EXPECT_EQ(urlOpener.opened.size(), 3) << "its click and its release each open the page";
}

TEST_F(ShoppingWindow, TheWindowKeepsTheStoreItWasOpenedFor)
{
    ASSERT_TRUE(tree.writeDirectory({ServerTree::category("16406", "المتاجر"),
                                     ServerTree::store("701", "متجر النور", "16406", "nour"),
                                     ServerTree::store("702", "متجر الشام", "16406", "sham")}));
    ASSERT_TRUE(tree.writeCatalogue("sham", "702", keyedCatalogue(1, 1)));
    ASSERT_TRUE(tree.writeFile("nour/100.jpg", ServerTree::drawPicture(Qt::red, "100")));
    openShop();
    addProducts({"مادة 100"});

    pickEntry("متجر الشام");
    ASSERT_EQ(state->store().storeFolder, "sham") << "the main window moved on to another store";
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(filePath("nour/100.jpg")));
    showTab(1);
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"), orderFile({{"100", "1"}}, "500"));
    EXPECT_TRUE(QDir(server.publicHtml() + "/sham").entryList({"*.htms"}).isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage("متجر النور", "500")});
}

} // namespace
} // namespace nuvo::test
