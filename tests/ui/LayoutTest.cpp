/*
 * Checks where list entries and grid columns land on screen in the right-to-left program, with the
 * main, shopping and services windows running over a test FTP server. The Layout fixture publishes
 * a store, a two-product catalogue and a statement into the server tree. It then starts the main
 * window, updates the directory and picks the category. Tests pick the store, open the other
 * windows, and render single list entries. Each render is reduced to horizontal Spans of dark ink
 * or saturated colour, which are compared with fractions of the entry's width. Grids are checked
 * by column position and width, and a last test fills in 200-character names and checks that each
 * window keeps its fixed width on every tab.
 */
#include "MainWindowFixture.h"

#include "ServerTree.h"
#include "ServicesWindow.h"
#include "ShoppingWindow.h"
#include "StoreExchange.h"

#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Horizontal extent of the pixels of one kind in a rendered entry; empty when none.
struct Span {
    // left starts at INT_MAX and right at -1, so the first matching pixel sets both through qMin
    // and qMax; right stays negative only when no pixel matched.
    int left = INT_MAX;
    int right = -1;
    bool empty() const { return right < 0; }
};

// Dark, nearly grey pixels count as text: HSV value below 110 and saturation below 80, so light
// anti-aliased edges and the white background do not count.
bool isInk(QColor c)
{
    return c.value() < 110 && c.hsvSaturation() < 80;
}
// Strongly saturated, not dark pixels count as picture colour, such as the blue the fixture draws;
// grey text and white background fail both thresholds.
bool isColour(QColor c)
{
    return c.hsvSaturation() > 150 && c.value() > 120;
}

// Scans columns from up to to-1, clamped to the image, over its full height, and widens the span
// to each column holding a pixel of the kind; for example from -5 to 10 on an 8-pixel-wide image
// scans x 0 to 7. If nothing remains after clamping, the span is empty.
Span span(const QImage& image, int from, int to, bool (*kind)(QColor))
{
    Span s;
    for (int x = qMax(0, from); x < qMin(image.width(), to); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (kind(image.pixelColor(x, y))) {
                s.left = qMin(s.left, x);
                s.right = qMax(s.right, x);
            }
    return s;
}

// The windows in the right-to-left program, over a server with store "nour" in
// category 16406: one product with a blue picture of its own, one without, and a
// statement.
class Layout : public MainWindowFixture {
protected:
    // The base fixture points transfers at a closed port; replacing the account sends them to this
    // running server.
    Layout()
        : tree(server.publicHtml())
    {
        platform.account = server.account();
    }

    // The names default to the store and first product of the other tests; the width test passes
    // one long name for both.
    void open(const QString& storeName = QStringLiteral("متجر النور"),
              const QString& productName = QStringLiteral("رز"))
    {
        KeyedRecord store = ServerTree::store(u"701"_s, storeName, u"16406"_s, u"nour"_s);
        store.append({u"2_6"_s, QString(21, u'0') + u"nv00pw100"_s + u"OWNER-x.y"_s});
        ASSERT_TRUE(tree.writeDirectory({ServerTree::category(u"16406"_s, u"المتاجر"_s), store}));
        QStringList catalogue{u"1"_s};
        // The product name argument goes only into the first of the two catalogue lines, so the
        // long-name test sees it in the first product entry.
        catalogue << u"s1:0!100!500!"_s + productName << u"s1:0!101!75!عدس"_s;
        ASSERT_TRUE(
            tree.writeCatalogue(u"nour"_s, u"701"_s, catalogue,
                                {{u"100.jpg"_s, ServerTree::drawPicture(Qt::blue, QString())}}));
        ASSERT_TRUE(tree.writeBranches(u"nour"_s, u"701"_s, {}));
        // The statement is stored under 1234, the code the grid test types to open it, and its
        // 1500 shows up in the statement grid.
        ASSERT_TRUE(tree.writeFile(u"nour/1234.html"_s, "1500=0=فاتورة=2026-01-02="));
        // The store's own picture in the directory list.
        writeFile(u"701.jpg"_s, ServerTree::drawPicture(Qt::blue, QString()));
        // A profile with only a name and a mobile; the other fields keep their placeholders.
        writeFile(kProfileFile, "Ali\r\n0999");
        start();
        // start() must run first, because the exchange and both windows take references to the
        // state, store server and outbox it creates.
        exchange = std::make_unique<StoreExchange>(platform, *state, *storeServer);
        services = std::make_unique<nuvo::ServicesWindow>(platform, *state, *exchange);
        shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
        // Replaces the counting navigation set by start() so that the start-shopping button opens
        // the real shopping window.
        mainWindow->setNavigation(
            {[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        // The update downloads the directory from the server; picking the category then lists its
        // stores, which pickStoreAndShop picks from.
        click(ui::kUpdateDirectoryButton);
        pickEntry(u"المتاجر"_s);
    }
    void pickStoreAndShop(const QString& storeName = QStringLiteral("متجر النور"))
    {
        pickEntry(storeName);
        click(ui::kUpdateProductsButton);
        click(ui::kStartShoppingButton);
        ASSERT_TRUE(shop->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shop.get()));
    }

    // The entry as the list draws it, nothing selected.
    static QImage render(QListView* list, int row)
    {
        // Clearing the selection keeps a highlight from counting as colour or hiding ink, and
        // scrollTo brings the entry into the viewport so the grab holds its pixels.
        list->selectionModel()->clear();
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        return list->viewport()->grab(list->visualRect(index)).toImage();
    }

    FtpServer server;
    ServerTree tree;
    std::unique_ptr<StoreExchange> exchange;
    std::unique_ptr<nuvo::ServicesWindow> services;
    std::unique_ptr<nuvo::ShoppingWindow> shop;
};

TEST_F(Layout, ListEntriesShowThePictureAtTheLeftAndTheTextAtTheRight)
{
    open();
    // The store entry is rendered now, before picking the store changes what the directory list
    // holds.
    const QImage store = render(child<QListView>(ui::kDirectoryList), 0);
    pickStoreAndShop();

    // A product entry: picture at the left, name against the price button at the right.
    shop->findChild<QPushButton*>(QString::fromLatin1(ui::kAllProductsButton))->click();
    auto* products = shop->findChild<QListView*>(QString::fromLatin1(ui::kProductList));
    ASSERT_EQ(products->model()->rowCount(), 2);
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        const QImage entry = render(products, row);
        const int w = entry.width();
        // The picture may be anywhere, the name is sought between a quarter of the width and 80
        // pixels from the right, and the price in the last 80; for w = 360 the name is sought from
        // 90 to 279 and the price from 280 to 359.
        const Span picture = span(entry, 0, w, isColour);
        const Span name = span(entry, w / 4, w - 80, isInk);
        const Span price = span(entry, w - 80, w, isInk);
        if (row == 0) {
            ASSERT_FALSE(picture.empty()) << "its own blue picture";
            // Row 0 is the product with the blue picture, which must lie inside the left quarter.
            EXPECT_LT(picture.right, w / 4);
        } else {
            EXPECT_TRUE(picture.empty()) << "no shop picture for a product without one";
            // With no colour found, any pixel darker than value 200 in the left quarter counts as
            // the placeholder.
            EXPECT_FALSE(span(entry, 0, w / 4, [](QColor c) { return c.value() < 200; }).empty())
                << "a neutral picture in its place";
        }
        ASSERT_FALSE(name.empty());
        // The name must start past the middle and end within 30 pixels of the price region, so it
        // stands against the button.
        EXPECT_GT(name.left, w / 2);
        EXPECT_GT(name.right, w - 80 - 30);
        EXPECT_FALSE(price.empty()) << "the price at the right";
    }
    // A press at the right of the entry is a press on its price button.
    const QRect first = products->visualRect(products->model()->index(0, 0));
    // The first press selects the entry; the second, 35 pixels in from the right edge, falls in
    // the price region and puts one of the product into the cart.
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {},
                      QPoint(first.right() - 35, first.center().y()));
    EXPECT_EQ(shop->cart().lines(), QStringList{u"100=رز=1=500="_s});

    // The directory's store and the services window's two lists.
    services->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(services.get()));
    // Signing in as the owner is what shows the reports list that is checked next.
    services->findChild<QLineEdit*>(QString::fromLatin1(ui::kCodeField))->setText(u"nvOWNER"_s);
    QTest::mouseClick(
        services->findChild<QPushButton*>(QString::fromLatin1(ui::kOwnerSignInButton)),
        Qt::LeftButton);
    auto* reports = services->findChild<QListView*>(QString::fromLatin1(ui::kReportsList));
    ASSERT_TRUE(reports->isVisible());
    const QImage report = render(reports, 1);
    auto* tools = services->findChild<QListView*>(QString::fromLatin1(ui::kWebToolsList));
    services->findChild<QTabWidget*>(QString::fromLatin1(ui::kServicesTabs))
        ->setCurrentWidget(tools->parentWidget());
    // Lets the tab switch lay out the web tools list before its entry is grabbed.
    QApplication::processEvents();
    const struct {
        const char* list;
        QImage entry;
    } cases[] = {{"directory", store}, {"reports", report}, {"web tools", render(tools, 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const int w = c.entry.width();
        // A width over 300 keeps the quarter and half thresholds far enough apart to tell left
        // from right.
        ASSERT_GT(w, 300);
        const Span picture = span(c.entry, 0, w, isColour);
        const Span text = span(c.entry, w / 4, w, isInk);
        ASSERT_FALSE(picture.empty());
        ASSERT_FALSE(text.empty());
        EXPECT_LT(picture.right, w / 4) << "the picture at the left";
        EXPECT_GT(text.left, w / 2) << "a short text keeps to the right";
        // Short text must end within 25 pixels of the right edge.
        EXPECT_GT(text.right, w - 25) << "aligned to the right edge";
    }
}

TEST_F(Layout, GridColumnsStandFromTheLeftInTheirOrderAndWidths)
{
    open();
    pickStoreAndShop();
    shop->findChild<QPushButton*>(QString::fromLatin1(ui::kAllProductsButton))->click();
    auto* products = shop->findChild<QListView*>(QString::fromLatin1(ui::kProductList));
    const QRect first = products->visualRect(products->model()->index(0, 0));
    // The same two presses as the first test put one line into the cart, so the grid has a row 0.
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {},
                      QPoint(first.right() - 35, first.center().y()));
    // The cart grid is checked after switching the shopping tabs to their second page.
    shop->findChild<QTabWidget*>(QString::fromLatin1(ui::kShopTabs))->setCurrentIndex(1);
    auto* cart = shop->findChild<QTableView*>(QString::fromLatin1(ui::kCartGrid));

    services->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(services.get()));
    services->findChild<QLineEdit*>(QString::fromLatin1(ui::kCodeField))->setText(u"1234"_s);
    QTest::mouseClick(services->findChild<QPushButton*>(QString::fromLatin1(ui::kStatementButton)),
                      Qt::LeftButton);
    auto* statement = services->findChild<QTableWidget*>(QString::fromLatin1(ui::kStatementGrid));

    const struct {
        const char* grid;
        QTableView* view;
        QList<int> widths;
    } cases[] = {
        {"cart", cart, {25, 190, 32, 50, 60, 2, 30}},
        {"statement", statement, {5, 60, 60, 140, 80}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        // Lets pending layout settle before the geometry of each grid is read.
        QApplication::processEvents();
        int x = 0;
        for (int col = 0; col < c.widths.size(); ++col) {
            EXPECT_EQ(c.view->columnViewportPosition(col), x) << "column " << col;
            EXPECT_EQ(c.view->columnWidth(col), c.widths[col]) << "column " << col;
            x += c.widths[col];
        }
    }
    // The fifth cart column ends at 25 + 190 + 32 + 50 + 60 = 357, which must fit inside the
    // viewport's width.
    EXPECT_LE(cart->columnViewportPosition(4) + 60, cart->viewport()->width())
        << "the amount is in view";
    EXPECT_EQ(cart->model()->index(0, 1).data().toString(), u"رز"_s);
    EXPECT_EQ(statement->item(1, 1)->text(), u"1500"_s);
}

TEST_F(Layout, NoWindowGrowsPastItsWidthForLongNames)
{
    // Repeats the phrase until it passes 200 characters, then cuts it to exactly 200 for the store
    // and product names.
    QString longName;
    while (longName.size() < 200)
        longName += QStringLiteral("متجرالمواد_الغذائية_والمنزلية ");
    longName.truncate(200);
    open(longName, longName);
    pickStoreAndShop(longName);
    services->show();
    const struct {
        const char* window;
        QWidget* widget;
        const char* tabs;
        int width;
    } windows[] = {{"main", mainWindow.get(), ui::kMainTabs, 370},
                   {"shopping", shop.get(), ui::kShopTabs, 370},
                   {"services", services.get(), ui::kServicesTabs, 378}};
    shop->findChild<QPushButton*>(QString::fromLatin1(ui::kAllProductsButton))->click();
    auto* products = shop->findChild<QListView*>(QString::fromLatin1(ui::kProductList));
    // Selects the first product, whose name is the long one, before the tabs are walked.
    QTest::mouseClick(products->viewport(), Qt::LeftButton, {},
                      products->visualRect(products->model()->index(0, 0)).center());
    for (const auto& w : windows) {
        auto* tabs = w.widget->findChild<QTabWidget*>(QString::fromLatin1(w.tabs));
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            // Both the actual width and the minimum size hint must stay within the fixed width on
            // every tab, so long text neither widens the window nor asks to.
            EXPECT_EQ(w.widget->width(), w.width) << w.window << " tab " << i;
            EXPECT_LE(w.widget->minimumSizeHint().width(), w.width) << w.window << " tab " << i;
        }
    }
}

} // namespace
} // namespace nuvo::test
