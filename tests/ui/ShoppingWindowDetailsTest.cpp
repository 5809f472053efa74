/*
 * Checks the shopping window's details tab: what the add button adds after the window is reopened,
 * how the picture refresh button fetches a product picture from the server tree into the store
 * folder, the branch list read from the branches file, and the slide tiles fetched on demand. Each
 * test writes its server files into tree before openShop, and pictures and slides reach the device
 * only when their buttons are pressed.
 */
#include "ShoppingWindowFixture.h"

#include "ProductListModel.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, AfterReopeningTheDetailsShowWhatAddAdds)
{
    openShop();
    tap(u"مجموعة 1"_s);
    tap(u"مادة 100"_s);
    // 100 is added once, and the branches button is then pressed so that the details are left on
    // the branch list when the window is hidden.
    click(shop.get(), ui::kAddButton);
    click(shop.get(), ui::kBranchesButton);
    ASSERT_EQ(shop->cart().lines().size(), 1);
    shop->hide();
    // Reopening through the main window must reset the details, so add with nothing tapped adds
    // nothing, and only a fresh tap on 101 lets add add it.
    click(mainWindow.get(), ui::kStartShoppingButton);
    EXPECT_FALSE(shopChild<QPushButton>(ui::kBranchesButton)->isHidden())
        << "the details start again on the picture, with the branches button";
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(), u"--"_s);
    EXPECT_EQ(shopChild<QTextEdit>(ui::kProductNote)->toPlainText(), QString());
    click(shop.get(), ui::kAddButton);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    tap(u"مجموعة 1"_s);
    tap(u"مادة 101"_s);
    click(shop.get(), ui::kAddButton);
    EXPECT_EQ(shop->cart().lines(), QStringList{u"101=مادة 101=1=505="_s});
}

TEST_F(ShoppingWindow, PictureRefreshBeforeAnyTapDoesNothingAndAFetchedPictureIsListedAtOnce)
{
    ASSERT_TRUE(tree.writeFile(u"nour/100.jpg"_s, ServerTree::drawPicture(Qt::red, u"100"_s)));
    openShop();
    // Refresh before any product is tapped has no product to fetch for and must show no dialog.
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    tap(u"مجموعة 1"_s);
    tap(u"مادة 100"_s);
    const auto listedRed = [this] {
        const QIcon icon = productIndex(u"مادة 100"_s).data(Qt::DecorationRole).value<QIcon>();
        // The pixel at (35, 50) of a 70 × 60 icon is tested for strong red, the colour the server
        // picture is drawn in.
        const QColor c = icon.pixmap(QSize(70, 60)).toImage().pixelColor(35, 50);
        return c.red() > 200 && c.green() < 50 && c.blue() < 50;
    };
    EXPECT_FALSE(listedRed()) << "no picture on the device yet";
    // One refresh both fetches the picture and redraws the list entry's icon, without a second
    // tap.
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(listedRed());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ShoppingWindow, BranchesPictureRefreshAndSlides)
{
    // Branch lines are number:price:name after a header line; only the two lines for product 100
    // are listed, so the list holds 2 rows, with 520 as the second price.
    ASSERT_TRUE(tree.writeBranches(
        u"nour"_s, u"701"_s,
        {u"header"_s, u"100:510:فرع المدينة"_s, u"101:9:other"_s, u"100:520:فرع الريف"_s}));
    // Slides 1, 2 and 5 exist on the server with gaps between them, and all three are expected as
    // tiles.
    for (int n : {1, 2, 5})
        ASSERT_TRUE(tree.writeFile(QStringLiteral("nour/slide%1.jpg").arg(n),
                                   ServerTree::drawPicture(Qt::blue, QString::number(n))));
    ASSERT_TRUE(tree.writeFile(u"nour/100.jpg"_s, ServerTree::drawPicture(Qt::red, u"100"_s)));
    openShop();
    tap(u"مجموعة 1"_s);
    tap(u"مادة 100"_s);

    click(shop.get(), ui::kBranchesButton);
    auto* branches = shopChild<QListView>(ui::kBranchList);
    ASSERT_EQ(branches->model()->rowCount(), 2);
    EXPECT_EQ(branches->model()->index(0, 0).data().toString(), u"فرع المدينة"_s);
    EXPECT_EQ(branches->model()->index(1, 0).data(ProductListModel::PriceRole).toString(),
              u"520"_s);

    EXPECT_TRUE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(filePath(u"nour/100.jpg"_s)));
    EXPECT_FALSE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());
    // With the local picture removed, another refresh is expected to leave it absent and to clear
    // the shown picture.
    QFile::remove(storeFolder() + u"100.jpg"_s);
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(filePath(u"nour/100.jpg"_s)));
    EXPECT_TRUE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());

    auto* tiles = shopChild<QListWidget>(ui::kSlideList);
    EXPECT_EQ(tiles->count(), 0) << "no slide on the device yet";
    QTest::mouseClick(shopChild<QToolButton>(ui::kFetchSlidesButton), Qt::LeftButton);
    QStringList shown;
    for (int i = 0; i < tiles->count(); ++i)
        shown << tiles->item(i)->data(Qt::UserRole).toString();
    EXPECT_EQ(shown, QStringList({u"slide1.jpg"_s, u"slide2.jpg"_s, u"slide5.jpg"_s}));

    // Removing two slides locally and fetching again is expected to leave one tile and only
    // slide1.jpg in the folder.
    QFile::remove(storeFolder() + u"slide2.jpg"_s);
    QFile::remove(storeFolder() + u"slide5.jpg"_s);
    QTest::mouseClick(shopChild<QToolButton>(ui::kFetchSlidesButton), Qt::LeftButton);
    EXPECT_EQ(tiles->count(), 1);
    EXPECT_EQ(QDir(filePath(u"nour"_s)).entryList({u"slide*"_s}), QStringList{u"slide1.jpg"_s});
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A slide fills its page however the window is resized after it was shown.
    showTab(3);
    shop->resize(shop->width(), shop->height() + 120);
    settle();
    EXPECT_EQ(tiles->iconSize(), tiles->viewport()->size());
}

} // namespace
} // namespace nuvo::test
