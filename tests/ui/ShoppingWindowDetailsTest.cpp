#include "ShoppingWindowFixture.h"

#include "ProductListModel.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace nuvo::test {
namespace {

TEST_F(ShoppingWindow, AfterReopeningTheDetailsShowWhatAddAdds)
{
    openShop();
    tap("مجموعة 1");
    tap("مادة 100");
    click(shop.get(), ui::kAddButton);
    click(shop.get(), ui::kBranchesButton);
    ASSERT_EQ(shop->cart().lines().size(), 1);
    shop->hide();
    click(form.get(), ui::kStartShoppingButton);
    EXPECT_FALSE(shopChild<QPushButton>(ui::kBranchesButton)->isHidden())
        << "the details start again on the picture, with the branches button";
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(), "--");
    EXPECT_EQ(shopChild<QTextEdit>(ui::kProductNote)->toPlainText(), "");
    click(shop.get(), ui::kAddButton);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    tap("مجموعة 1");
    tap("مادة 101");
    click(shop.get(), ui::kAddButton);
    EXPECT_EQ(shop->cart().lines(), QStringList{"101=مادة 101=1=505="});
}

TEST_F(ShoppingWindow, PictureRefreshBeforeAnyTapDoesNothingAndAFetchedPictureIsListedAtOnce)
{
    ASSERT_TRUE(tree.writeFile("nour/100.jpg", ServerTree::drawPicture(Qt::red, "100")));
    openShop();
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    tap("مجموعة 1");
    tap("مادة 100");
    const auto listedRed = [this] {
        const QIcon icon = productIndex("مادة 100").data(Qt::DecorationRole).value<QIcon>();
        const QColor c = icon.pixmap(QSize(70, 60)).toImage().pixelColor(35, 50);
        return c.red() > 200 && c.green() < 50 && c.blue() < 50;
    };
    EXPECT_FALSE(listedRed()) << "no picture on the device yet";
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(listedRed());
    EXPECT_TRUE(dialogs.shown().isEmpty());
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

    click(shop.get(), ui::kBranchesButton);
    auto* branches = shopChild<QListView>(ui::kBranchList);
    ASSERT_EQ(branches->model()->rowCount(), 2);
    EXPECT_EQ(branches->model()->index(0, 0).data().toString(), "فرع المدينة");
    EXPECT_EQ(branches->model()->index(1, 0).data(ProductListModel::PriceRole).toString(), "520");

    EXPECT_TRUE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(filePath("nour/100.jpg")));
    EXPECT_FALSE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());
    QFile::remove(storeFolder() + "100.jpg");
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(filePath("nour/100.jpg")));
    EXPECT_TRUE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());

    auto* tiles = shopChild<QListWidget>(ui::kSlideList);
    EXPECT_EQ(tiles->count(), 0) << "no slide on the device yet";
    QTest::mouseClick(shopChild<QToolButton>(ui::kFetchSlidesButton), Qt::LeftButton);
    QStringList shown;
    for (int i = 0; i < tiles->count(); ++i)
        shown << tiles->item(i)->data(Qt::UserRole).toString();
    EXPECT_EQ(shown, QStringList({"slide1.jpg", "slide2.jpg", "slide5.jpg"}));

    QFile::remove(storeFolder() + "slide2.jpg");
    QFile::remove(storeFolder() + "slide5.jpg");
    QTest::mouseClick(shopChild<QToolButton>(ui::kFetchSlidesButton), Qt::LeftButton);
    EXPECT_EQ(tiles->count(), 1);
    EXPECT_EQ(QDir(filePath("nour")).entryList({"slide*"}), QStringList{"slide1.jpg"});
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A slide fills its page however the window is resized after it was shown.
    showTab(3);
    shop->resize(shop->width(), shop->height() + 120);
    settle();
    EXPECT_EQ(tiles->iconSize(), tiles->viewport()->size());
}

} // namespace
} // namespace nuvo::test
