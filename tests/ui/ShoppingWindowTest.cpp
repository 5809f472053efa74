/*
 * Defines the ShoppingWindow fixture and the tests of listing, cart editing, sending, pictures and
 * slides built on it; OrderOutboxWindow extends it for orders kept while the server cannot be
 * reached. The fixture drives the main window and the shopping window with mouse and key events
 * against a test server that publishes the store nour. openShop() must run first: it writes the
 * catalogue and profile, creates the shopping window and wires the main window's navigation to it,
 * so every other helper finds its widgets through shop. The helpers find list rows and grid cells
 * by text or model index and click inside their visual rectangles, so what they reach follows the
 * delegate's layout. Tests switch servers by reassigning platform.account and read outcomes from
 * the recorded dialogs, the store's server folder (storeFolder()), the working directory
 * (filePath()), the cart lines and the log.
 */
#include "StorePickedFixture.h"

#include "Devices.h"
#include "OrderDocument.h"
#include "ProductDelegate.h"
#include "ProductListModel.h"
#include "ServerTree.h"
#include "ShoppingWindow.h"
#include "Texts.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <csignal>

#include <sys/resource.h>

namespace nuvo::test {
namespace {

// A customer in front of the main window and the shopping window, with a real
// server that publishes one store, "nour", in category 16406.
class ShoppingWindow : public StorePickedFixture {
protected:
    // Points the platform's text-message sender at the recording one, so the text-message button's
    // sends are captured.
    ShoppingWindow() { platform.sms = &sms; }

    // Builds a keyed catalogue of groups numbered from 900 upward. Group g holds products numbered
    // 100 × (g + 1) + p, each priced at five times its number. keyedCatalogue(2, 3) gives groups
    // 900 and 901 with products 100–102 and 200–202, so product 201 costs 1005.
    static QStringList keyedCatalogue(int groups, int productsPerGroup)
    {
        // The leading "0" line precedes the keyed records; the compact catalogues passed to
        // openShop in the tests begin with "1" instead.
        QStringList lines{"0"};
        for (int g = 0; g < groups; ++g) {
            // A group record: "1_1" is its number, "1_2" its name, "1_4" its parent ("0" at the
            // top level), and "1_5" is "s2" where products carry "s1".
            lines << ServerTree::keyedLines({{{"1_1", QString::number(900 + g)},
                                              {"1_2", "مجموعة " + QString::number(g + 1)},
                                              {"1_3", "0"},
                                              {"1_4", "0"},
                                              {"1_5", "s2"},
                                              {"1_6", ""},
                                              {"1_7", ""}}});
            for (int p = 0; p < productsPerGroup; ++p) {
                const int n = 100 * (g + 1) + p;
                // A product record: "1_3" is its price, "1_4" its group's number, and "1_6" the
                // note the details tab shows.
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
        // The catalogue is rewritten on each call, so a test that calls openShop again in a loop
        // starts each case from the catalogue it passes.
        ASSERT_TRUE(tree.writeCatalogue("nour", "701", catalogue));
        // Branches are written only when the server folder has none, so a test that wrote its own
        // branch list before openShop keeps it.
        if (!QFile::exists(storeFolder() + "701br.jsn")) {
            ASSERT_TRUE(tree.writeBranches("nour", "701", {"branches"}));
        }
        // The profile's first line is the customer's name and the second the mobile. The mobile
        // names the order file, 0999123456.htms.
        writeFile(kProfileFile, "Ali\r\n0999123456");
        start();
        // The window must exist before the navigation is set: the start-shopping click below calls
        // the first navigation function, which opens shop for the current store. The other two
        // functions do nothing here.
        shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
        form->setNavigation(
            {[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
        showAndPickStore();
        // Products are fetched from the server before shopping starts. With no fetched catalogue,
        // the start button asks for an update instead.
        click(ui::kUpdateProductsButton);
        click(ui::kStartShoppingButton);
        ASSERT_TRUE(shop->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shop.get()));
    }

    // Finds a child by object name. A miss is recorded as a non-fatal failure and returns null, so
    // it is the caller's next use that stops the test.
    template <typename T> T* shopChild(const char* name) const
    {
        T* w = shop->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << "no control named " << name;
        return w;
    }
    QListView* products() const { return shopChild<QListView>(ui::kProductList); }
    // Reads column 0 of each row of the list's model as it stands, after any search filter or
    // level change.
    QStringList productTexts() const
    {
        QStringList out;
        for (int r = 0; r < products()->model()->rowCount(); ++r)
            out << products()->model()->index(r, 0).data().toString();
        return out;
    }
    QModelIndex productIndex(const QString& text) const
    {
        // An absent text gives -1, which fails the check and yields an invalid index.
        const int row = int(productTexts().indexOf(text));
        EXPECT_GE(row, 0) << text.toStdString() << " is not listed";
        return products()->model()->index(row, 0);
    }
    // A tap on the entry, or a press on its price button.
    void tap(const QString& text)
    {
        // scrollTo comes first so that visualRect lies inside the viewport. The click lands 120
        // pixels from the row's left edge at mid height, on the row rather than its price button.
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
        // Clicks the center of the rectangle the delegate gives the price button within the row,
        // so the press follows the delegate's own layout.
        QTest::mouseClick(products()->viewport(), Qt::LeftButton, {},
                          ProductDelegate::buttonRect(products()->visualRect(index)).center());
    }
    QString shopTab() const
    {
        return shopChild<QTabWidget>(ui::kShopTabs)->currentWidget()->objectName();
    }

    QTableView* grid() const { return shopChild<QTableView>(ui::kCartGrid); }
    void showTab(int index) { shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(index); }
    // Taps the first group, then presses each named product's price button, adding each with the
    // quantity edit's current value.
    void addProducts(const QStringList& names)
    {
        tap("مجموعة 1");
        for (const QString& name : names)
            pressPrice(name);
    }
    // A double-click as the window system delivers it: press, release, press, the
    // double-click event, release.
    static void doubleClick(QWidget* viewport, QPoint at)
    {
        // The first click gives the press and release that come before the double-click; the
        // closing release follows the double-click event.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }
    // Typed key by key, Arabic-Indic and Persian digits as a phone's keyboard sends them.
    static void type(QWidget* widget, const QString& text)
    {
        // Each character goes as Key_unknown with the character as its text, so an editor reads
        // the digit from the event's text rather than from a key code.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Double-clicks a grid cell and types into its editor, leaving the editor open.
    void typeIntoCell(int row, int column, const QString& text)
    {
        // The column is one of Cart's columns, such as Cart::Quantity.
        const QModelIndex index = grid()->model()->index(row, column);
        doubleClick(grid()->viewport(), grid()->visualRect(index).center());
        // The double-click must have opened a line-edit editor on the cell. Without one, the
        // assertion ends this helper and marks the test failed.
        auto* editor = qobject_cast<QLineEdit*>(grid()->indexWidget(index));
        ASSERT_NE(editor, nullptr) << "no editor open on the cell";
        type(editor, text);
    }
    // Lets queued work run: an editor's commit after Enter and what follows from it.
    static void settle()
    {
        // Three rounds let the commit queued by Enter run, and then what the commit itself queues.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void pressEnterInCell(int row, int column)
    {
        // Return goes to the cell's open editor rather than the grid, so the editor commits its
        // text.
        QTest::keyClick(grid()->indexWidget(grid()->model()->index(row, column)), Qt::Key_Return);
        settle();
    }
    // The order file's bytes for items of (number, quantity as the grid shows it).
    static QByteArray orderFile(const QList<std::pair<QString, QString>>& items,
                                const QString& title)
    {
        // Each item opens with "{" and closes with "},"; the last "}," is then replaced by "}" so
        // the final item has no comma. The quantity is written under "price", and the order total
        // is every item's title. For example, orderFile({{"100", "1"}}, "500") is one block with
        // "price":1 and title "500".
        QStringList lines{"{", "\"items\": ["};
        for (const auto& [id, quantity] : items)
            lines << "{"
                  << "\"sys\": { \"id\": \"" + id + "\" },"
                  << "\"fields\": {"
                  << "\"title\": \"" + title + "\","
                  << "\"price\":" + quantity + ","
                  << "\"mtup\":Ali,"
                  << "\"mtrcode\":0999123456.htms,"
                  << "\"it_note\":,"
                  << "}"
                  << "},";
        lines.last() = "}";
        lines << "]"
              << "}";
        // The three bytes are the UTF-8 byte order mark. The lines follow, joined with CRLF, so
        // the result matches the uploaded file byte for byte.
        return QByteArray("\xEF\xBB\xBF") + lines.join("\r\n").toUtf8();
    }
    static QString sentMessage(const QString& store, const QString& total)
    {
        // The total is passed as the window shows it, with a thousands comma, such as "1,510".
        return "تم ارسال الطلب\nالمتجر: " + store + "\nالمجموع: " + total;
    }

    // Recreated by each openShop. Resetting it destroys the shopping window while the data folder
    // stays.
    std::unique_ptr<nuvo::ShoppingWindow> shop;
    // Appends "number <- text" for each send, so a test compares the whole sent message with one
    // string.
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
    EXPECT_EQ(shopTab(), ui::kStoreTab);
    EXPECT_EQ(productTexts(), QStringList({"مجموعة 1", "مجموعة 2"}));
    // Level 2 is the list of groups; tapping a group below moves to level 1, its products.
    EXPECT_EQ(shop->listLevel(), 2);

    // On a group row the price button adds nothing. It switches to the details tab and lists the
    // group's products, as a tap would.
    pressPrice("مجموعة 1");
    EXPECT_EQ(shopTab(), ui::kDetailsTab)
        << "at the group level the price button shows the details";
    EXPECT_EQ(shopChild<QLabel>(ui::kProductNameLabel)->text(), "اسم امادة : مجموعة 1");
    EXPECT_EQ(productTexts(), QStringList({"مادة 100", "مادة 101", "مادة 102"}))
        << "the press is a tap on the group";
    EXPECT_EQ(shop->cart().lines().size(), 0);
    // Back to the store tab before the groups button returns the list to the groups.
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
    // Cart lines read number=name=quantity=price=: here 201, quantity 1 from the quantity edit,
    // and price 1005.
    EXPECT_EQ(shop->cart().lines(), QStringList{"201=مادة 201=1=1005="});
    EXPECT_EQ(shopChild<QLineEdit>(ui::kLastAddedEdit)->text(), "مادة 201");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kGeneralTotalEdit)->text(), "1005");

    click(shop.get(), ui::kAllProductsButton);
    EXPECT_EQ(productTexts().size(), 6);
    // Searching for "202" narrows the six products of both groups to one.
    shopChild<QLineEdit>(ui::kProductSearch)->setText("202");
    EXPECT_EQ(productTexts(), QStringList{"مادة 202"});
    shopChild<QLineEdit>(ui::kProductSearch)->setText("ماده");
    EXPECT_EQ(productTexts().size(), 6) << "ة and ه match";
}

TEST_F(ShoppingWindow, FirstOfMoreThanTenEntriesIsSelectedAndAPriceBeforeAnyTapAddsNothing)
{
    // Eleven groups select the first entry on opening; ten leave none selected. openShop runs
    // again for each case.
    for (auto [groups, selected] : {std::pair{11, true}, std::pair{10, false}}) {
        SCOPED_TRACE(groups);
        openShop(keyedCatalogue(groups, 0));
        EXPECT_EQ(products()->currentIndex().isValid(), selected);
    }
    // With all products listed and none tapped, the add button has no current product. It must
    // neither add anything nor report an error.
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
    // keyClicks types key by key, as the customer does. "1" keeps groups 1, 10 and 11, and the new
    // list clears the selection.
    QTest::keyClicks(search, "1");
    EXPECT_EQ(productTexts().size(), 3) << "1, 10 and 11";
    EXPECT_FALSE(products()->currentIndex().isValid());
    // Selects the second entry, to see whether the next search keeps it.
    products()->setCurrentIndex(products()->model()->index(1, 0));
    // With ه in place of ة the search still matches the same three entries. The list is not
    // rebuilt, so row 1 stays current.
    search->setText("مجموعه 1");
    EXPECT_EQ(productTexts(), QStringList({"مجموعة 1", "مجموعة 10", "مجموعة 11"}));
    EXPECT_EQ(products()->currentIndex().row(), 1) << "the same entries are listed";
    // "0" narrows the list to group 10 alone, which is listed anew.
    QTest::keyClicks(search, "0");
    EXPECT_EQ(productTexts(), QStringList{"مجموعة 10"});
}

TEST_F(ShoppingWindow, CompactCatalogueAndOwnerMode)
{
    // Compact lines begin with their kind. "s1:12!121!3!Juice" is product 121 priced 3 in group
    // 12, as the cart line "121=Juice=1=3=" in another test bears out. The "+cold" after Drinks is
    // not part of the listed name, and the h2 group appears only in owner mode.
    openShop({"1", "s2:0!12!0!Drinks+cold", "h2:0!13!0!Hidden", "s1:12!121!3!Juice"});
    EXPECT_EQ(productTexts(), QStringList{"Drinks"});
    tap("Drinks");
    EXPECT_EQ(productTexts(), QStringList{"Juice"});
    // This catalogue gives no video link, so the video button stays hidden.
    EXPECT_FALSE(shopChild<QPushButton>(ui::kVideoButton)->isVisible()) << "no video link";
    EXPECT_FALSE(shopChild<QWidget>(ui::kOwnerPanel)->isVisible());

    state->setOwnerMode();
    // Owner mode takes effect when shopping starts again, which shows the hidden group and, on the
    // cart tab, the owner panel.
    click(form.get(), ui::kStartShoppingButton);
    EXPECT_EQ(productTexts(), QStringList({"Drinks", "Hidden"}));
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    EXPECT_TRUE(shopChild<QWidget>(ui::kOwnerPanel)->isVisible());
}

TEST_F(ShoppingWindow, NoCatalogueAsksForAnUpdate)
{
    // Unlike openShop, no catalogue is written here, only the profile with a short mobile.
    writeFile(kProfileFile, "Ali\r\n0999");
    start();
    shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
    form->setNavigation({[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
    form->show();
    // Updating the directory lets the category and then the store be picked by name.
    click(form.get(), ui::kUpdateDirectoryButton);
    pickEntry("المتاجر");
    pickEntry("متجر النور");
    click(form.get(), ui::kStartShoppingButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"الرجاء تحديث المنتجات"});
    EXPECT_FALSE(shop->isVisible());
    // The profile is written back as two lines, name and mobile, even though the shopping window
    // never opened.
    EXPECT_EQ(readLines(filePath(kProfileFile)), QStringList({"Ali", "0999"}))
        << "saved, two lines";
}

TEST_F(ShoppingWindow, CartButtonsAndDeletions)
{
    openShop();
    tap("مجموعة 1");
    // Each product is tapped before its price press, so the details follow every addition.
    for (const char* product : {"مادة 100", "مادة 101", "مادة 102"}) {
        tap(product);
        pressPrice(product);
    }
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(1);
    auto* grid = shopChild<QAbstractItemView>(ui::kCartGrid);
    auto* total = shopChild<QLineEdit>(ui::kCartTotalEdit);
    // The grid shows four rows for three cart lines, and the cart total is 500 + 505 + 510 =
    // 1,515.
    EXPECT_EQ(grid->model()->rowCount(), 4);
    EXPECT_EQ(total->text(), "1,515");

    // With no cell chosen, the plus button acts on the first line and raises 100 to 2. The two
    // minus presses bring it back to 1 and no lower.
    click(shop.get(), ui::kPlusButton);
    EXPECT_EQ(shop->cart().lines().first(), "100=مادة 100=2=500=") << "no cell chosen: row 1";
    click(shop.get(), ui::kMinusButton);
    click(shop.get(), ui::kMinusButton);
    EXPECT_EQ(shop->cart().lines().first(), "100=مادة 100=1=500=");

    // Setting the current index and clicking the cell both choose the second line, 101, for
    // deletion.
    grid->setCurrentIndex(grid->model()->index(1, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 2)).center());
    // A no to the confirmation keeps all three lines; the yes that follows deletes 101.
    dialogs.queueAnswer(false);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines().size(), 3) << "No changes nothing";
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines(), QStringList({"100=مادة 100=1=500=", "102=مادة 102=1=510="}));
    // After the deletion the second grid row's first cell reads "2", and the grid has one row
    // fewer.
    EXPECT_EQ(grid->model()->index(1, 0).data().toString(), "2");
    EXPECT_EQ(grid->model()->rowCount(), 3);
    EXPECT_EQ(dialogs.texts(RecordingDialogs::Kind::Question).first(), "هل تريد حذف:");

    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteOrderButton);
    // Deleting the whole order empties the grid and both total edits.
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(total->text(), "");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kGeneralTotalEdit)->text(), "");
}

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
    // 500 × 1 for product 100 plus 505 × 2 for product 101 makes 1,510.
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
    // The upload is the UTF-8 byte order mark plus these lines joined with CRLF. "price" holds
    // each item's quantity, and every item carries the order note.
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"),
              QByteArray("\xEF\xBB\xBF") + expected.join("\r\n").toUtf8());
    EXPECT_FALSE(QFile::exists(filePath("0999123456.htms"))) << "the sent file is not kept";
    // Each item line is name, quantity, unit price, line total and number; 2 × 505 = 1010.
    EXPECT_EQ(readLines(state->logPath()).mid(logBefore.size()),
              QStringList({dateTimeStamp(clock.now()), "طلبية", " ", "مادة 100:1:500:500:100",
                           "مادة 101:2:505:1010:101", "::::", " "}));
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_EQ(shopChild<QTextEdit>(ui::kOrderNote)->toPlainText(), "");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kQuantityEdit)->text(), "1");
    EXPECT_EQ(shopChild<QLineEdit>(ui::kOrderStampEdit)->text(), "0999123456");
    // The main window's mobile field still shows the profile's mobile after the send.
    EXPECT_EQ(child<QLineEdit>("TMSFMXEdit13")->text(), "0999123456");

    // The same order again: the store has not taken the first one yet.
    shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(0);
    tap("مادة 100");
    pressPrice("مادة 100");
    const QStringList cartBefore = shop->cart().lines();
    const QStringList logAfterFirst = readLines(state->logPath());
    dialogs.clear();
    // The first order still lies in the store folder as 0999123456.htms, so this one is refused.
    // The cart, the log and the local file stay as they were.
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلب موجود من قبل "});
    EXPECT_EQ(shop->cart().lines(), cartBefore);
    EXPECT_EQ(state->logLines(), logAfterFirst) << "the record of a refused order is dropped";
    EXPECT_TRUE(QFile::exists(filePath("0999123456.htms"))) << "the refused order stays here";

    // With the server down the order goes into the outbox and the cart starts afresh.
    server.stop();
    // After the server stops, the send cannot connect. The order leaves the working directory for
    // the outbox and the cart is emptied, while the log entry waits for a successful send.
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
    // Two uploads are cut at ten bytes: the send and the first retry fail, and the second retry
    // succeeds.
    QDir().mkpath(cutting.publicHtml() + "/nour");
    platform.account = cutting.account();
    tap("مجموعة 1");
    tap("مادة 100");
    pressPrice("مادة 100");
    const QStringList cart = shop->cart().lines();

    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList({"file not exist at all.", texts::orderKept}));
    // The store folder must stay empty, holding neither a partial order under its name nor the
    // temporary upload.
    EXPECT_TRUE(QDir(cutting.publicHtml() + "/nour").isEmpty())
        << "no partial order, and the temporary upload is removed";
    EXPECT_FALSE(QFile::exists(filePath("0999123456.htms"))) << "it waits in the outbox";
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    ASSERT_EQ(outbox->waitingCount(), 1);
    // Kept to compare with the bytes that finally land on the server.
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
    // The cut uploads left nothing under the name, so the third try meets no earlier copy and
    // counts as sent.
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
    // The placeholder, an empty string and blanks each count as a missing mobile.
    for (const QString& mobile : {texts::placeholderMobile, QString(), QStringLiteral("   ")}) {
        SCOPED_TRACE(mobile.toStdString());
        auto* field = child<QLineEdit>("TMSFMXEdit13");
        field->setText(mobile);
        // The main window starts on another tab, so the check below shows that the yes answer
        // moved it to "TabItem4".
        child<QTabWidget>("TabControl1")->setCurrentIndex(1);
        shop->activateWindow();
        dialogs.clear();
        // The queued yes answers the offer to go to the mobile field.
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

TEST_F(ShoppingWindow, CartFeedbackBadgeNoticeAndEmptyCart)
{
    openShop();
    auto* tabs = shopChild<QTabWidget>(ui::kShopTabs);
    auto* emptyText = shopChild<QLabel>(ui::kEmptyCartText);
    auto* notice = shopChild<QLabel>(ui::kAddNotice);
    // The cart tab's plain icon, captured while the cart is empty, to compare once the badge is
    // drawn and again after it is cleared.
    const QImage plainIcon = tabs->tabIcon(1).pixmap(32).toImage();
    EXPECT_FALSE(emptyText->isHidden());
    EXPECT_EQ(emptyText->text(), "الطلبية فارغة");
    EXPECT_TRUE(notice->isHidden());

    // Quantity 2 applies to both additions, so the notice names the last product with × 2 and the
    // tooltip counts two lines.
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
    // The yes confirms deleting the whole order, which brings back the empty text, clears the
    // tooltip and restores the plain icon.
    click(shop.get(), ui::kDeleteOrderButton);
    EXPECT_TRUE(emptyText->isVisible());
    EXPECT_EQ(tabs->tabToolTip(1), "");
    EXPECT_EQ(tabs->tabIcon(1).pixmap(32).toImage(), plainIcon);
    dialogs.clear();
    // Sending an empty cart only says there is nothing to send, and no order file is made.
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلبية فارغة، لا يوجد ما يتم ارساله"});
    EXPECT_TRUE(QDir(storeFolder()).entryList({"*.htms"}).isEmpty());
}

TEST_F(ShoppingWindow, OwnerRecordsAreNamedByTheMinuteAndASecondInTheSameMinuteIsRefused)
{
    openShop();
    state->setOwnerMode();
    // The record names below are the clock's day of month and hour:minute, with an extension for
    // each button.
    clock.set(QDateTime(QDate(2026, 12, 9), QTime(14, 5)));
    const struct {
        const char* button;
        const char* file;
    } kinds[] = {{ui::kSaleButton, "09-14:05.uml"},
                 {ui::kPurchaseButton, "09-14:05.umb"},
                 {ui::kPaymentButton, "09-14:05.umd"},
                 {ui::kReceiptButton, "09-14:05.umk"}};
    tap("مجموعة 1");
    // Each record empties the cart, so the product is added again before every button.
    for (const auto& k : kinds) {
        tap("مادة 100");
        pressPrice("مادة 100");
        dialogs.clear();
        click(shop.get(), k.button);
        EXPECT_EQ(dialogs.messages(), QStringList{sentMessage("متجر النور", "500")}) << k.button;
        EXPECT_TRUE(QFile::exists(storeFolder() + k.file)) << k.file;
    }
    // A second sale in the same minute needs the name 09-14:05.uml again and is refused, and the
    // cart keeps its line.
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
    // The text goes to the company login's mobile, not the customer's.
    state->setCompanyLogin(login);
    shopChild<QTextEdit>(ui::kOrderNote)->setPlainText("سطر اول\nسطر ثان");
    click(shop.get(), ui::kTextMessageButton);
    // The name Ali runs straight into the note, whose line break is sent as CRLF.
    EXPECT_EQ(sms.sent, QStringList{"0944000111 <- طلبية السيد:Aliسطر اول\r\nسطر ثان"});
    click(shop.get(), ui::kWhatsAppButton);
    EXPECT_EQ(urlOpener.opened, QStringList{"https://web.whatsapp.com/"});
    click(shop.get(), ui::kPrintButton);
    // One opening came from the chat button; the print button's click and release add two more.
    EXPECT_EQ(urlOpener.opened.size(), 3) << "its click and its release each open the page";
}

TEST_F(ShoppingWindow, BranchesPictureRefreshAndSlides)
{
    // After a header, branch lines read product:price:name. Two lines are for product 100 and one
    // for 101.
    ASSERT_TRUE(tree.writeBranches(
        "nour", "701", {"header", "100:510:فرع المدينة", "101:9:other", "100:520:فرع الريف"}));
    // Slides 1, 2 and 5 show that the fetch finds slides past a gap in the numbering.
    for (int n : {1, 2, 5})
        ASSERT_TRUE(tree.writeFile(QStringLiteral("nour/slide%1.jpg").arg(n),
                                   ServerTree::drawPicture(Qt::blue, QString::number(n))));
    ASSERT_TRUE(tree.writeFile("nour/100.jpg", ServerTree::drawPicture(Qt::red, "100")));
    openShop();
    tap("مجموعة 1");
    tap("مادة 100");

    click(shop.get(), ui::kBranchesButton);
    auto* branches = shopChild<QListView>(ui::kBranchList);
    // Only product 100's two branches are listed, in file order, with each price under PriceRole.
    ASSERT_EQ(branches->model()->rowCount(), 2);
    EXPECT_EQ(branches->model()->index(0, 0).data().toString(), "فرع المدينة");
    EXPECT_EQ(branches->model()->index(1, 0).data(ProductListModel::PriceRole).toString(), "520");

    // No picture is shown before the first refresh.
    EXPECT_TRUE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(filePath("nour/100.jpg")));
    EXPECT_FALSE(shopChild<QLabel>(ui::kProductPicture)->pixmap().isNull());
    // Once the server's copy is removed, the next refresh removes the local copy and clears the
    // shown picture.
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

    // After slides 2 and 5 leave the server, a fetch keeps only slide1.jpg locally and lists one
    // tile.
    QFile::remove(storeFolder() + "slide2.jpg");
    QFile::remove(storeFolder() + "slide5.jpg");
    QTest::mouseClick(shopChild<QToolButton>(ui::kFetchSlidesButton), Qt::LeftButton);
    EXPECT_EQ(tiles->count(), 1);
    EXPECT_EQ(QDir(filePath("nour")).entryList({"slide*"}), QStringList{"slide1.jpg"});
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // A slide fills its page however the window is resized after it was shown.
    showTab(3);
    // The height grows by 120 after the slide page is shown. settle lets the resize reach the
    // list, whose icon size must follow its viewport.
    shop->resize(shop->width(), shop->height() + 120);
    settle();
    EXPECT_EQ(tiles->iconSize(), tiles->viewport()->size());
}

TEST_F(ShoppingWindow, APriceButtonAddsTheProductOfItsOwnRow)
{
    // In the second case product 100 was tapped last, yet pressing 102's price button adds 102 and
    // shows it in the details.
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
    // "Hot" is a group inside Drinks, listed beside the product Juice. Its price button only shows
    // its details, after which Add must still add nothing.
    openShop({"1", "s2:0!12!0!Drinks", "s2:12!13!0!Hot", "s1:12!121!3!Juice"});
    tap("Drinks");
    EXPECT_EQ(productTexts(), QStringList({"Hot", "Juice"}));
    pressPrice("Hot");
    click(shop.get(), ui::kAddButton);
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    pressPrice("Juice");
    // Juice's line carries its number 121 and its price 3 from the compact record.
    EXPECT_EQ(shop->cart().lines(), QStringList{"121=Juice=1=3="});
}

// A quantity typed into the grid and not confirmed is taken before the button acts.
TEST_F(ShoppingWindow, ATypedQuantityIsTakenBeforeAnyCartAction)
{
    // 7 is typed over product 100's quantity of 1. Plus gives 8, minus gives 6, and the two delete
    // buttons ask first.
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
        // The editor is left open, so each button must commit the typed value itself before
        // acting.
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
    // 7 × 500 + 505 = 4,005 is the title, and the order carries quantity 7 for product 100.
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"),
              orderFile({{"100", "7"}, {"101", "1"}}, "4,005"));
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage("متجر النور", "4,005")});
    // The last four log lines are the two items and the two closing lines, so the first two of
    // them are the items.
    EXPECT_EQ(state->logLines().mid(state->logLines().size() - 4, 2),
              QStringList({"مادة 100:7:500:3500:100", "مادة 101:1:505:505:101"}));
    EXPECT_TRUE(dialogs.errors().isEmpty());

    // Closing the window takes the typed quantity too.
    tap("مادة 100");
    pressPrice("مادة 100");
    showTab(1);
    typeIntoCell(0, Cart::Quantity, "4");
    // A click on the tab bar at its fourth tab is expected to hide the window. The open editor's 4
    // must reach the cart first.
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
    // Clicking row 0's name cell gives the grid focus, so the two Down keys that follow make row 2
    // current.
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                      grid()->visualRect(grid()->model()->index(0, Cart::Name)).center());
    QTest::keyClick(grid(), Qt::Key_Down);
    QTest::keyClick(grid(), Qt::Key_Down);
    click(shop.get(), ui::kPlusButton);
    EXPECT_EQ(shop->cart().lines(),
              QStringList({"100=مادة 100=1=500=", "101=مادة 101=1=505=", "102=مادة 102=2=510="}));
    EXPECT_EQ(grid()->currentIndex().row(), 2) << "the row stays current";
    EXPECT_TRUE(grid()->selectionModel()->isRowSelected(2)) << "and highlighted";

    // Row 2 rises to 3. Row 1 then goes 1 → 2 → 1 and stays at 1 on the second minus.
    click(shop.get(), ui::kPlusButton);
    QTest::keyClick(grid(), Qt::Key_Up);
    click(shop.get(), ui::kPlusButton);
    click(shop.get(), ui::kMinusButton);
    click(shop.get(), ui::kMinusButton);
    EXPECT_EQ(shop->cart().lines()[1], "101=مادة 101=1=505=");
    EXPECT_EQ(shop->cart().lines()[2], "102=مادة 102=3=510=");

    // The delete acts on the current row, product 101.
    dialogs.queueAnswer(true);
    click(shop.get(), ui::kDeleteLineButton);
    EXPECT_EQ(shop->cart().lines(), QStringList({"100=مادة 100=1=500=", "102=مادة 102=3=510="}));
}

TEST_F(ShoppingWindow, TheWindowKeepsTheStoreItWasOpenedFor)
{
    // A second store, sham, is published with a catalogue so the main window can move to it while
    // the shop stays open.
    ASSERT_TRUE(tree.writeDirectory({ServerTree::category("16406", "المتاجر"),
                                     ServerTree::store("701", "متجر النور", "16406", "nour"),
                                     ServerTree::store("702", "متجر الشام", "16406", "sham")}));
    ASSERT_TRUE(tree.writeCatalogue("sham", "702", keyedCatalogue(1, 1)));
    ASSERT_TRUE(tree.writeFile("nour/100.jpg", ServerTree::drawPicture(Qt::red, "100")));
    openShop();
    addProducts({"مادة 100"});

    pickEntry("متجر الشام");
    ASSERT_EQ(state->store().storeFolder, "sham") << "the main window moved on to another store";
    // The refresh uses the window's own store, so the picture comes from nour into the local nour
    // folder.
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(filePath("nour/100.jpg")));
    showTab(1);
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"), orderFile({{"100", "1"}}, "500"));
    // No order reached sham's folder, and the message names the window's store.
    EXPECT_TRUE(QDir(server.publicHtml() + "/sham").entryList({"*.htms"}).isEmpty());
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage("متجر النور", "500")});
}

TEST_F(ShoppingWindow, QuantitiesBelowOneAreRefusedAndPhoneDigitsAreDigits)
{
    // Zero, negatives and non-numbers are refused and keep the previous quantity, 1. Arabic-Indic
    // ٣ reads as 3 and Persian ۱۲ as 12.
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
        // Sets the line back to 1, an accepted value, so each case starts from the same quantity.
        pressEnterInCell(0, Cart::Quantity);
    }

    // Typed and sent at once: refused, and nothing goes out.
    typeIntoCell(0, Cart::Quantity, "-5");
    dialogs.clear();
    // The typed -5 is still uncommitted. The send commits it first, is refused with a single
    // message and leaves the line at 1.
    click(shop.get(), ui::kSendOrderButton);
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(QDir(storeFolder()).entryList({"*.htms"}).isEmpty());
    EXPECT_EQ(shop->cart().lines(), QStringList{"100=مادة 100=1=500="});

    // The quantity edit of the store tab reads them too.
    showTab(0);
    auto* quantity = shopChild<QLineEdit>(ui::kQuantityEdit);
    quantity->clear();
    // The store tab's quantity edit also reads ٤ as 4, so product 101 is added four times.
    type(quantity, "٤");
    pressPrice("مادة 101");
    EXPECT_EQ(shop->cart().lines().last(), "101=مادة 101=4=505=");
}

TEST_F(ShoppingWindow, PictureRefreshBeforeAnyTapDoesNothingAndAFetchedPictureIsListedAtOnce)
{
    ASSERT_TRUE(tree.writeFile("nour/100.jpg", ServerTree::drawPicture(Qt::red, "100")));
    openShop();
    // Before any product is tapped there is no current product, so the refresh does nothing and
    // shows no dialog.
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    tap("مجموعة 1");
    tap("مادة 100");
    // Samples one pixel of the list icon drawn at 70 × 60. A strongly red pixel there is taken to
    // mean the fetched red picture.
    const auto listedRed = [this] {
        const QIcon icon = productIndex("مادة 100").data(Qt::DecorationRole).value<QIcon>();
        const QColor c = icon.pixmap(QSize(70, 60)).toImage().pixelColor(35, 50);
        return c.red() > 200 && c.green() < 50 && c.blue() < 50;
    };
    EXPECT_FALSE(listedRed()) << "no picture on the device yet";
    // The list's icon changes right after the refresh, without relisting.
    QTest::mouseClick(shopChild<QToolButton>(ui::kRefreshPictureButton), Qt::LeftButton);
    EXPECT_TRUE(listedRed());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ShoppingWindow, ADoubleClickOnACategoryListsItsStoresOnly)
{
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    click(form.get(), ui::kUpdateDirectoryButton);
    auto* list = child<QListView>(ui::kDirectoryList);
    // One row, the category of the fixture's directory.
    ASSERT_EQ(list->model()->rowCount(), 1);
    // The double-click opens the category only; the store is picked afterwards by pickEntry.
    doubleClick(list->viewport(), list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_EQ(list->model()->rowCount(), 1);
    EXPECT_EQ(list->model()->index(0, 0).data().toString(), "متجر النور");
    EXPECT_EQ(state->store().storeFolder, "") << "no store was picked";
    EXPECT_EQ(child<QTabWidget>("TabControl1")->currentWidget()->objectName(), "TabItem4");

    pickEntry("متجر النور");
    EXPECT_EQ(state->store().storeFolder, "nour");
}

TEST_F(ShoppingWindow, AfterReopeningTheDetailsShowWhatAddAdds)
{
    openShop();
    tap("مجموعة 1");
    tap("مادة 100");
    // The tap made product 100 current, so Add adds it. The branches button then switches the
    // details page.
    click(shop.get(), ui::kAddButton);
    click(shop.get(), ui::kBranchesButton);
    ASSERT_EQ(shop->cart().lines().size(), 1);
    shop->hide();
    // Reopening resets the details to the placeholder name, an empty note and the branches button,
    // with no current product. Add therefore adds nothing until a product is tapped again.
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

// The outbox: orders that did not reach the server wait in the data folder and go later.
class OrderOutboxWindow : public ShoppingWindow {
protected:
    void serverDown()
    {
        // The same server with a closed port, so every connection fails as "not connected." while
        // the test can still read the server's files.
        FtpAccount down = server.account();
        down.port = closedPort();
        platform.account = down;
    }
    // One product into the cart and "ارسال الطلب" (or an owner record's button).
    void order(const QString& product, const char* button = ui::kSendOrderButton)
    {
        showTab(0);
        // After a send the list may still show the group's products, so the group is tapped only
        // when it is listed.
        if (productTexts().contains("مجموعة 1"))
            tap("مجموعة 1");
        tap(product);
        pressPrice(product);
        dialogs.clear();
        click(shop.get(), button);
    }
    QStringList waitingRows() const
    {
        QStringList rows;
        auto* list = shopChild<QListWidget>(ui::kWaitingOrdersList);
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows;
    }
    // The outbox keeps one file for each waiting order in its folder.
    QStringList outboxFiles() const { return QDir(outbox->folder()).entryList(QDir::Files); }
    // Lets queued tries and timer ticks run until the outbox is empty or time is up.
    bool waitUntilSent(int ms = 10000)
    {
        // qWaitFor runs the event loop, so the outbox's queued tries and timer fire while waiting.
        return QTest::qWaitFor([this] { return outbox->waitingCount() == 0; }, ms);
    }
};

TEST_F(OrderOutboxWindow, KeptOrdersAreListedAndSentInTheOrderMadeWhenTheServerIsBack)
{
    openShop();
    // Owner mode is set for the sale record sent second.
    state->setOwnerMode();
    const QStringList logBefore = state->logLines();
    serverDown();
    order("مادة 100");
    EXPECT_EQ(dialogs.messages(), QStringList({"not connected.", texts::orderKept}));
    EXPECT_TRUE(shop->cart().lines().isEmpty()) << "emptied as a sent order is";
    // A minute later the sale record is named 09-10:31.uml and its row shows 10:31, while the
    // first row shows 10:30.
    clock.set(clock.now().addSecs(60));
    order("مادة 101", ui::kSaleButton);
    EXPECT_EQ(dialogs.messages(), QStringList({"not connected.", texts::orderKept}));

    EXPECT_EQ(state->logLines(), logBefore) << "nothing logged before it is sent";
    EXPECT_EQ(outboxFiles().size(), 2);
    // The waiting label counts two and is shown. Each row names the store, the time, the total and
    // the waiting text.
    EXPECT_EQ(child<QLabel>("LabelWaitingOrders")->text(), texts::waitingCount.arg(2));
    EXPECT_FALSE(child<QLabel>("LabelWaitingOrders")->isHidden());
    const QStringList rows = waitingRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains("متجر النور") && rows[0].contains("10:30") &&
                rows[0].contains("500") && rows[0].contains(texts::orderWaiting))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains("10:31") && rows[1].contains("505")) << rows[1].toStdString();

    // The new server logs its commands, so the order of the two uploads can be read from the log.
    FtpServerSetup setup;
    setup.logCommands = true;
    FtpServer back(setup);
    ASSERT_TRUE(QDir().mkpath(back.publicHtml() + "/nour"));
    platform.account = back.account();
    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::waitingOrdersSent.arg(2)});
    EXPECT_EQ(readFileBytes(back.publicHtml() + "/nour/0999123456.htms"),
              orderFile({{"100", "1"}}, "500"));
    EXPECT_TRUE(QFile::exists(back.publicHtml() + "/nour/09-10:31.uml"));
    const QByteArray commands = back.commandLog();
    // Two RNTO commands, one per order, and the order file named before the sale record show both
    // were sent in the order they were made.
    EXPECT_LT(commands.indexOf("RNTO"), commands.lastIndexOf("RNTO"));
    EXPECT_LT(commands.indexOf("0999123456.htms"), commands.indexOf(".uml"))
        << "sent in the order made";
    EXPECT_TRUE(outboxFiles().isEmpty());
    // Once the outbox is empty the label hides, but the rows stay, each marked as sent at 10:31,
    // the clock's time at the retry.
    EXPECT_TRUE(child<QLabel>("LabelWaitingOrders")->isHidden());
    for (const QString& row : waitingRows())
        EXPECT_TRUE(row.contains(texts::orderSentAt.arg("10:31"))) << row.toStdString();
    const QStringList logged = readLines(state->logPath()).mid(logBefore.size());
    // The log gains the order first, right after its time stamp, and the sale later.
    EXPECT_EQ(logged.indexOf("طلبية"), 1);
    EXPECT_GT(logged.indexOf("مبيع"), 1);
}

TEST_F(OrderOutboxWindow, AnOrderIsNeverSentTwiceAndAnotherOrderOfTheSameNameIsNotTouched)
{
    openShop();
    const QByteArray kept = orderFile({{"100", "1"}}, "500");
    // Replacing "500" with "900" changes the bytes but keeps the size, so only a byte comparison
    // tells it from the kept order. An identical file counts as sent; any other is refused and
    // left in place.
    const struct {
        const char* what;
        QByteArray onServer;
        QStringList messages;
        int waiting;
    } cases[] = {
        {"the reply of an earlier send was lost", kept, {texts::waitingOrdersSent.arg(1)}, 0},
        {"same size, other bytes",
         QByteArray(kept).replace("500", "900"),
         {"الطلب موجود من قبل 0999123456.htms"},
         1},
        {"another order", "an order made elsewhere", {"الطلب موجود من قبل 0999123456.htms"}, 1},
    };
    const QString remote = storeFolder() + "0999123456.htms";
    for (const auto& c : cases) {
        // Each case starts with no order file on the server and an empty outbox.
        QFile::remove(remote);
        for (const QString& file : outboxFiles())
            QFile::remove(outbox->folder() + file);
        serverDown();
        order("مادة 100");
        ASSERT_EQ(outbox->waitingCount(), 1) << c.what;
        // The server's file appears only after the order is kept, as though another send had put
        // it there.
        writeFileAtomic(remote, c.onServer);
        platform.account = server.account();
        dialogs.clear();
        click(shop.get(), ui::kSendWaitingOrdersButton);
        EXPECT_EQ(dialogs.messages(), c.messages) << c.what;
        EXPECT_EQ(outbox->waitingCount(), c.waiting) << c.what;
        EXPECT_EQ(readFileBytes(remote), c.onServer) << c.what << ": the server's file stays";
        // No .part file or second order file is left beside the server's copy.
        EXPECT_EQ(QDir(storeFolder()).entryList({"*.htms", "*.part"}, QDir::Files),
                  QStringList{"0999123456.htms"})
            << c.what;
    }
}

TEST_F(OrderOutboxWindow, OrdersKeptBeforeARestartAreListedAndSentAtStart)
{
    openShop();
    serverDown();
    order("مادة 100");
    ASSERT_EQ(outbox->waitingCount(), 1);

    // The program again, over the same data folder.
    shop.reset();
    // The window was destroyed, and openShop starts again over the same data folder, which still
    // holds the outbox entry.
    platform.account = server.account();
    openShop();
    EXPECT_EQ(child<QLabel>("LabelWaitingOrders")->text(), texts::waitingCount.arg(1));
    ASSERT_EQ(waitingRows().size(), 1);
    EXPECT_TRUE(waitingRows()[0].contains(texts::orderWaiting));
    dialogs.clear();
    // Starting the outbox makes a try nobody asked for. It sends the order and shows nothing.
    outbox->start();
    EXPECT_TRUE(waitUntilSent());
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"), orderFile({{"100", "1"}}, "500"));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "a try nobody asked for says nothing";
}

TEST_F(OrderOutboxWindow, TriesNobodyAskedForAreQuietAndFollowTheTimerAndOtherTransfers)
{
    openShop();
    serverDown();
    order("مادة 100");
    // The account still points at the closed port, so the try at start fails.
    outbox->start();
    dialogs.clear();
    QTest::qWait(200);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the try at start failed quietly";
    EXPECT_EQ(outbox->waitingCount(), 1);

    // Another transfer that reaches the server sends what waits.
    platform.account = server.account();
    // Updating the directory is another transfer. Once it reaches the server, the waiting order
    // goes too.
    click(form.get(), ui::kUpdateDirectoryButton);
    EXPECT_TRUE(waitUntilSent());
    EXPECT_EQ(readFileBytes(storeFolder() + "0999123456.htms"), orderFile({{"100", "1"}}, "500"));

    // And so does the timer.
    QFile::remove(storeFolder() + "0999123456.htms");
    serverDown();
    order("مادة 101");
    ASSERT_EQ(outbox->waitingCount(), 1);
    platform.account = server.account();
    // A 50 ms interval lets the timer retry within the wait.
    outbox->setRetryInterval(50);
    EXPECT_TRUE(waitUntilSent());
    EXPECT_TRUE(QFile::exists(storeFolder() + "0999123456.htms"));
    // The only messages are those of the failed send of 101; the timer's successful try adds none.
    EXPECT_EQ(dialogs.messages(), QStringList({"not connected.", texts::orderKept}))
        << "only what the send said";
}

// A try nobody asked for that meets another order of the same name says so once,
// through the main window, and leaves both orders as they are.
TEST_F(OrderOutboxWindow, ABackgroundTryTellsOfAConflictOnce)
{
    openShop();
    serverDown();
    order("مادة 100");
    ASSERT_EQ(outbox->waitingCount(), 1);
    const QString remote = storeFolder() + "0999123456.htms";
    writeFileAtomic(remote, "an order made elsewhere");
    platform.account = server.account();
    dialogs.clear();
    outbox->setRetryInterval(50);
    outbox->start();
    // 600 ms spans several 50 ms intervals, yet the conflict is told once and both orders stay.
    QTest::qWait(600);
    EXPECT_EQ(dialogs.messages(), QStringList{"الطلب موجود من قبل 0999123456.htms"});
    EXPECT_EQ(outbox->waitingCount(), 1);
    EXPECT_EQ(readFileBytes(remote), "an order made elsewhere");
}

TEST_F(OrderOutboxWindow, ASendDuringABackgroundTrySaysToTryAgain)
{
    openShop();
    serverDown();
    order("مادة 100");
    ASSERT_EQ(outbox->waitingCount(), 1);
    // A slow server keeps the background try running while the customer presses send.
    FtpServer slow(QString(), {"--rate", "200"});
    QDir().mkpath(slow.publicHtml() + "/nour");
    platform.account = slow.account();
    bool running = false;
    bool pressed = false;
    // Fires 400 ms in, while the slow upload is still running. It records whether a transfer was
    // under way, then presses send.
    QTimer::singleShot(400, shop.get(), [&] {
        running = storeServer->transfers().isRunning();
        order("مادة 101");
        pressed = true;
    });
    outbox->setRetryInterval(50);
    EXPECT_TRUE(waitUntilSent());
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(running);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::transferBusy});
    // The send made during the background try is refused with the busy message and leaves its line
    // in the cart.
    EXPECT_EQ(shop->cart().lines().size(), 1) << "the cart waits for another press";
}

TEST_F(OrderOutboxWindow, AnOutboxWriteCutShortLeavesTheKeptOrdersWhole)
{
    openShop();
    serverDown();
    order("مادة 100");
    ASSERT_EQ(outboxFiles().size(), 1);
    const QString first = outboxFiles().first();
    const QByteArray firstBytes = readFileBytes(outbox->folder() + first);

    // Room for the order file, not for its outbox entry (as a full disk, or the end of
    // the program in the middle of the write).
    struct rlimit saved {};
    // The current limit is saved so it can be restored after the order.
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // The limit is the order file's size plus 64 bytes, so the order file can be written but its
    // outbox entry cannot.
    tight.rlim_cur = rlim_t(orderFile({{"100", "1"}}, "500").size() + 64);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    order("مادة 100");
    // The limit and handler are restored at once, so the checks and later tests write normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // The send cannot connect, and the outbox write then fails, so the kept-order message does not
    // follow; a single error names the outbox folder.
    EXPECT_EQ(dialogs.messages(), QStringList{"not connected."});
    ASSERT_EQ(dialogs.errors().size(), 1) << "the write that failed is named";
    EXPECT_TRUE(dialogs.errors()[0].contains(outbox->folder()));
    // The earlier entry stays alone and unchanged. The cart keeps its line, and the order file
    // stays in the working directory.
    EXPECT_EQ(outboxFiles(), QStringList{first}) << "no partial entry";
    EXPECT_EQ(readFileBytes(outbox->folder() + first), firstBytes);
    EXPECT_EQ(shop->cart().lines().size(), 1) << "the unkept order stays in the cart";
    EXPECT_TRUE(QFile::exists(filePath("0999123456.htms")));
}

} // namespace
} // namespace nuvo::test
