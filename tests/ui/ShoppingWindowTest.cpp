#include "MainWindowFixture.h"

#include "Devices.h"
#include "EndrM.h"
#include "OrderDocument.h"
#include "ProductList.h"
#include "ServerTree.h"
#include "Texts.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

namespace nuvo::test {
namespace {

// A customer in front of the main window and the shopping window, with a real
// server that publishes one store, "nour", in category 16406.
class ShoppingWindow : public MainWindowFixture {
protected:
    ShoppingWindow()
        : tree(server.publicHtml())
    {
        platform.account = server.account();
        platform.sms = &sms;
        EXPECT_TRUE(tree.writeDirectory({ServerTree::category("16406", "المتاجر"),
                                         ServerTree::store("701", "متجر النور", "16406", "nour")}));
    }

    static QStringList keyedCatalogue(int groups, int productsPerGroup)
    {
        QStringList lines{"0"};
        for (int g = 0; g < groups; ++g) {
            lines << ServerTree::keyedLines({{{"1_1", QString::number(900 + g)},
                                              {"1_2", "مجموعة " + QString::number(g + 1)},
                                              {"1_3", "0"},
                                              {"1_4", "0"},
                                              {"1_5", "s2"},
                                              {"1_6", ""},
                                              {"1_7", ""}}});
            for (int p = 0; p < productsPerGroup; ++p) {
                const int n = 100 * (g + 1) + p;
                lines << ServerTree::keyedLines({{{"1_1", QString::number(n)},
                                                  {"1_2", "مادة " + QString::number(n)},
                                                  {"1_3", QString::number(n * 5)},
                                                  {"1_4", QString::number(900 + g)},
                                                  {"1_5", "s1"},
                                                  {"1_6", "ملاحظة " + QString::number(n)},
                                                  {"1_7", ""}}});
            }
        }
        return lines;
    }

    // From an empty working directory to the shopping window, as a customer does.
    void openShop(const QStringList& catalogue = keyedCatalogue(2, 3))
    {
        ASSERT_TRUE(tree.writeCatalogue("nour", "701", catalogue));
        if (!QFile::exists(storeFolder() + "701br.jsn")) {
            ASSERT_TRUE(tree.writeBranches("nour", "701", {"branches"}));
        }
        writeFile(kProfileFile, "Ali\r\n0999123456");
        start();
        shop = std::make_unique<TEndrMW>(platform, *state, *storeServer);
        form->setNavigation(
            {[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        click(form.get(), "Button29");
        pickEntry("المتاجر");
        pickEntry("متجر النور");
        click(form.get(), "Button12");
        click(form.get(), "Button17");
        ASSERT_TRUE(shop->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shop.get()));
    }

    void click(QWidget* window, const char* name)
    {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    template <typename T> T* shopChild(const char* name) const
    {
        T* w = shop->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << "no control named " << name;
        return w;
    }
    QListView* products() const { return shopChild<QListView>("ListViewBottomDetail"); }
    QStringList productTexts() const
    {
        QStringList out;
        for (int r = 0; r < products()->model()->rowCount(); ++r)
            out << products()->model()->index(r, 0).data().toString();
        return out;
    }
    QModelIndex productIndex(const QString& text) const
    {
        const int row = int(productTexts().indexOf(text));
        EXPECT_GE(row, 0) << text.toStdString() << " is not listed";
        return products()->model()->index(row, 0);
    }
    // A tap on the entry, or a press on its price button.
    void tap(const QString& text)
    {
        const QModelIndex index = productIndex(text);
        products()->scrollTo(index);
        const QRect r = products()->visualRect(index);
        QTest::mouseClick(products()->viewport(), Qt::LeftButton, {},
                          QPoint(r.left() + 120, r.center().y()));
    }
    void pressPrice(const QString& text)
    {
        const QModelIndex index = productIndex(text);
        products()->scrollTo(index);
        QTest::mouseClick(products()->viewport(), Qt::LeftButton, {},
                          ProductDelegate::buttonRect(products()->visualRect(index)).center());
    }
    QString shopTab() const
    {
        return shopChild<QTabWidget>("TabControl1")->currentWidget()->objectName();
    }
    QString storeFolder() const { return server.publicHtml() + "/nour/"; }

    FtpServer server;
    ServerTree tree;
    std::unique_ptr<TEndrMW> shop;
    struct RecordingSms final : SmsSender {
        void send(const QString& number, const QString& text) override
        {
            sent.append(number + " <- " + text);
        }
        QStringList sent;
    } sms;
};

TEST_F(ShoppingWindow, ListingModesGroupTapAndThePriceButton)
{
    openShop();
    EXPECT_EQ(shopTab(), "TabItem1");
    EXPECT_EQ(productTexts(), QStringList({"مجموعة 1", "مجموعة 2"}));
    EXPECT_EQ(shop->grop(), 2);

    pressPrice("مجموعة 1");
    EXPECT_EQ(shopTab(), "TabItem2") << "at the group level the price button shows the details";
    EXPECT_EQ(shop->cart().lines().size(), 0);
    shopChild<QTabWidget>("TabControl1")->setCurrentIndex(0);

    tap("مجموعة 2");
    EXPECT_EQ(shop->grop(), 1);
    EXPECT_EQ(productTexts(), QStringList({"مادة 200", "مادة 201", "مادة 202"}));
    tap("مادة 201");
    EXPECT_EQ(shopChild<QLabel>("Label1")->text(), "اسم امادة : مادة 201");
    EXPECT_EQ(shopChild<QLabel>("Label2")->text(), "السعر : 1005");
    EXPECT_EQ(shopChild<QLabel>("Label4")->text(), "الرقم : 201");
    EXPECT_EQ(shopChild<QTextEdit>("Memo6")->toPlainText(), "ملاحظة 201");
    EXPECT_EQ(productTexts().size(), 3) << "a tap at the product level only shows the details";

    pressPrice("مادة 201");
    EXPECT_EQ(shop->cart().lines(), QStringList{"201=مادة 201=1=1005="});
    EXPECT_EQ(shopChild<QLineEdit>("TMSFMXEdit1")->text(), "مادة 201");
    EXPECT_EQ(shopChild<QLineEdit>("TMSFMXEdit2")->text(), "1005");

    click(shop.get(), "Button4");
    EXPECT_EQ(productTexts().size(), 6);
    shopChild<QLineEdit>("ListViewBottomDetailSearch")->setText("202");
    EXPECT_EQ(productTexts(), QStringList{"مادة 202"});
    shopChild<QLineEdit>("ListViewBottomDetailSearch")->setText("ماده");
    EXPECT_EQ(productTexts().size(), 6) << "ة and ه match";
}

TEST_F(ShoppingWindow, FirstOfMoreThanTenEntriesIsSelectedAndAPriceBeforeAnyTapAddsNothing)
{
    for (auto [groups, selected] : {std::pair{11, true}, std::pair{10, false}}) {
        SCOPED_TRACE(groups);
        openShop(keyedCatalogue(groups, 0));
        EXPECT_EQ(products()->currentIndex().isValid(), selected);
    }
    click(shop.get(), "Button4");
    click(shop.get(), "Button16");
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(ShoppingWindow, CompactCatalogueAndOwnerMode)
{
    openShop({"1", "s2:0!12!0!Drinks+cold", "h2:0!13!0!Hidden", "s1:12!121!3!Juice"});
    EXPECT_EQ(productTexts(), QStringList{"Drinks"});
    tap("Drinks");
    EXPECT_EQ(productTexts(), QStringList{"Juice"});
    EXPECT_FALSE(shopChild<QPushButton>("Button13")->isVisible()) << "no video link";
    EXPECT_FALSE(shopChild<QWidget>("Panel3")->isVisible());

    state->setOwnerMode();
    click(form.get(), "Button17");
    EXPECT_EQ(productTexts(), QStringList({"Drinks", "Hidden"}));
    shopChild<QTabWidget>("TabControl1")->setCurrentIndex(1);
    EXPECT_TRUE(shopChild<QWidget>("Panel3")->isVisible());
}

TEST_F(ShoppingWindow, NoCatalogueAsksForAnUpdate)
{
    writeFile(kProfileFile, "Ali\r\n0999");
    start();
    shop = std::make_unique<TEndrMW>(platform, *state, *storeServer);
    form->setNavigation({[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
    form->show();
    click(form.get(), "Button29");
    pickEntry("المتاجر");
    pickEntry("متجر النور");
    click(form.get(), "Button17");
    EXPECT_EQ(dialogs.messages(), QStringList{"الرجاء تحديث المنتجات"});
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(readLines(filePath(kProfileFile)), QStringList({"Ali", "0999"}))
        << "saved, two lines";
}

TEST_F(ShoppingWindow, CartButtonsAndDeletions)
{
    openShop();
    tap("مجموعة 1");
    for (const char* product : {"مادة 100", "مادة 101", "مادة 102"}) {
        tap(product);
        pressPrice(product);
    }
    shopChild<QTabWidget>("TabControl1")->setCurrentIndex(1);
    auto* grid = shopChild<QAbstractItemView>("TMSFMXGrid1");
    auto* total = shopChild<QLineEdit>("TMSFMXEdit12");
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(total->text(), "1,515");

    click(shop.get(), "Button7");
    EXPECT_EQ(shop->cart().lines().first(), "100=مادة 100=2=500=") << "no cell chosen: row 1";
    click(shop.get(), "Button11");
    click(shop.get(), "Button11");
    EXPECT_EQ(shop->cart().lines().first(), "100=مادة 100=1=500=");

    grid->setCurrentIndex(grid->model()->index(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 2)).center());
    dialogs.queueAnswer(false);
    click(shop.get(), "Button10");
    EXPECT_EQ(shop->cart().lines().size(), 3) << "No changes nothing";
    dialogs.queueAnswer(true);
    click(shop.get(), "Button10");
    EXPECT_EQ(shop->cart().lines(), QStringList({"100=مادة 100=1=500=", "102=مادة 102=1=510="}));
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "2");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).first(), "هل تريد جذف:");

    dialogs.queueAnswer(true);
    click(shop.get(), "Button22");
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(total->text(), "");
    EXPECT_EQ(shopChild<QLineEdit>("TMSFMXEdit2")->text(), "");
}

TEST_F(ShoppingWindow, AnOrderGoesFromAnEmptyWorkingDirectoryToTheStoreFolder)
{
    openShop();
    tap("مجموعة 1");
    tap("مادة 100");
    pressPrice("مادة 100");
    shopChild<QLineEdit>("TMSFMXEdit3")->setText("2");
    tap("مادة 101");
    pressPrice("مادة 101");
    shopChild<QTabWidget>("TabControl1")->setCurrentIndex(1);
    shopChild<QTextEdit>("Memo5")->setPlainText("بدون سكر");
    const QStringList logBefore = state->logLines();

    click(shop.get(), "Button5");
    EXPECT_EQ(dialogs.messages(), QStringList{"تم ارسال الطلب"});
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
    EXPECT_EQ(shopChild<QTextEdit>("Memo5")->toPlainText(), "");
    EXPECT_EQ(shopChild<QLineEdit>("TMSFMXEdit3")->text(), "1");
    EXPECT_EQ(shopChild<QLineEdit>("TMSFMXEdit9")->text(), "0999123456");
    EXPECT_EQ(child<QLineEdit>("TMSFMXEdit13")->text(), "0999123456");

    // The same order again: the store has not taken the first one yet.
    shopChild<QTabWidget>("TabControl1")->setCurrentIndex(0);
    tap("مادة 100");
    pressPrice("مادة 100");
    const QStringList cartBefore = shop->cart().lines();
    const QStringList logAfterFirst = readLines(state->logPath());
    dialogs.clear();
    click(shop.get(), "Button5");
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلب موجود من فيل "});
    EXPECT_EQ(shop->cart().lines(), cartBefore);
    EXPECT_EQ(state->logLines(), logAfterFirst) << "the record of a refused order is dropped";
    EXPECT_TRUE(QFile::exists(filePath("0999123456.htms"))) << "the refused order stays here";

    // With the server down the order file stays for another try.
    server.stop();
    dialogs.clear();
    click(shop.get(), "Button5");
    EXPECT_EQ(dialogs.messages(), QStringList{"not connected."});
    EXPECT_TRUE(QFile::exists(filePath("0999123456.htms")));
    EXPECT_EQ(shop->cart().lines(), cartBefore);
}

TEST_F(ShoppingWindow, AnUploadCutShortLeavesNothingUnderTheOrderNameAndTheRetrySendsIt)
{
    openShop();
    // A server that keeps the first 10 bytes of the next upload, then drops the connection.
    FtpServer cutting(QString(), {"--cut-uploads", "1", "--cut-at", "10"});
    QDir().mkpath(cutting.publicHtml() + "/nour");
    platform.account = cutting.account();
    tap("مجموعة 1");
    tap("مادة 100");
    pressPrice("مادة 100");
    const QStringList cart = shop->cart().lines();

    click(shop.get(), "Button5");
    EXPECT_EQ(dialogs.messages(), QStringList{"file not exist at all."});
    EXPECT_TRUE(QDir(cutting.publicHtml() + "/nour").isEmpty())
        << "no partial order, and the temporary upload is removed";
    const QByteArray order = readFileBytes(filePath("0999123456.htms"));
    EXPECT_GT(order.size(), 10) << "the order stays here whole";
    EXPECT_EQ(shop->cart().lines(), cart);

    dialogs.clear();
    click(shop.get(), "Button5");
    EXPECT_EQ(dialogs.messages(), QStringList{"تم ارسال الطلب"}) << "not refused as a duplicate";
    EXPECT_EQ(readFileBytes(cutting.publicHtml() + "/nour/0999123456.htms"), order);
    EXPECT_EQ(QDir(cutting.publicHtml() + "/nour").entryList(QDir::Files | QDir::Hidden),
              QStringList{"0999123456.htms"});
    EXPECT_FALSE(QFile::exists(filePath("0999123456.htms")));
}

TEST_F(ShoppingWindow, APlaceholderMobileOrAnEmptyCartSendsNothing)
{
    openShop();
    child<QLineEdit>("TMSFMXEdit13")->setText(texts::placeholderMobile);
    tap("مجموعة 1");
    tap("مادة 100");
    pressPrice("مادة 100");
    click(shop.get(), "Button5");
    EXPECT_EQ(dialogs.messages(), QStringList{"يرجى ادخال رقم الموبايل"});
    child<QLineEdit>("TMSFMXEdit13")->setText("0999");
    dialogs.queueAnswer(true);
    click(shop.get(), "Button22");
    dialogs.clear();
    click(shop.get(), "Button5");
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(QDir(storeFolder()).entryList({"*.htms"}).isEmpty());
}

TEST_F(ShoppingWindow, OwnerRecordsAreNamedByTheMinuteAndASecondInTheSameMinuteIsRefused)
{
    openShop();
    state->setOwnerMode();
    clock.set(QDateTime(QDate(2026, 12, 9), QTime(14, 5)));
    const struct {
        const char* button;
        const char* file;
    } kinds[] = {{"Button2", "09-14:05.uml"},
                 {"Button9", "09-14:05.umb"},
                 {"Button15", "09-14:05.umd"},
                 {"Button14", "09-14:05.umk"}};
    tap("مجموعة 1");
    for (const auto& k : kinds) {
        tap("مادة 100");
        pressPrice("مادة 100");
        dialogs.clear();
        click(shop.get(), k.button);
        EXPECT_EQ(dialogs.messages(), QStringList{"تم ارسال الطلب"}) << k.button;
        EXPECT_TRUE(QFile::exists(storeFolder() + k.file)) << k.file;
    }
    tap("مادة 100");
    pressPrice("مادة 100");
    dialogs.clear();
    click(shop.get(), "Button2");
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلب موجود من فيل "});
    EXPECT_EQ(shop->cart().lines().size(), 1);
}

TEST_F(ShoppingWindow, SharingButtons)
{
    openShop();
    state->companyLogin.cmpmobl = "0944000111";
    shopChild<QTextEdit>("Memo5")->setPlainText("سطر اول\nسطر ثان");
    click(shop.get(), "Button3");
    EXPECT_EQ(sms.sent, QStringList{"0944000111 <- طلبية السيد:Aliسطر اول\r\nسطر ثان"});
    click(shop.get(), "Button8");
    EXPECT_EQ(urlOpener.opened, QStringList{"https://web.whatsapp.com/"});
    click(shop.get(), "Button12");
    EXPECT_EQ(urlOpener.opened.size(), 3) << "its click and its release each open the page";
}

TEST_F(ShoppingWindow, BranchesPictureRefreshAndSlides)
{
    ASSERT_TRUE(tree.writeBranches(
        "nour", "701", {"header", "100:510:فرع المدينة", "101:9:other", "100:520:فرع الريف"}));
    for (int n : {1, 2, 5})
        ASSERT_TRUE(tree.writeFile(QStringLiteral("nour/slide%1.jpg").arg(n),
                                   ServerTree::drawPicture(Qt::blue, QString::number(n))));
    ASSERT_TRUE(tree.writeFile("nour/100.jpg", ServerTree::drawPicture(Qt::red, "100")));
    openShop();
    tap("مجموعة 1");
    tap("مادة 100");

    click(shop.get(), "Button18");
    auto* branches = shopChild<QListView>("ListView1");
    ASSERT_EQ(branches->model()->rowCount(), 2);
    EXPECT_EQ(branches->model()->index(0, 0).data().toString(), "فرع المدينة");
    EXPECT_EQ(branches->model()->index(1, 0).data(ProductListModel::PriceRole).toString(), "520");

    EXPECT_TRUE(shopChild<QLabel>("ImCaptured")->pixmap().isNull());
    QTest::mouseClick(shopChild<QToolButton>("Image15"), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(filePath("nour/100.jpg")));
    EXPECT_FALSE(shopChild<QLabel>("ImCaptured")->pixmap().isNull());
    QFile::remove(storeFolder() + "100.jpg");
    QTest::mouseClick(shopChild<QToolButton>("Image15"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(filePath("nour/100.jpg")));
    EXPECT_TRUE(shopChild<QLabel>("ImCaptured")->pixmap().isNull());

    auto* tiles = shopChild<QListWidget>("TMSFMXTileList2");
    EXPECT_EQ(tiles->count(), 0) << "no slide on the device yet";
    QTest::mouseClick(shopChild<QToolButton>("Image2"), Qt::LeftButton);
    QStringList shown;
    for (int i = 0; i < tiles->count(); ++i)
        shown << tiles->item(i)->data(Qt::UserRole).toString();
    EXPECT_EQ(shown, QStringList({"slide1.jpg", "slide2.jpg", "slide5.jpg"}));

    QFile::remove(storeFolder() + "slide2.jpg");
    QFile::remove(storeFolder() + "slide5.jpg");
    QTest::mouseClick(shopChild<QToolButton>("Image2"), Qt::LeftButton);
    EXPECT_EQ(tiles->count(), 1);
    EXPECT_EQ(QDir(filePath("nour")).entryList({"slide*"}), QStringList{"slide1.jpg"});
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

} // namespace
} // namespace nuvo::test
