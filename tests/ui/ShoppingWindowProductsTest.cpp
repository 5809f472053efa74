#include "ShoppingWindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, ListingModesGroupTapAndThePriceButton)
{
    openShop();
    EXPECT_EQ(shopTab(), ui::kStoreTab);
    EXPECT_EQ(productTexts(), QStringList({"مجموعة 1", "مجموعة 2"}));
    EXPECT_EQ(shop->listLevel(), 2);

    pressPrice("مجموعة 1");
    EXPECT_EQ(shopTab(), ui::kDetailsTab)
        << "at the group level the price button shows the details";
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(), "اسم امادة : مجموعة 1");
    EXPECT_EQ(productTexts(), QStringList({"مادة 100", "مادة 101", "مادة 102"}))
        << "the press is a tap on the group";
    EXPECT_EQ(shop->cart().lines().size(), 0);
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(0);
    click(shop.get(), ui::kGroupsButton);

    tap("مجموعة 2");
    EXPECT_EQ(shop->listLevel(), 1);
    EXPECT_EQ(productTexts(), QStringList({"مادة 200", "مادة 201", "مادة 202"}));
    tap("مادة 201");
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(), "اسم امادة : مادة 201");
    EXPECT_EQ(shopChild<QLabel>(ui::kProductPriceLabel)->text(), "السعر : 1005");
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNumberLabel)->text(), "الرقم : 201");
    EXPECT_EQ(shopChild<QTextEdit>(ui::kProductNote)->toPlainText(), "ملاحظة 201");
    EXPECT_EQ(productTexts().size(), 3) << "a tap at the product level only shows the details";

    pressPrice("مادة 201");
    EXPECT_EQ(shop->cart().lines(), QStringList{"201=مادة 201=1=1005="});
    EXPECT_EQ(shopChild<QLineEdit>(ui::kLastAddedEdit)->text(), "مادة 201");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kGeneralTotalEdit)->text(), "1005");

    click(shop.get(), ui::kAllProductsButton);
    EXPECT_EQ(productTexts().size(), 6);
    shopChild<QLineEdit>(ui::kProductSearch)->setText("202");
    EXPECT_EQ(productTexts(), QStringList{"مادة 202"});
    shopChild<QLineEdit>(ui::kProductSearch)->setText("ماده");
    EXPECT_EQ(productTexts().size(), 6) << "ة and ه match";
}

TEST_F(ShoppingWindow, FirstOfMoreThanTenEntriesIsSelectedAndAPriceBeforeAnyTapAddsNothing)
{
    for (auto [groups, selected] : {std::pair{11, true}, std::pair{10, false}}) {
        SCOPED_TRACE(groups);
        openShop(keyedCatalogue(groups, 0));
        EXPECT_EQ(products()->currentIndex().isValid(), selected);
    }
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
    QTest::keyClicks(search, "1");
    EXPECT_EQ(productTexts().size(), 3) << "1, 10 and 11";
    EXPECT_FALSE(products()->currentIndex().isValid());
    products()->setCurrentIndex(products()->model()->index(1, 0));
    search->setText("مجموعه 1");
    EXPECT_EQ(productTexts(), QStringList({"مجموعة 1", "مجموعة 10", "مجموعة 11"}));
    EXPECT_EQ(products()->currentIndex().row(), 1) << "the same entries are listed";
    QTest::keyClicks(search, "0");
    EXPECT_EQ(productTexts(), QStringList{"مجموعة 10"});
}

TEST_F(ShoppingWindow, CompactCatalogueAndOwnerMode)
{
    openShop({"1", "s2:0!12!0!Drinks+cold", "h2:0!13!0!Hidden", "s1:12!121!3!Juice"});
    EXPECT_EQ(productTexts(), QStringList{"Drinks"});
    tap("Drinks");
    EXPECT_EQ(productTexts(), QStringList{"Juice"});
    EXPECT_FALSE(shopChild<QPushButton>(ui::kVideoButton)->isVisible()) << "no video link";
    EXPECT_FALSE(shopChild<QWidget>(ui::kOwnerPanel)->isVisible());

    state->setOwnerMode();
    click(form.get(), ui::kStartShoppingButton);
    EXPECT_EQ(productTexts(), QStringList({"Drinks", "Hidden"}));
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    EXPECT_TRUE(shopChild<QWidget>(ui::kOwnerPanel)->isVisible());
}

TEST_F(ShoppingWindow, NoCatalogueAsksForAnUpdate)
{
    writeFile(kProfileFile, "Ali\r\n0999");
    start();
    shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
    form->setNavigation({[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
    form->show();
    click(form.get(), ui::kUpdateDirectoryButton);
    pickEntry("المتاجر");
    pickEntry("متجر النور");
    click(form.get(), ui::kStartShoppingButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"الرجاء تحديث المنتجات"});
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(readLines(filePath(kProfileFile)), QStringList({"Ali", "0999"}))
        << "saved, two lines";
}

TEST_F(ShoppingWindow, ADoubleClickOnACategoryListsItsStoresOnly)
{
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    click(form.get(), ui::kUpdateDirectoryButton);
    auto* list = child<QListView>(ui::kDirectoryList);
    ASSERT_EQ(list->model()->rowCount(), 1);
    doubleClick(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "متجر النور");
    EXPECT_EQ(state->store().storeFolder, "") << "no store was picked";
    EXPECT_EQ(child<QTabWidget>("TabControl1")->currentWidget()->objectName(), "TabItem4");

    pickEntry("متجر النور");
    EXPECT_EQ(state->store().storeFolder, "nour");
}

TEST_F(ShoppingWindow, APriceButtonAddsTheProductOfItsOwnRow)
{
    const struct {
        QStringList tapped;
        const char* pressed;
        const char* line;
    } cases[] = {
        {{"مجموعة 1"}, "مادة 101", "101=مادة 101=1=505="},
        {{"مجموعة 1", "مادة 100"}, "مادة 102", "102=مادة 102=1=510="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pressed);
        openShop();
        for (const QString& entry : c.tapped)
            tap(entry);
        pressPrice(c.pressed);
        EXPECT_EQ(shop->cart().lines(), QStringList{c.line});
        EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(),
                  QString("اسم امادة : ") + c.pressed)
            << "the details show what was added";
    }
}

TEST_F(ShoppingWindow, AGroupsButtonAndAGroupsDetailsNeverAddAnything)
{
    openShop({"1", "s2:0!12!0!Drinks", "s2:12!13!0!Hot", "s1:12!121!3!Juice"});
    tap("Drinks");
    EXPECT_EQ(productTexts(), QStringList({"Hot", "Juice"}));
    pressPrice("Hot");
    click(shop.get(), ui::kAddButton);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    pressPrice("Juice");
    EXPECT_EQ(shop->cart().lines(), QStringList{"121=Juice=1=3="});
}

} // namespace
} // namespace nuvo::test
