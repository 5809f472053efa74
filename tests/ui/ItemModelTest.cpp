/*
 * Tests the directory, product, search filter and cart item models, each under
 * QAbstractItemModelTester. The fixture collects the tester's warnings through a Qt message
 * handler and fails any test that leaves some behind. Each test fills a model, reads rows back
 * role by role, and uses signal spies to count resets, data changes and row moves.
 */
#include "CartModel.h"
#include "EntryListModel.h"
#include "FoldedFilterModel.h"
#include "ProductListModel.h"
#include "QtPrinters.h"
#include "Texts.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Every model here runs under Qt's model tester; what it finds wrong (a row
// count that disagrees with the rows, a reset without its begin) fails the test.
class ItemModel : public ::testing::Test {
protected:
    // s_found is static because the message handler is a plain function with no object; clearing
    // it here keeps one test's findings out of the next.
    ItemModel() { s_found.clear(); }
    // The models live in the test body and are gone before this runs, so every finding has been
    // recorded by now; the handler in place before is restored first.
    ~ItemModel() override
    {
        qInstallMessageHandler(m_previous);
        EXPECT_EQ(s_found, QStringList()) << "the model tester's findings";
    }

    // Parented to the model, the tester is deleted with it; Warning mode turns failures into
    // messages for the handler instead of aborting the run.
    void check(QAbstractItemModel* model)
    {
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning,
                                     model);
    }

    // Reads column 0 of each row as text in the given role.
    static QStringList rows(const QAbstractItemModel& model, int role = Qt::DisplayRole)
    {
        QStringList out;
        for (int r = 0; r < model.rowCount(); ++r)
            out << model.index(r, 0).data(role).toString();
        return out;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Only non-debug messages in the qt.modeltest category count; other Qt output is ignored.
        if (type != QtDebugMsg && qstrcmp(context.category, "qt.modeltest") == 0)
            s_found << text;
    }

    static inline QStringList s_found;
    // As a member initializer, the handler is installed before any test body runs, and the old one
    // is kept for the destructor.
    QtMessageHandler m_previous = qInstallMessageHandler(&ItemModel::record);
};

ListEntry entry(const QString& text, int number, EntryPicture picture = {})
{
    // The number is passed both as text and as an int, after the label and before the picture.
    return {text, QString::number(number), number, picture};
}

TEST_F(ItemModel, DirectoryEntriesAreReplacedInOneResetAndShowTheirRoles)
{
    EntryListModel model;
    check(&model);
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // A file under the temp folder that the test never creates.
    EntryPicture missingFile{EntryPicture::Kind::File, CategoryPicture::Calendar,
                             QDir::temp().filePath(u"no-such-picture.jpg"_s)};
    model.setEntries(
        {entry(u"1- الخدمات"_s, 16401, {EntryPicture::Kind::Category, CategoryPicture::Shop, {}}),
         entry(u"2- المتاجر"_s, 16406, missingFile), entry(u"3- بلا صورة"_s, 16407)});
    // Replacing three entries brings exactly one about-to-reset and one reset, with no row-by-row
    // signals.
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(rows(model), QStringList({u"1- الخدمات"_s, u"2- المتاجر"_s, u"3- بلا صورة"_s}));
    EXPECT_EQ(rows(model, Qt::AccessibleTextRole), rows(model));
    EXPECT_EQ(rows(model, EntryListModel::NumberRole),
              QStringList({u"16401"_s, u"16406"_s, u"16407"_s}));
    EXPECT_EQ(model.index(1, 0).data(EntryListModel::IndexRole).toInt(), 16406);
    // A picture file that is not there shows the category's picture instead.
    EXPECT_FALSE(model.index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    // An entry with no picture at all has no decoration value.
    EXPECT_FALSE(model.index(2, 0).data(Qt::DecorationRole).isValid());
    // Row 3 is past the three entries, so its index is invalid.
    EXPECT_FALSE(model.index(3, 0).isValid());

    model.clear();
    // Clearing is one more reset, the second.
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
}

ProductEntry product(const QString& number, const QString& name, const QString& price)
{
    ProductEntry e;
    e.number = number;
    e.text = name;
    e.price = price;
    // Every product here has kind 1.
    e.kind = 1;
    return e;
}

TEST_F(ItemModel, ProductsNarrowAsTheQueryGrowsAndWidenWhenItShrinks)
{
    ProductListModel model;
    check(&model);
    model.setEntries({product(u"1"_s, u"أرز مصري"_s, u"1500"_s),
                      product(u"2"_s, u"ارز بسمتي"_s, u"2500"_s),
                      product(u"3"_s, u"سكر"_s, u"900"_s), product(u"4"_s, u"زيت"_s, u"3000"_s)},
                     QString(), CategoryPicture::None);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(rows(model, ProductListModel::PriceRole),
              QStringList({u"1500"_s, u"2500"_s, u"900"_s, u"3000"_s}));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Typed without the hamza, the query still finds both kinds of rice.
    model.setFilter(u"ار"_s);
    EXPECT_EQ(rows(model), QStringList({u"أرز مصري"_s, u"ارز بسمتي"_s}));
    model.setFilter(u"ارز ب"_s);
    EXPECT_EQ(rows(model), QStringList{u"ارز بسمتي"_s});
    model.setFilter(u"س"_s);
    // A one-letter query matches inside later words too, not only at the start of a name.
    EXPECT_EQ(rows(model), QStringList({u"ارز بسمتي"_s, u"سكر"_s}));
    model.setFilter(QString());
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(reset.count(), 4) << "one reset per query";
    // entry takes a source position, so clearing the filter shows row 2 as the third product.
    EXPECT_EQ(model.entry(2).number, u"3"_s);

    // A new listing keeps the query that is typed.
    model.setFilter(u"ز"_s);
    // setListed takes source positions in display order; with the query still applied, position 2
    // drops out, and positions 3 and 0 remain in that order.
    model.setListed({3, 2, 0});
    EXPECT_EQ(rows(model), QStringList({u"زيت"_s, u"أرز مصري"_s}));

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ItemModel, AFetchedPictureRedrawsOnlyTheRowsOfItsProduct)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ProductListModel model;
    check(&model);
    // Products 0 and 2 share number 7; the picture looked up is the folder plus the number and
    // ".jpg", as the file saved below shows.
    model.setEntries({product(u"7"_s, u"شاي"_s, u"10"_s), product(u"8"_s, u"قهوة"_s, u"20"_s),
                      product(u"7"_s, u"شاي أخضر"_s, u"30"_s)},
                     folder.path() + u'/', CategoryPicture::None);
    const QIcon before = model.index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    ASSERT_FALSE(before.isNull()) << "a product without its picture shows a neutral one";

    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath(u"7.jpg"_s)));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // After forgetting, the next read of number 7 picks up the file saved after the first read.
    model.forgetPicture(u"7"_s);

    // One signal per row with number 7, each for a single cell and only the decoration role; the
    // row with number 8 is left alone.
    ASSERT_EQ(changed.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const QModelIndex row = changed.at(i).at(0).toModelIndex();
        EXPECT_EQ(row, changed.at(i).at(1).toModelIndex());
        EXPECT_EQ(model.entry(row.row()).number, u"7"_s);
        EXPECT_EQ(changed.at(i).at(2).value<QList<int>>(), QList<int>{Qt::DecorationRole});
    }
    const QImage shown =
        model.index(2, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(70, 60).toImage();
    // Sampling the middle of a 70 by 60 pixmap checks that the red file is drawn, not the neutral
    // picture.
    EXPECT_GT(qRed(shown.pixel(35, 30)), 200);
    EXPECT_LT(qGreen(shown.pixel(35, 30)), 60);
}

TEST_F(ItemModel, TheSearchFilterFoldsWhatIsTypedAndIgnoresARepeat)
{
    QStringListModel source(
        {u"مكتبة المعرفة"_s, u"صيدلية الشفاء"_s, u"مخبز الشام"_s, u"Book Shop"_s});
    FoldedFilterModel filter;
    filter.setSourceModel(&source);
    check(&filter);
    check(&source);

    // The query is folded the same way as the names: trimmed, case-folded, with taa marbuta
    // matched as haa.
    const struct {
        QString typed;
        QStringList kept;
    } cases[] = {
        {u"  مكتبه "_s, {u"مكتبة المعرفة"_s}}, // taa marbuta typed as haa, blanks around
        {u"الش"_s, {u"صيدلية الشفاء"_s, u"مخبز الشام"_s}},
        {u"BOOK"_s, {u"Book Shop"_s}},
        {u"لا شيء"_s, {}},
        {QString(), {u"مكتبة المعرفة"_s, u"صيدلية الشفاء"_s, u"مخبز الشام"_s, u"Book Shop"_s}},
    };
    for (const auto& c : cases) {
        filter.setQuery(c.typed);
        EXPECT_EQ(rows(filter), c.kept) << c.typed.toStdString();
    }

    filter.setQuery(u"الش"_s);
    QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&filter, &QAbstractItemModel::rowsInserted);
    // The leading blank folds away, so the query equals the one before and no rows move.
    filter.setQuery(u" الش"_s);
    EXPECT_EQ(removed.count() + inserted.count(), 0) << "the same query folded changes nothing";

    // The source changing under a query is filtered too.
    source.insertRows(0, 1);
    source.setData(source.index(0, 0), u"الشروق"_s);
    EXPECT_EQ(rows(filter), QStringList({u"الشروق"_s, u"صيدلية الشفاء"_s, u"مخبز الشام"_s}));
}

TEST_F(ItemModel, TheCartGridShowsTheCartAndHandsTypedQuantitiesBack)
{
    Cart cart;
    CartModel model(cart);
    check(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    cart.add(u"7"_s, u"شاي"_s, u"3"_s, u"2.5"_s);
    cart.add(u"9"_s, u"سكر"_s, u"1"_s, u"4"_s);
    model.reset();
    EXPECT_EQ(reset.count(), 1);

    // Beyond the two cart lines there is one empty row at the end.
    ASSERT_EQ(model.rowCount(), 3) << "two cart rows and the empty row";
    ASSERT_EQ(model.columnCount(), int(Cart::ColumnCount));
    for (int r = 0; r < model.rowCount(); ++r)
        for (int c = 0; c < model.columnCount(); ++c)
            EXPECT_EQ(model.index(r, c).data().toString(), cart.cell(c, r)) << r << "," << c;
    EXPECT_EQ(model.headerData(Cart::Quantity, Qt::Horizontal, Qt::DisplayRole).toString(),
              texts::columnQuantity);
    EXPECT_EQ(model.headerData(Cart::Name, Qt::Horizontal, Qt::DisplayRole).toString(),
              texts::columnName);

    QSignalSpy typed(&model, &CartModel::typed);
    QList<int> editable;
    // On row 1, flags and setData must agree with Cart::isEditable for each column.
    for (int c = 0; c < model.columnCount(); ++c) {
        const bool canEdit = Cart::isEditable(c);
        EXPECT_EQ(model.flags(model.index(1, c)).testFlag(Qt::ItemIsEditable), canEdit) << c;
        EXPECT_EQ(model.setData(model.index(1, c), u"5"_s, Qt::EditRole), canEdit) << c;
        if (canEdit)
            editable << c;
    }
    EXPECT_TRUE(editable.contains(int(Cart::Quantity)));
    ASSERT_EQ(typed.count(), editable.size()) << "one signal per editable cell, none for the rest";
    // Each signal carries the column, the row and the typed text, in the order the columns were
    // edited.
    for (int i = 0; i < typed.count(); ++i) {
        EXPECT_EQ(typed.at(i).at(0).toInt(), editable[i]);
        EXPECT_EQ(typed.at(i).at(1).toInt(), 1);
        EXPECT_EQ(typed.at(i).at(2).toString(), u"5"_s);
    }
    // The cart takes the text only once it is checked, never from the model itself.
    EXPECT_EQ(cart.cell(Cart::Quantity, 1), u"1"_s);
}

} // namespace
} // namespace nuvo::test
