#include "ShoppingWindowFixture.h"

#include "OrderDocument.h"

#include <QDir>
#include <QLabel>
#include <QTabBar>

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, CartButtonsAndDeletions)
{
    openShop();
    tap("مجموعة 1");
    for (const char* product : {"مادة 100", "مادة 101", "مادة 102"}) {
        tap(product);
        pressPrice(product);
    }
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    auto* grid = shopChild<QAbstractItemView>(ui::kCartGrid);
    auto* total = shopChild<QLineEdit>(ui::kCartTotalEdit);
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(total->text(), "1,515");

    click(shop.get(), ui::kPlusButton);
    EXPECT_EQ(shop->cart().lines().first(), "100=مادة 100=2=500=") << "no cell chosen: row 1";
    click(shop.get(), ui::kMinusButton);
    click(shop.get(), ui::kMinusButton);
    EXPECT_EQ(shop->cart().lines().first(), "100=مادة 100=1=500=");

    grid->setCurrentIndex(grid->model()->index(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 2)).center());
    dialogs.queueAnswer(false);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines().size(), 3) << "No changes nothing";
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines(), QStringList({"100=مادة 100=1=500=", "102=مادة 102=1=510="}));
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "2");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).first(), "هل تريد حذف:");

    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteOrderButton);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(total->text(), "");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kGeneralTotalEdit)->text(), "");
}

TEST_F(ShoppingWindow, CartFeedbackBadgeNoticeAndEmptyCart)
{
    openShop();
    auto* tabs = shopChild<QTabWidget>(ui::kShopTabs);
    auto* emptyText = shopChild<QLabel>(ui::kEmptyCartText);
    auto* notice = shopChild<QLabel>(ui::kAddNotice);
    const QImage plainIcon = tabs->tabIcon(1).pixmap(32).toImage();
    EXPECT_FALSE(emptyText->isHidden());
    EXPECT_EQ(emptyText->text(), "الطلبية فارغة");
    EXPECT_TRUE(notice->isHidden());

    shopChild<QLineEdit>(ui::kQuantityEdit)->setText("2");
    addProducts({"مادة 100", "مادة 101"});
    EXPECT_EQ(tabs->tabToolTip(1), "عدد الاسطر في الطلبية: 2");
    EXPECT_NE(tabs->tabIcon(1).pixmap(32).toImage(), plainIcon) << "the badge is drawn";
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), "تمت اضافة: مادة 101 × 2");
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "the notice does not block";
    EXPECT_TRUE(emptyText->isHidden());

    showTab(1);
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteOrderButton);
    EXPECT_TRUE(emptyText->isVisible());
    EXPECT_EQ(tabs->tabToolTip(1), "");
    EXPECT_EQ(tabs->tabIcon(1).pixmap(32).toImage(), plainIcon);
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلبية فارغة، لا يوجد ما يتم ارساله"});
    EXPECT_TRUE(QDir(storeFolder()).entryList({"*.htms"}).isEmpty());
}

TEST_F(ShoppingWindow, QuantitiesBelowOneAreRefusedAndPhoneDigitsAreDigits)
{
    const struct {
        const char* typed;
        const char* quantity;
        bool refused;
    } cases[] = {
        {"0", "1", true},  {"-5", "1", true},   {"abc", "1", true},
        {"٣", "3", false}, {"۱۲", "12", false},
    };
    openShop();
    addProducts({"مادة 100"});
    showTab(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.clear();
        typeIntoCell(0, Cart::Quantity, c.typed);
        pressEnterInCell(0, Cart::Quantity);
        EXPECT_EQ(grid()->model()->index(0, Cart::Quantity).data().toString(), c.quantity);
        EXPECT_EQ(dialogs.messages(),
                  c.refused ? QStringList{"الكمية يجب ان تكون رقما من 1 فما فوق. بقيت الكمية "
                                          "السابقة."}
                            : QStringList());
        EXPECT_TRUE(dialogs.errors().isEmpty());
        // Back to one for the next case.
        typeIntoCell(0, Cart::Quantity, "1");
        pressEnterInCell(0, Cart::Quantity);
    }

    // Typed and sent at once: refused, and nothing goes out.
    typeIntoCell(0, Cart::Quantity, "-5");
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(QDir(storeFolder()).entryList({"*.htms"}).isEmpty());
    EXPECT_EQ(shop->cart().lines(), QStringList{"100=مادة 100=1=500="});

    // The quantity edit of the store tab reads them too.
    showTab(0);
    auto* quantity = shopChild<QLineEdit>(ui::kQuantityEdit);
    quantity->clear();
    type(quantity, "٤");
    pressPrice("مادة 101");
    EXPECT_EQ(shop->cart().lines().last(), "101=مادة 101=4=505=");
}

// A quantity typed into the grid and not confirmed is taken before the button acts.
TEST_F(ShoppingWindow, ATypedQuantityIsTakenBeforeAnyCartAction)
{
    const struct {
        const char* button;
        bool asks;
        QStringList lines;
    } cases[] = {
        {ui::kPlusButton, false, {"100=مادة 100=8=500=", "101=مادة 101=1=505="}},
        {ui::kMinusButton, false, {"100=مادة 100=6=500=", "101=مادة 101=1=505="}},
        {ui::kDeleteLineButton, true, {"101=مادة 101=1=505="}},
        {ui::kDeleteOrderButton, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        openShop();
        addProducts({"مادة 100", "مادة 101"});
        showTab(1);
        typeIntoCell(0, Cart::Quantity, "7");
        if (c.asks)
            dialogs.queueAnswer(true);
        click(shop.get(), c.button);
        settle();
        EXPECT_EQ(shop->cart().lines(), c.lines);
        EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(" | ").toStdString();
    }

    openShop();
    addProducts({"مادة 100", "مادة 101"});
    showTab(1);
    typeIntoCell(0, Cart::Quantity, "7");
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    settle();
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"),
              orderFile({{"100", "7"}, {"101", "1"}}, "4,005"));
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage("متجر النور", "4,005")});
    EXPECT_EQ(state->logLines().mid(state->logLines().size() - 4, 2),
              QStringList({"مادة 100:7:500:3500:100", "مادة 101:1:505:505:101"}));
    EXPECT_TRUE(dialogs.errors().isEmpty());

    // Closing the window takes the typed quantity too.
    tap("مادة 100");
    pressPrice("مادة 100");
    showTab(1);
    typeIntoCell(0, Cart::Quantity, "4");
    QTest::mouseClick(shopChild<QTabWidget>(ui::kShopTabs)->tabBar(), Qt::LeftButton, {},
                      shopChild<QTabWidget>(ui::kShopTabs)->tabBar()->tabRect(3).center());
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(shop->cart().lines(), QStringList{"100=مادة 100=4=500="});
}

TEST_F(ShoppingWindow, RowButtonsActOnTheRowMadeCurrentWithTheArrowKeys)
{
    openShop();
    addProducts({"مادة 100", "مادة 101", "مادة 102"});
    showTab(1);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(0, Cart::Name)).center());
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Down);
    click(shop.get(), ui::kPlusButton);
    EXPECT_EQ(shop->cart().lines(),
              QStringList({"100=مادة 100=1=500=", "101=مادة 101=1=505=", "102=مادة 102=2=510="}));
    EXPECT_EQ(grid()->currentIndex().row(), 2) << "the row stays current";
    EXPECT_TRUE(grid()->selectionModel()->isRowSelected(2)) << "and highlighted";

    click(shop.get(), ui::kPlusButton);
    QTest::keyClick(grid(), Qt::Key_Up);
    click(shop.get(), ui::kPlusButton);
    click(shop.get(), ui::kMinusButton);
    click(shop.get(), ui::kMinusButton);
    EXPECT_EQ(shop->cart().lines()[1], "101=مادة 101=1=505=");
    EXPECT_EQ(shop->cart().lines()[2], "102=مادة 102=3=510=");

    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines(), QStringList({"100=مادة 100=1=500=", "102=مادة 102=3=510="}));
}

} // namespace
} // namespace nuvo::test
