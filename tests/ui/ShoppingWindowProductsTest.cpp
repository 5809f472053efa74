/*
 * Exercises the shopping window's product list: listing by groups or all products, what a tap and
 * a price press do at each level, search filtering and its clear button, the compact and keyed
 * catalogue formats, owner mode, and starting to shop with no catalogue. Each test goes through
 * openShop, or the fixture's start and store picking, then reads the list through productTexts and
 * the cart through its lines.
 */
#include "ShoppingWindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, ListingModesGroupTapAndThePriceButton)
{
    openShop();
    EXPECT_EQ(shopTab(), QString::fromLatin1(ui::kStoreTab));
    EXPECT_EQ(productTexts(), QStringList({u"مجموعة 1"_s, u"مجموعة 2"_s}));
    // List level 2 shows groups; opening a group drops to level 1, its products.
    EXPECT_EQ(shop->listLevel(), 2);

    // A price press on a group shows its details and lists its products, but adds nothing.
    pressPrice(u"مجموعة 1"_s);
    EXPECT_EQ(shopTab(), QString::fromLatin1(ui::kDetailsTab))
        << "at the group level the price button shows the details";
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(), u"اسم امادة : مجموعة 1"_s);
    EXPECT_EQ(productTexts(), QStringList({u"مادة 100"_s, u"مادة 101"_s, u"مادة 102"_s}))
        << "the press is a tap on the group";
    EXPECT_EQ(shop->cart().lines().size(), 0);
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(0);
    click(shop.get(), ui::kGroupsButton);

    tap(u"مجموعة 2"_s);
    EXPECT_EQ(shop->listLevel(), 1);
    EXPECT_EQ(productTexts(), QStringList({u"مادة 200"_s, u"مادة 201"_s, u"مادة 202"_s}));
    tap(u"مادة 201"_s);
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(), u"اسم امادة : مادة 201"_s);
    // The price 1005 is 201 × 5 from the keyed catalogue.
    EXPECT_EQ(shopChild<QLabel>(ui::kProductPriceLabel)->text(), u"السعر : 1005"_s);
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNumberLabel)->text(), u"الرقم : 201"_s);
    EXPECT_EQ(shopChild<QTextEdit>(ui::kProductNote)->toPlainText(), u"ملاحظة 201"_s);
    EXPECT_EQ(productTexts().size(), 3) << "a tap at the product level only shows the details";

    pressPrice(u"مادة 201"_s);
    EXPECT_EQ(shop->cart().lines(), QStringList{u"201=مادة 201=1=1005="_s});
    EXPECT_EQ(shopChild<QLineEdit>(ui::kLastAddedEdit)->text(), u"مادة 201"_s);
    // The general total shows 1005 without a thousands separator, unlike the cart tab's total.
    EXPECT_EQ(shopChild<QLineEdit>(ui::kGeneralTotalEdit)->text(), u"1005"_s);

    // All products lists the 2 × 3 products of both groups.
    click(shop.get(), ui::kAllProductsButton);
    EXPECT_EQ(productTexts().size(), 6);
    shopChild<QLineEdit>(ui::kProductSearch)->setText(u"202"_s);
    EXPECT_EQ(productTexts(), QStringList{u"مادة 202"_s});
    // The search text uses ه where the names have ة, and all six still match.
    shopChild<QLineEdit>(ui::kProductSearch)->setText(u"ماده"_s);
    EXPECT_EQ(productTexts().size(), 6) << "ة and ه match";
}

TEST_F(ShoppingWindow, FirstOfMoreThanTenEntriesIsSelectedAndAPriceBeforeAnyTapAddsNothing)
{
    // Eleven groups make the first entry current; ten leave none current.
    for (auto [groups, selected] : {std::pair{11, true}, std::pair{10, false}}) {
        SCOPED_TRACE(groups);
        openShop(keyedCatalogue(groups, 0));
        EXPECT_EQ(products()->currentIndex().isValid(), selected);
    }
    // The last shop opened has ten groups without products, and with nothing tapped the add button
    // must add nothing and raise no error.
    click(shop.get(), ui::kAllProductsButton);
    click(shop.get(), ui::kAddButton);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

// A letter that every listed name still holds leaves the list where it was, its
// first entry still selected; the next one that narrows it lists anew.
TEST_F(ShoppingWindow, ALetterThatKeepsEveryEntryKeepsTheList)
{
    openShop(keyedCatalogue(11, 0));
    ASSERT_TRUE(products()->currentIndex().isValid());
    auto* search = shopChild<QLineEdit>(ui::kProductSearch);
    // Typing 1 narrows eleven groups to 1, 10 and 11 and drops the selection.
    QTest::keyClicks(search, u"1"_s);
    EXPECT_EQ(productTexts().size(), 3) << "1, 10 and 11";
    EXPECT_FALSE(products()->currentIndex().isValid());
    products()->setCurrentIndex(products()->model()->index(1, 0));
    // Replacing the text with a spelling that still matches the same three entries keeps row 1
    // current; only the next letter that narrows the list relists it.
    search->setText(u"مجموعه 1"_s);
    EXPECT_EQ(productTexts(), QStringList({u"مجموعة 1"_s, u"مجموعة 10"_s, u"مجموعة 11"_s}));
    EXPECT_EQ(products()->currentIndex().row(), 1) << "the same entries are listed";
    QTest::keyClicks(search, u"0"_s);
    EXPECT_EQ(productTexts(), QStringList{u"مجموعة 10"_s});
}

// The search box offers its clear button once something is typed; pressing it lists
// every entry again.
TEST_F(ShoppingWindow, TheSearchsClearButtonComesWithTheFirstLetterAndEmptiesIt)
{
    openShop(keyedCatalogue(11, 0));
    auto* search = shopChild<QLineEdit>(ui::kProductSearch);
    // The clear button is looked up as any QToolButton child of the line edit.
    const auto clearButton = [search] { return search->findChild<QToolButton*>(); };
    EXPECT_TRUE(clearButton() == nullptr || !clearButton()->isVisible());
    QTest::keyClicks(search, u"10"_s);
    EXPECT_EQ(productTexts().size(), 1);
    ASSERT_NE(clearButton(), nullptr);
    ASSERT_TRUE(clearButton()->isVisible());
    QTest::mouseClick(clearButton(), Qt::LeftButton);
    EXPECT_EQ(search->text(), QString());
    EXPECT_EQ(productTexts().size(), 11);
}

TEST_F(ShoppingWindow, CompactCatalogueAndOwnerMode)
{
    // Compact lines read kind:parent!number!price!name; s2 lines are groups and s1 lines products,
    // and the h2 group is listed only in owner mode. The first group is expected to be listed as
    // Drinks, without the text after +.
    openShop({u"1"_s, u"s2:0!12!0!Drinks+cold"_s, u"h2:0!13!0!Hidden"_s, u"s1:12!121!3!Juice"_s});
    EXPECT_EQ(productTexts(), QStringList{u"Drinks"_s});
    tap(u"Drinks"_s);
    EXPECT_EQ(productTexts(), QStringList{u"Juice"_s});
    EXPECT_FALSE(shopChild<QPushButton>(ui::kVideoButton)->isVisible()) << "no video link";
    EXPECT_FALSE(shopChild<QWidget>(ui::kOwnerPanel)->isVisible());

    // Owner mode takes effect when the shop is reopened, which also shows the owner panel on tab
    // 1.
    state->setOwnerMode();
    click(mainWindow.get(), ui::kStartShoppingButton);
    EXPECT_EQ(productTexts(), QStringList({u"Drinks"_s, u"Hidden"_s}));
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    EXPECT_TRUE(shopChild<QWidget>(ui::kOwnerPanel)->isVisible());
}

TEST_F(ShoppingWindow, NoCatalogueAsksForAnUpdate)
{
    // No openShop here, so no catalogue is written; starting to shop must show one message and
    // keep the window hidden.
    writeFile(kProfileFile, "Ali\r\n0999");
    start();
    shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
    mainWindow->setNavigation(
        {[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
    mainWindow->show();
    click(mainWindow.get(), ui::kUpdateDirectoryButton);
    pickEntry(u"المتاجر"_s);
    pickEntry(u"متجر النور"_s);
    click(mainWindow.get(), ui::kStartShoppingButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"الرجاء تحديث المنتجات"_s});
    EXPECT_FALSE(shop->isVisible());
    // The profile, written with CRLF, must read back as exactly two lines.
    EXPECT_EQ(readLines(filePath(kProfileFile)), QStringList({u"Ali"_s, u"0999"_s}))
        << "saved, two lines";
}

TEST_F(ShoppingWindow, ADoubleClickOnACategoryListsItsStoresOnly)
{
    start();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    click(mainWindow.get(), ui::kUpdateDirectoryButton);
    auto* list = child<QListView>(ui::kDirectoryList);
    ASSERT_EQ(list->model()->rowCount(), 1);
    // A double-click on the single category lists its one store, but picks none and leaves the
    // companies tab current; pickEntry then picks it.
    doubleClick(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), u"متجر النور"_s);
    EXPECT_EQ(state->store().storeFolder, QString()) << "no store was picked";
    EXPECT_EQ(child<QTabWidget>(ui::kMainTabs)->currentWidget()->objectName(),
              QString::fromLatin1(ui::kCompaniesTab));

    pickEntry(u"متجر النور"_s);
    EXPECT_EQ(state->store().storeFolder, u"nour"_s);
}

TEST_F(ShoppingWindow, APriceButtonAddsTheProductOfItsOwnRow)
{
    // The second case taps 100 first, yet pressing 102's price adds 102, and its details replace
    // those of 100.
    const struct {
        QStringList tapped;
        const char* pressed;
        const char* line;
    } cases[] = {
        {{u"مجموعة 1"_s}, "مادة 101", "101=مادة 101=1=505="},
        {{u"مجموعة 1"_s, u"مادة 100"_s}, "مادة 102", "102=مادة 102=1=510="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed);
        openShop();
        for (const QString& entry : c.tapped)
            tap(entry);
        pressPrice(QString::fromUtf8(c.pressed));
        EXPECT_EQ(shop->cart().lines(), QStringList{QString::fromUtf8(c.line)});
        EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(),
                  u"اسم امادة : "_s + QString::fromUtf8(c.pressed))
            << "the details show what was added";
    }
}

TEST_F(ShoppingWindow, AGroupsButtonAndAGroupsDetailsNeverAddAnything)
{
    // Hot is a group inside Drinks (parent 12), so its price press and the add that follows add
    // nothing; Juice's price of 3 is then added.
    openShop({u"1"_s, u"s2:0!12!0!Drinks"_s, u"s2:12!13!0!Hot"_s, u"s1:12!121!3!Juice"_s});
    tap(u"Drinks"_s);
    EXPECT_EQ(productTexts(), QStringList({u"Hot"_s, u"Juice"_s}));
    pressPrice(u"Hot"_s);
    click(shop.get(), ui::kAddButton);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    pressPrice(u"Juice"_s);
    EXPECT_EQ(shop->cart().lines(), QStringList{u"121=Juice=1=3="_s});
}

// A group found by the search box shows its products when it is opened.
TEST_F(ShoppingWindow, AGroupFoundBySearchingListsItsProducts)
{
    openShop();
    auto* search = shopChild<QLineEdit>(ui::kProductSearch);
    // Typed key by key so that each letter filters the list as a customer's typing would, before
    // the found group is opened.
    type(search, u"مجموعة 2"_s);
    ASSERT_EQ(productTexts(), QStringList{u"مجموعة 2"_s});
    tap(u"مجموعة 2"_s);
    EXPECT_EQ(productTexts(), QStringList({u"مادة 200"_s, u"مادة 201"_s, u"مادة 202"_s}))
        << "search box holds \"" << search->text().toStdString() << "\"";
}

} // namespace
} // namespace nuvo::test
