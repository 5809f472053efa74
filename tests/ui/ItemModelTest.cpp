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

namespace nuvo::test {
namespace {

// Every model here runs under Qt's model tester; what it finds wrong (a row
// count that disagrees with the rows, a reset without its begin) fails the test.
class ItemModel : public ::testing::Test {
protected:
    ItemModel() { s_found.clear(); }
    ~ItemModel() override
    {
        qInstallMessageHandler(m_previous);
        EXPECT_EQ(s_found, QStringList()) << "the model tester's findings";
    }

    void check(QAbstractItemModel* model)
    {
        new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning,
                                     model);
    }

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
        if (type != QtDebugMsg && qstrcmp(context.category, "qt.modeltest") == 0)
            s_found << text;
    }

    static inline QStringList s_found;
    QtMessageHandler m_previous = qInstallMessageHandler(&ItemModel::record);
};

ListEntry entry(const QString& text, int number, EntryPicture picture = {})
{
    return {text, QString::number(number), number, picture};
}

TEST_F(ItemModel, DirectoryEntriesAreReplacedInOneResetAndShowTheirRoles)
{
    EntryListModel model;
    check(&model);
    QSignalSpy aboutToReset(&model, &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    EntryPicture missingFile{EntryPicture::Kind::File, CategoryPicture::Calendar,
                             QDir::temp().filePath("no-such-picture.jpg")};
    model.setEntries(
        {entry("1- الخدمات", 16401, {EntryPicture::Kind::Category, CategoryPicture::Shop, {}}),
         entry("2- المتاجر", 16406, missingFile), entry("3- بلا صورة", 16407)});
    EXPECT_EQ(aboutToReset.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(rows(model), QStringList({"1- الخدمات", "2- المتاجر", "3- بلا صورة"}));
    EXPECT_EQ(rows(model, Qt::AccessibleTextRole), rows(model));
    EXPECT_EQ(rows(model, EntryListModel::NumberRole), QStringList({"16401", "16406", "16407"}));
    EXPECT_EQ(model.index(1, 0).data(EntryListModel::IndexRole).toInt(), 16406);
    // A picture file that is not there shows the category's picture instead.
    EXPECT_FALSE(model.index(1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_FALSE(model.index(2, 0).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(model.index(3, 0).isValid());

    model.clear();
    EXPECT_EQ(reset.count(), 2);
    EXPECT_EQ(model.rowCount(), 0);
}

ProductEntry product(const QString& number, const QString& name, const QString& price)
{
    ProductEntry e;
    e.number = number;
    e.text = name;
    e.price = price;
    e.kind = 1;
    return e;
}

TEST_F(ItemModel, ProductsNarrowAsTheQueryGrowsAndWidenWhenItShrinks)
{
    ProductListModel model;
    check(&model);
    model.setEntries({product("1", "أرز مصري", "1500"), product("2", "ارز بسمتي", "2500"),
                      product("3", "سكر", "900"), product("4", "زيت", "3000")},
                     QString(), CategoryPicture::None);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(rows(model, ProductListModel::PriceRole),
              QStringList({"1500", "2500", "900", "3000"}));

    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Typed without the hamza, the query still finds both kinds of rice.
    model.setFilter("ار");
    EXPECT_EQ(rows(model), QStringList({"أرز مصري", "ارز بسمتي"}));
    model.setFilter("ارز ب");
    EXPECT_EQ(rows(model), QStringList{"ارز بسمتي"});
    model.setFilter("س");
    EXPECT_EQ(rows(model), QStringList({"ارز بسمتي", "سكر"}));
    model.setFilter("");
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(reset.count(), 4) << "one reset per query";
    EXPECT_EQ(model.entry(2).number, "3");

    // A new listing keeps the query that is typed.
    model.setFilter("ز");
    model.setListed({3, 2, 0});
    EXPECT_EQ(rows(model), QStringList({"زيت", "أرز مصري"}));

    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ItemModel, AFetchedPictureRedrawsOnlyTheRowsOfItsProduct)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ProductListModel model;
    check(&model);
    model.setEntries(
        {product("7", "شاي", "10"), product("8", "قهوة", "20"), product("7", "شاي أخضر", "30")},
        folder.path() + '/', CategoryPicture::None);
    const QIcon before = model.index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    ASSERT_FALSE(before.isNull()) << "a product without its picture shows a neutral one";

    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder.filePath("7.jpg")));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.forgetPicture("7");

    ASSERT_EQ(changed.count(), 2);
    for (int i = 0; i < 2; ++i) {
        const QModelIndex row = changed.at(i).at(0).toModelIndex();
        EXPECT_EQ(row, changed.at(i).at(1).toModelIndex());
        EXPECT_EQ(model.entry(row.row()).number, "7");
        EXPECT_EQ(changed.at(i).at(2).value<QList<int>>(), QList<int>{Qt::DecorationRole});
    }
    const QImage shown =
        model.index(2, 0).data(Qt::DecorationRole).value<QIcon>().pixmap(70, 60).toImage();
    EXPECT_GT(qRed(shown.pixel(35, 30)), 200);
    EXPECT_LT(qGreen(shown.pixel(35, 30)), 60);
}

TEST_F(ItemModel, TheSearchFilterFoldsWhatIsTypedAndIgnoresARepeat)
{
    QStringListModel source({"مكتبة المعرفة", "صيدلية الشفاء", "مخبز الشام", "Book Shop"});
    FoldedFilterModel filter;
    filter.setSourceModel(&source);
    check(&filter);
    check(&source);

    const struct {
        QString typed;
        QStringList kept;
    } cases[] = {
        {"  مكتبه ", {"مكتبة المعرفة"}}, // taa marbuta typed as haa, blanks around
        {"الش", {"صيدلية الشفاء", "مخبز الشام"}},
        {"BOOK", {"Book Shop"}},
        {"لا شيء", {}},
        {"", {"مكتبة المعرفة", "صيدلية الشفاء", "مخبز الشام", "Book Shop"}},
    };
    for (const auto& c : cases) {
        filter.setQuery(c.typed);
        EXPECT_EQ(rows(filter), c.kept) << c.typed.toStdString();
    }

    filter.setQuery("الش");
    QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&filter, &QAbstractItemModel::rowsInserted);
    filter.setQuery(" الش");
    EXPECT_EQ(removed.count() + inserted.count(), 0) << "the same query folded changes nothing";

    // The source changing under a query is filtered too.
    source.insertRows(0, 1);
    source.setData(source.index(0, 0), "الشروق");
    EXPECT_EQ(rows(filter), QStringList({"الشروق", "صيدلية الشفاء", "مخبز الشام"}));
}

TEST_F(ItemModel, TheCartGridShowsTheCartAndHandsTypedQuantitiesBack)
{
    Cart cart;
    CartModel model(cart);
    check(&model);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    cart.add("7", "شاي", "3", "2.5");
    cart.add("9", "سكر", "1", "4");
    model.reset();
    EXPECT_EQ(reset.count(), 1);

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
    for (int c = 0; c < model.columnCount(); ++c) {
        const bool canEdit = Cart::isEditable(c);
        EXPECT_EQ(model.flags(model.index(1, c)).testFlag(Qt::ItemIsEditable), canEdit) << c;
        EXPECT_EQ(model.setData(model.index(1, c), "5", Qt::EditRole), canEdit) << c;
        if (canEdit)
            editable << c;
    }
    EXPECT_TRUE(editable.contains(int(Cart::Quantity)));
    ASSERT_EQ(typed.count(), editable.size()) << "one signal per editable cell, none for the rest";
    for (int i = 0; i < typed.count(); ++i) {
        EXPECT_EQ(typed.at(i).at(0).toInt(), editable[i]);
        EXPECT_EQ(typed.at(i).at(1).toInt(), 1);
        EXPECT_EQ(typed.at(i).at(2).toString(), "5");
    }
    // The cart takes the text only once it is checked, never from the model itself.
    EXPECT_EQ(cart.cell(Cart::Quantity, 1), "1");
}

} // namespace
} // namespace nuvo::test
