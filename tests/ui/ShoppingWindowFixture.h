/*
 * Fixture for the shopping window tests: it builds a keyed catalogue, takes a customer from an
 * empty working directory to the open shop, and offers helpers that find controls by object name,
 * tap or press entries of the product list, edit cells of the cart grid, and build the order file
 * and sent message the tests expect. openShop creates shop anew each time, so it must run before
 * any helper that reaches shop. Text reaches widgets key by key through type, and settle lets
 * queued commits finish before a result is read.
 */
#pragma once

#include "StorePickedFixture.h"

#include "Devices.h"
#include "ProductDelegate.h"
#include "ServerTree.h"
#include "ShoppingWindow.h"

#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace nuvo::test {

// A customer in front of the main window and the shopping window, with a real
// server that publishes one store, "nour", in category 16406.
class ShoppingWindow : public StorePickedFixture {
protected:
    // SMS sending is routed to the recording sender below, so tests can read what was sent.
    ShoppingWindow() { platform.sms = &sms; }

    // Builds a catalogue whose first line is 0, then for each group one keyed line followed by its
    // products; group g has number 900 + g and a name ending in g + 1, and its product p gets n =
    // 100 × (g + 1) + p, price 5n and parent 900 + g. For example, g = 1 and p = 2 give product
    // 202 at 1010 under group 901.
    static QStringList keyedCatalogue(int groups, int productsPerGroup)
    {
        QStringList lines{QStringLiteral("0")};
        for (int g = 0; g < groups; ++g) {
            lines << ServerTree::keyedLines(
                {{{QStringLiteral("1_1"), QString::number(900 + g)},
                  {QStringLiteral("1_2"), QStringLiteral("مجموعة ") + QString::number(g + 1)},
                  {QStringLiteral("1_3"), QStringLiteral("0")},
                  {QStringLiteral("1_4"), QStringLiteral("0")},
                  {QStringLiteral("1_5"), QStringLiteral("s2")},
                  {QStringLiteral("1_6"), QString()},
                  {QStringLiteral("1_7"), QString()}}});
            for (int p = 0; p < productsPerGroup; ++p) {
                const int n = 100 * (g + 1) + p;
                lines << ServerTree::keyedLines(
                    {{{QStringLiteral("1_1"), QString::number(n)},
                      {QStringLiteral("1_2"), QStringLiteral("مادة ") + QString::number(n)},
                      {QStringLiteral("1_3"), QString::number(n * 5)},
                      {QStringLiteral("1_4"), QString::number(900 + g)},
                      {QStringLiteral("1_5"), QStringLiteral("s1")},
                      {QStringLiteral("1_6"), QStringLiteral("ملاحظة ") + QString::number(n)},
                      {QStringLiteral("1_7"), QString()}}});
            }
        }
        return lines;
    }

    // From an empty working directory to the shopping window, as a customer does.
    void openShop(const QStringList& catalogue = keyedCatalogue(2, 3))
    {
        // An ASSERT inside this helper returns only from openShop, not from the test, so a test
        // carries on after a failed setup.
        ASSERT_TRUE(tree.writeCatalogue(QStringLiteral("nour"), QStringLiteral("701"), catalogue));
        // A placeholder branches file is written only if none exists, so a branches file that a
        // test wrote beforehand is kept.
        if (!QFile::exists(storeFolder() + QStringLiteral("701br.jsn"))) {
            ASSERT_TRUE(tree.writeBranches(QStringLiteral("nour"), QStringLiteral("701"),
                                           {QStringLiteral("branches")}));
        }
        // The profile holds the customer's name and phone; the phone names the order file, as in
        // 0999123456.htms.
        writeFile(kProfileFile, "Ali\r\n0999123456");
        start();
        shop = std::make_unique<nuvo::ShoppingWindow>(platform, *state, *storeServer, *outbox);
        // The navigation's first callback opens the shop for the picked store; the other two do
        // nothing.
        mainWindow->setNavigation(
            {[this](bool slides) { shop->openForCurrentStore(slides); }, [] {}, [] {}});
        showAndPickStore();
        click(ui::kUpdateProductsButton);
        click(ui::kStartShoppingButton);
        ASSERT_TRUE(shop->isVisible());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(shop.get()));
    }

    // Uses EXPECT rather than ASSERT, so a missing control records a failure and returns null to
    // the caller.
    template <typename T> T* shopChild(const char* name) const
    {
        T* w = shop->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << "no control named " << name;
        return w;
    }
    QListView* products() const { return shopChild<QListView>(ui::kProductList); }
    QStringList productTexts() const
    {
        QStringList out;
        for (int r = 0; r < products()->model()->rowCount(); ++r)
            out << products()->model()->index(r, 0).data().toString();
        return out;
    }
    QModelIndex productIndex(const QString& text) const
    {
        // An unlisted text gives row -1, which records a failure and yields an invalid index.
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
        // The click lands 120 pixels in from the entry's left edge at its vertical centre, while
        // pressPrice aims at the centre of the delegate's button rectangle.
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
        return shopChild<QTabWidget>(ui::kShopTabs)->currentWidget()->objectName();
    }

    QTableView* grid() const { return shopChild<QTableView>(ui::kCartGrid); }
    void showTab(int index) { shopChild<QTabWidget>(ui::kShopTabs)->setCurrentIndex(index); }
    void addProducts(const QStringList& names)
    {
        tap(QStringLiteral("مجموعة 1"));
        for (const QString& name : names)
            pressPrice(name);
    }
    // A double-click as the window system delivers it: press, release, press, the
    // double-click event, release.
    static void doubleClick(QWidget* viewport, QPoint at)
    {
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }
    // Typed key by key, Arabic-Indic and Persian digits as a phone's keyboard sends them.
    static void type(QWidget* widget, const QString& text)
    {
        // Key_unknown with the character as text lets digits of any script arrive as typed text.
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // Double-clicks a grid cell and types into its editor, leaving the editor open.
    void typeIntoCell(int row, int column, const QString& text)
    {
        const QModelIndex index = grid()->model()->index(row, column);
        doubleClick(grid()->viewport(), grid()->visualRect(index).center());
        // The ASSERT here ends only this helper, so type is not run when no editor opened.
        auto* editor = qobject_cast<QLineEdit*>(grid()->indexWidget(index));
        ASSERT_NE(editor, nullptr) << "no editor open on the cell";
        type(editor, text);
    }
    // Lets queued work run: an editor's commit after Enter and what follows from it.
    static void settle()
    {
        // Three passes of event processing cover work that queues further work.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    void pressEnterInCell(int row, int column)
    {
        QTest::keyClick(grid()->indexWidget(grid()->model()->index(row, column)), Qt::Key_Return);
        settle();
    }
    // The order file's bytes for items of (number, quantity as the grid shows it).
    static QByteArray orderFile(const QList<std::pair<QString, QString>>& items,
                                const QString& title)
    {
        QStringList lines{QStringLiteral("{"), QStringLiteral("\"items\": [")};
        // Each item becomes a block ending in "},"; the quantity is written under the price key,
        // and the title into every item.
        for (const auto& [id, quantity] : items)
            lines << QStringLiteral("{")
                  << QStringLiteral("\"sys\": { \"id\": \"") + id + QStringLiteral("\" },")
                  << QStringLiteral("\"fields\": {")
                  << QStringLiteral("\"title\": \"") + title + QStringLiteral("\",")
                  << QStringLiteral("\"price\":") + quantity + QStringLiteral(",")
                  << QStringLiteral("\"mtup\":Ali,")
                  << QStringLiteral("\"mtrcode\":0999123456.htms,")
                  << QStringLiteral("\"it_note\":,") << QStringLiteral("}") << QStringLiteral("},");
        // The last line is replaced by "}" so that the final block has no trailing comma.
        lines.last() = QStringLiteral("}");
        lines << QStringLiteral("]") << QStringLiteral("}");
        // The bytes start with the UTF-8 byte order mark, and lines are joined with CRLF.
        return QByteArray("\xEF\xBB\xBF") + lines.join(QStringLiteral("\r\n")).toUtf8();
    }
    static QString sentMessage(const QString& store, const QString& total)
    {
        return QStringLiteral("تم ارسال الطلب\nالمتجر: ") + store + QStringLiteral("\nالمجموع: ") +
               total;
    }

    std::unique_ptr<nuvo::ShoppingWindow> shop;
    // Records each message as number <- text, in the order they were sent.
    struct RecordingSms final : SmsSender {
        void send(const QString& number, const QString& text) override
        {
            sent.append(number + QStringLiteral(" <- ") + text);
        }
        QStringList sent;
    } sms;
};

} // namespace nuvo::test
