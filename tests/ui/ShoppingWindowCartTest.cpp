/*
 * Drives the shopping window's order tab through its row buttons, deletions, badge, notice and
 * quantity editing, and checks both the grid and the cart's lines. Each test starts from openShop
 * with the default catalogue, where product n costs n × 5, so 100, 101 and 102 cost 500, 505 and
 * 510. A cart line reads number=name=quantity=price=, and the tests compare those strings after
 * each action. Questions are answered in advance with dialogs.queueAnswer, so an answer must be
 * queued before any confirming button is clicked.
 */
#include "ShoppingWindowFixture.h"

#include "OrderDocument.h"

#include <QDir>
#include <QLabel>
#include <QTabBar>

#include <QPushButton>
using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, CartButtonsAndDeletions)
{
    // Tapping each product first shows its details, and the price press then adds it once, so the
    // order total is 500 + 505 + 510 = 1515, shown as 1,515.
    openShop();
    tap(u"مجموعة 1"_s);
    for (const QString& product : {u"مادة 100"_s, u"مادة 101"_s, u"مادة 102"_s}) {
        tap(product);
        pressPrice(product);
    }
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    auto* grid = shopChild<QAbstractItemView>(ui::kCartGrid);
    auto* total = shopChild<QLineEdit>(ui::kCartTotalEdit);
    // The grid is expected to hold one row more than the three cart lines here, and three rows for
    // two lines after the deletion below.
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(total->text(), u"1,515"_s);

    click(shop.get(), ui::kPlusButton);
    EXPECT_EQ(shop->cart().lines().first(), u"100=مادة 100=2=500="_s) << "no cell chosen: row 1";
    // Plus raised 100 from 1 to 2; these two minus presses leave it at 1, so minus does not take a
    // quantity below 1.
    click(shop.get(), ui::kMinusButton);
    click(shop.get(), ui::kMinusButton);
    EXPECT_EQ(shop->cart().lines().first(), u"100=مادة 100=1=500="_s);

    // Making cell (1, 2) current and clicking it points the delete button at the second line,
    // product 101.
    grid->setCurrentIndex(grid->model()->index(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 2)).center());
    // A refused question must leave all three lines; the accepted one that follows removes only
    // 101.
    dialogs.queueAnswer(false);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines().size(), 3) << "No changes nothing";
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines(),
              QStringList({u"100=مادة 100=1=500="_s, u"102=مادة 102=1=510="_s}));
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), u"2"_s);
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).first(), u"هل تريد حذف:"_s);

    // Deleting the whole order empties the grid and blanks both totals rather than showing zero.
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteOrderButton);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(total->text(), QString());
    EXPECT_EQ(shopChild<QLineEdit>(ui::kGeneralTotalEdit)->text(), QString());
}

TEST_F(ShoppingWindow, CartFeedbackBadgeNoticeAndEmptyCart)
{
    openShop();
    auto* tabs = shopChild<QTabWidget>(ui::kShopTabs);
    auto* emptyText = shopChild<QLabel>(ui::kEmptyCartText);
    auto* notice = shopChild<QLabel>(ui::kAddNotice);
    // The tab icon with no lines is kept as an image, so the badge can be compared pixel for pixel
    // while lines exist and after they are gone.
    const QImage plainIcon = tabs->tabIcon(1).pixmap(32).toImage();
    EXPECT_FALSE(emptyText->isHidden());
    EXPECT_EQ(emptyText->text(), u"الطلبية فارغة"_s);
    EXPECT_TRUE(notice->isHidden());

    // The quantity edit set to 2 applies to both additions, which is why the notice names the last
    // product with × 2.
    shopChild<QLineEdit>(ui::kQuantityEdit)->setText(u"2"_s);
    addProducts({u"مادة 100"_s, u"مادة 101"_s});
    // The tooltip counts lines, not units: two lines of quantity 2 give 2.
    EXPECT_EQ(tabs->tabToolTip(1), u"عدد الاسطر في الطلبية: 2"_s);
    EXPECT_NE(tabs->tabIcon(1).pixmap(32).toImage(), plainIcon) << "the badge is drawn";
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), u"تمت اضافة: مادة 101 × 2"_s);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "the notice does not block";
    EXPECT_TRUE(emptyText->isHidden());

    // The delete order button is on tab 1, so that tab is shown before the click.
    showTab(1);
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteOrderButton);
    EXPECT_TRUE(emptyText->isVisible());
    EXPECT_EQ(tabs->tabToolTip(1), QString());
    EXPECT_EQ(tabs->tabIcon(1).pixmap(32).toImage(), plainIcon);
    // Cleared so that the empty-order refusal is the only recorded message, and no .htms order
    // file may appear in the store folder.
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"الطلبية فارغة، لا يوجد ما يتم ارساله"_s});
    EXPECT_TRUE(QDir(storeFolder()).entryList({u"*.htms"_s}).isEmpty());
}

TEST_F(ShoppingWindow, QuantitiesBelowOneAreRefusedAndPhoneDigitsAreDigits)
{
    // Each case types a text into the quantity cell of the single line and confirms it with Enter;
    // refused texts keep the earlier quantity of 1 and raise one message, not an error, while
    // Arabic-Indic and Persian digits are read as 3 and 12.
    const struct {
        const char* typed;
        const char* quantity;
        bool refused;
    } cases[] = {
        {"0", "1", true},  {"-5", "1", true},   {"abc", "1", true},
        {"٣", "3", false}, {"۱۲", "12", false},
    };
    openShop();
    addProducts({u"مادة 100"_s});
    showTab(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.clear();
        typeIntoCell(0, Cart::Quantity, QString::fromUtf8(c.typed));
        pressEnterInCell(0, Cart::Quantity);
        EXPECT_EQ(grid()->model()->index(0, Cart::Quantity).data().toString(),
                  QString::fromUtf8(c.quantity));
        EXPECT_EQ(dialogs.messages(),
                  c.refused ? QStringList{u"الكمية يجب ان تكون رقما من 1 فما فوق. بقيت الكمية "
                                          u"السابقة."_s}
                            : QStringList());
        EXPECT_TRUE(dialogs.errors().isEmpty());
        // Back to one for the next case.
        typeIntoCell(0, Cart::Quantity, u"1"_s);
        pressEnterInCell(0, Cart::Quantity);
    }

    // Typed and sent at once: refused, and nothing goes out.
    typeIntoCell(0, Cart::Quantity, u"-5"_s);
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    // The send press is refused with one message: no file is written and the cart keeps quantity
    // 1.
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(QDir(storeFolder()).entryList({u"*.htms"_s}).isEmpty());
    EXPECT_EQ(shop->cart().lines(), QStringList{u"100=مادة 100=1=500="_s});

    // The quantity edit of the store tab reads them too.
    showTab(0);
    auto* quantity = shopChild<QLineEdit>(ui::kQuantityEdit);
    quantity->clear();
    // The Arabic-Indic four typed into the store tab's edit adds product 101 with quantity 4 at
    // 505.
    type(quantity, u"٤"_s);
    pressPrice(u"مادة 101"_s);
    EXPECT_EQ(shop->cart().lines().last(), u"101=مادة 101=4=505="_s);
}

// A quantity typed into the grid and not confirmed is taken before the button acts.
TEST_F(ShoppingWindow, ATypedQuantityIsTakenBeforeAnyCartAction)
{
    // For each button, 7 is typed into the first line's quantity and left unconfirmed; plus then
    // gives 8, minus gives 6, delete line removes that first line and delete order empties the
    // cart, which shows the typed value was taken first.
    const struct {
        const char* button;
        bool asks;
        QStringList lines;
    } cases[] = {
        {ui::kPlusButton, false, {u"100=مادة 100=8=500="_s, u"101=مادة 101=1=505="_s}},
        {ui::kMinusButton, false, {u"100=مادة 100=6=500="_s, u"101=مادة 101=1=505="_s}},
        {ui::kDeleteLineButton, true, {u"101=مادة 101=1=505="_s}},
        {ui::kDeleteOrderButton, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Each case reopens the shop so that it starts again from two lines of quantity 1.
        openShop();
        addProducts({u"مادة 100"_s, u"مادة 101"_s});
        showTab(1);
        typeIntoCell(0, Cart::Quantity, u"7"_s);
        // Only the two delete buttons ask, so only they get an answer queued.
        if (c.asks)
            dialogs.queueAnswer(true);
        click(shop.get(), c.button);
        settle();
        EXPECT_EQ(shop->cart().lines(), c.lines);
        EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u" | "_s).toStdString();
    }

    openShop();
    addProducts({u"مادة 100"_s, u"مادة 101"_s});
    showTab(1);
    typeIntoCell(0, Cart::Quantity, u"7"_s);
    dialogs.clear();
    // Sending with 7 still unconfirmed writes an order file named after the profile's phone, with
    // total 7 × 500 + 505 = 4005, shown as 4,005.
    click(shop.get(), ui::kSendOrderButton);
    settle();
    EXPECT_EQ(readFileBytes(storeFolder() + u"0999123456.htms"_s),
              orderFile({{u"100"_s, u"7"_s}, {u"101"_s, u"1"_s}}, u"4,005"_s));
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage(u"متجر النور"_s, u"4,005"_s)});
    // The two item lines sit among the last four log lines, each as name:quantity:price:line
    // total:number, for example 7 × 500 = 3500 for 100.
    EXPECT_EQ(state->logLines().mid(state->logLines().size() - 4, 2),
              QStringList({u"مادة 100:7:500:3500:100"_s, u"مادة 101:1:505:505:101"_s}));
    EXPECT_TRUE(dialogs.errors().isEmpty());

    // Closing the window takes the typed quantity too.
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    showTab(1);
    typeIntoCell(0, Cart::Quantity, u"4"_s);
    // Clicking the fourth tab closes the window; the single expected line shows that the send
    // above left the cart empty and that the typed 4 was kept.
    QTest::mouseClick(shopChild<QTabWidget>(ui::kShopTabs)->tabBar(), Qt::LeftButton, {},
                      shopChild<QTabWidget>(ui::kShopTabs)->tabBar()->tabRect(3).center());
    EXPECT_FALSE(shop->isVisible());
    EXPECT_EQ(shop->cart().lines(), QStringList{u"100=مادة 100=4=500="_s});
}

TEST_F(ShoppingWindow, RowButtonsActOnTheRowMadeCurrentWithTheArrowKeys)
{
    openShop();
    addProducts({u"مادة 100"_s, u"مادة 101"_s, u"مادة 102"_s});
    showTab(1);
    // Clicking row 0 and pressing Down twice makes row 2, product 102, current without clicking
    // it, and the buttons then act on that row.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(0, Cart::Name)).center());
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Down);
    click(shop.get(), ui::kPlusButton);
    EXPECT_EQ(shop->cart().lines(), QStringList({u"100=مادة 100=1=500="_s, u"101=مادة 101=1=505="_s,
                                                 u"102=مادة 102=2=510="_s}));
    EXPECT_EQ(grid()->currentIndex().row(), 2) << "the row stays current";
    EXPECT_TRUE(grid()->selectionModel()->isRowSelected(2)) << "and highlighted";

    // 102 goes to 3; after Up, 101 goes to 2, and the two minus presses bring it back to 1, not
    // below.
    click(shop.get(), ui::kPlusButton);
    QTest::keyClick(grid(), Qt::Key_Up);
    click(shop.get(), ui::kPlusButton);
    click(shop.get(), ui::kMinusButton);
    click(shop.get(), ui::kMinusButton);
    EXPECT_EQ(shop->cart().lines()[1], u"101=مادة 101=1=505="_s);
    EXPECT_EQ(shop->cart().lines()[2], u"102=مادة 102=3=510="_s);

    // The delete acts on the current row 1, product 101.
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines(),
              QStringList({u"100=مادة 100=1=500="_s, u"102=مادة 102=3=510="_s}));
}

// A price the store wrote as words is the store's to mend, not something the customer
// typed: the message names the product and does not ask to retype a number.
TEST_F(ShoppingWindow, AProductWithoutANumericPriceSaysSoInsteadOfAskingToRetype)
{
    // The third !-separated field is the price: words for one product and empty for the other.
    openShop({u"1"_s, u"s1:0!31!حسب الوزن!جبنة"_s, u"s1:0!32!!خبز"_s});
    // The all-products button lists both products without first opening a group.
    shopChild<QPushButton>(ui::kAllProductsButton)->click();
    for (const QString& product : {u"جبنة"_s, u"خبز"_s}) {
        SCOPED_TRACE(product.toStdString());
        dialogs.clear();
        pressPrice(product);
        EXPECT_TRUE(shop->cart().lines().isEmpty());
        // Messages and errors are joined because the test requires exactly one notice of either
        // kind, and that notice must name the product.
        const QStringList told = dialogs.messages() + dialogs.errors();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told[0].contains(product)) << told[0].toStdString();
        EXPECT_FALSE(told[0].contains(u"اكتب الرقم"_s)) << told[0].toStdString();
    }
}

} // namespace
} // namespace nuvo::test
