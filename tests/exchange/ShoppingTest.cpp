#include "ArabicFold.h"
#include "Cart.h"
#include "FileError.h"
#include "NumberFormat.h"
#include "OrderDocument.h"
#include "ProductCatalogue.h"
#include "QtPrinters.h"
#include "ServerTree.h"

#include <gtest/gtest.h>

namespace nuvo::test {
namespace {

QStringList texts(const QList<ProductEntry>& entries)
{
    QStringList out;
    for (const ProductEntry& e : entries)
        out << e.text;
    return out;
}

TEST(CompactCatalogue, MarkerKindAndModes)
{
    const QStringList shown{"1", "s2:0!12!0!Drinks+cold"};
    const auto groups = listCatalogue(shown, ListingMode::Groups, {}, false);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].text, "Drinks");
    EXPECT_EQ(groups[0].detail(), "12!0");
    EXPECT_EQ(groups[0].price, "0");
    EXPECT_TRUE(listCatalogue(shown, ListingMode::Products, {}, false).isEmpty());

    const QStringList hidden{"1", "h2:0!12!0!Drinks+cold"};
    EXPECT_TRUE(listCatalogue(hidden, ListingMode::Groups, {}, false).isEmpty());
    EXPECT_EQ(texts(listCatalogue(hidden, ListingMode::Groups, {}, true)), QStringList{"Drinks"})
        << "owner mode lists every line";

    const ProductDetail d = parseDetail("12!0");
    EXPECT_EQ(d.number, "12");
    EXPECT_EQ(d.group, "");
    EXPECT_EQ(d.video, "");
    EXPECT_EQ(d.note, "0");
}

TEST(CompactCatalogue, MissingSeparatorsGiveEmptyFields)
{
    CatalogueFields f;
    splitCompactLine("s1:only a name", f);
    EXPECT_EQ(f.marker, "s");
    EXPECT_EQ(f.kind, "1");
    EXPECT_EQ(f.group, "");
    EXPECT_EQ(f.number, "");
    EXPECT_EQ(f.name, "only a name");
    splitCompactLine("no colon!7!2!x", f);
    EXPECT_EQ(f.marker, "");
    EXPECT_EQ(f.group, "no colon");
    EXPECT_EQ(f.name, "x");
}

TEST(KeyedCatalogue, EveryEntryListedAndFieldsKeptFromTheEntryBefore)
{
    QStringList lines{"0"};
    lines << ServerTree::keyedLines({
        {{"1_1", "1"},
         {"1_2", "Group+x"},
         {"1_3", "0"},
         {"1_4", "0"},
         {"1_5", "h2"},
         {"1_6", "group note"},
         {"1_7", "yt+junk"}},
        {{"1_1", "2"}, {"1_2", "Tea"}, {"1_3", "2.5"}, {"1_4", "1"}, {"1_5", "s1"}, {"1_7", ""}},
        {{"1_1", "3"},
         {"1_2", "Rice"},
         {"1_3", "4"},
         {"1_4", "9"},
         {"1_5", "s1"},
         {"1_6", "own note"},
         {"1_7", ""}},
    });
    lines.insert(3, QString());
    const auto groups = listCatalogue(lines, ListingMode::Groups, {}, false);
    ASSERT_EQ(groups.size(), 1) << "the marker does not filter the keyed format";
    EXPECT_EQ(groups[0].text, "Group");
    EXPECT_EQ(groups[0].detail(), "1!0!yt!group note");

    const auto products = listCatalogue(lines, ListingMode::Products, {}, false);
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[0].detail(), "2!1!!group note") << "a missing \"1_6\" keeps the note before";
    EXPECT_EQ(products[0].price, "2.5");
    EXPECT_EQ(texts(listCatalogue(lines, ListingMode::Members, "1", false)), QStringList{"Tea"});
    EXPECT_TRUE(
        listCatalogue(QStringList{"2", "s1:0!1!1!x"}, ListingMode::Products, {}, false).isEmpty())
        << "an unknown format flag lists nothing";
}

TEST(BranchFile, LinesOfTheProductInFileOrder)
{
    const QStringList lines{"12:9:first line is skipped",
                            "12:100:فرع المدينة+x",
                            "13:50:other",
                            "12:110:فرع الريف",
                            "",
                            "nocolon"};
    const auto entries = branchesOf(lines, "12");
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].text, "فرع المدينة");
    EXPECT_EQ(entries[0].price, "100");
    EXPECT_EQ(entries[1].text, "فرع الريف");
}

TEST(SearchFolding, SpellingVariantsMatch)
{
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {"أرز", "ارز بسمتي"},    {"ارز", "أرز بسمتي"},   {"إبريق", "ابريق شاي"},
        {"قهوة", "قهوه عربية"},  {"مستشفى", "مستشفي"},   {"کیک", "كيك بالشوكولا"},
        {"مـاء", "ماء"},         {"سُكَّر", "سكر ناعم"},    {"TEA", "green tea"},
        {"٢٥٠ غ", "قهوة 250 غ"}, {"۱۲", "علبة 12 قطعة"}, {"7", "حليب ٧ ليتر"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(foldForSearch(c.stored).contains(foldForSearch(c.typed)))
            << c.typed.toStdString() << " / " << c.stored.toStdString();
    EXPECT_FALSE(foldForSearch(u"ارز").contains(foldForSearch(u"سكر")));
}

TEST(NumberPatterns, WholeGroupedAndGeneral)
{
    EXPECT_EQ(formatWhole(7.2), "7");
    EXPECT_EQ(formatWhole(2.5), "3");
    EXPECT_EQ(formatWhole(-2.5), "-3");
    EXPECT_EQ(formatWhole(-0.2), "0");
    EXPECT_EQ(formatGrouped(1234567.891), "1,234,567.89");
    EXPECT_EQ(formatGrouped(7.2), "7.2");
    EXPECT_EQ(formatGrouped(1000), "1,000");
    EXPECT_EQ(formatGrouped(0.004), "0");
    EXPECT_EQ(formatGrouped(-1234.567), "-1,234.57");
    EXPECT_EQ(formatGeneral(1234567.891), "1234567.891");
    EXPECT_EQ(formatGeneral(7.2), "7.2");
    EXPECT_DOUBLE_EQ(parseDecimal(" 2.4 "), 2.4);
    EXPECT_THROW(parseDecimal("2,4"), FileError);
    EXPECT_THROW(parseDecimal(""), FileError);
}

TEST(NumberPatterns, PhoneDigitsReadAsDigitsAndTypedQuantitiesOfAtLeastOne)
{
    EXPECT_EQ(latinDigits("٠١٢٣٤٥٦٧٨٩ ۰۱۲۳۴۵۶۷۸۹ ٢٫٥"), "0123456789 0123456789 2.5");
    EXPECT_DOUBLE_EQ(parseDecimal("٢٫٥"), 2.5);
    EXPECT_EQ(parseWhole("۱۲"), 12);
    const struct {
        const char* typed;
        std::optional<QString> taken;
    } cases[] = {
        {"7", "7"}, {" ٣ ", "3"}, {"۱۲", "12"}, {"2.5", "3"}, {"0", {}},
        {"-5", {}}, {"0.4", {}},  {"", {}},     {"abc", {}},  {"1e400", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cart::typedQuantity(c.typed), c.taken) << c.typed;

    Cart cart;
    cart.add("1", "شاي", "٣", "2");
    EXPECT_EQ(cart.lines(), QStringList{"1=شاي=3=2="});
}

QStringList column(const Cart& cart, int c)
{
    QStringList out;
    for (int r = 0; r < cart.rowCount(); ++r)
        out << cart.cell(c, r);
    return out;
}

TEST(CartGrid, AddRecomputesFromUnroundedValuesAndRebuildRounds)
{
    Cart cart;
    cart.add("7", "Tea", "3", "2.4");
    EXPECT_EQ(cart.lines(), QStringList{"7=Tea=3=2.4="});
    ASSERT_EQ(cart.rowCount(), 2) << "the cart rows and one empty row";
    EXPECT_EQ(cart.rows()[0], QStringList({"1", "Tea", "3", "2", "7", "7", ""}));
    EXPECT_EQ(cart.rows()[1], QStringList(7));
    EXPECT_EQ(cart.totalText(), "7.2");
    EXPECT_EQ(cart.generalTotalText(), "7.2");

    cart.plus(0);
    EXPECT_EQ(cart.lines(), QStringList{"7=Tea=4=2="});
    EXPECT_EQ(cart.rows()[0], QStringList({"1", "Tea", "4", "2", "8", "7", ""}));
    EXPECT_EQ(cart.totalText(), "8");

    cart.clear();
    cart.add("1", "Big", "1", "1234567.891");
    EXPECT_EQ(cart.totalText(), "1,234,567.89");
    EXPECT_EQ(cart.generalTotalText(), "1234567.891");
}

TEST(CartGrid, QuantityButtonsEditsAndDeletions)
{
    Cart cart;
    for (const QString quantity : {"0", "-3", "1"}) {
        cart.add("1", "A", quantity, "10");
        EXPECT_EQ(cart.lines().last(), "1=A=1=10=") << quantity.toStdString();
    }
    cart.add("2", "B=C", "5", "1");
    EXPECT_EQ(cart.cell(Cart::Name, 3), "B-C") << "a name cannot shift the fields";

    cart.minus(0);
    EXPECT_EQ(cart.cell(Cart::Quantity, 0), "1") << "\"-\" stops at 1";
    cart.minus(3);
    EXPECT_EQ(cart.cell(Cart::Quantity, 3), "4");

    cart.setCell(Cart::Quantity, 3, "6");
    cart.quantityEdited(Cart::Quantity, 3);
    EXPECT_EQ(cart.lines().last(), "2=B-C=6=1=");
    cart.setCell(Cart::Quantity, 3, "six");
    EXPECT_THROW(cart.quantityEdited(Cart::Quantity, 3), FileError);
    EXPECT_EQ(cart.cell(Cart::Quantity, 3), "6") << "the grid shows the lines again";

    cart.deleteRow(1);
    EXPECT_EQ(column(cart, Cart::Sequence), QStringList({"1", "2", "3", ""}));
    EXPECT_EQ(column(cart, Cart::Number), QStringList({"1", "1", "2", ""}));

    EXPECT_THROW(cart.add("9", "odd", "1", "ask us"), FileError);
    EXPECT_EQ(cart.lines().size(), 3) << "a price that is not a number never enters the cart";

    cart.clear();
    EXPECT_EQ(cart.rowCount(), 0);
    EXPECT_EQ(cart.totalText(), "");
    EXPECT_EQ(cart.generalTotalText(), "");
    cart.add("1", "A", "1", "1");
    cart.deleteRow(0);
    EXPECT_EQ(cart.rowCount(), 0);
}

TEST(OrderDocumentText, OneRowIsTheTemplate)
{
    Cart cart;
    cart.add(" 12 ", "Tea", "3", "2.4");
    const QStringList doc =
        orderDocument(cart, {cart.totalText(), "Ali \"the\" buyer", "0999.htms", ""});
    EXPECT_EQ(
        doc, QStringList({"{", "\"items\": [", "{", "\"sys\": { \"id\": \"12\" },", "\"fields\": {",
                          "\"title\": \"7.2\",", "\"price\":3,", "\"mtup\":Ali \"the\" buyer,",
                          "\"mtrcode\":0999.htms,", "\"it_note\":,", "}", "}", "]", "}"}));
}

TEST(OrderDocumentText, ThreeRowsANoteOfTwoLinesAndAnEmptyTitle)
{
    Cart cart;
    cart.add("1", "A", "1", "1");
    cart.add("2", "B", "2", "1");
    cart.add("3", "C", "3", "1");
    cart.clearTotalText();
    const QStringList doc =
        orderDocument(cart, {cart.totalText(), "ادخل اسمك", "0999.htms", "line one\r\nline two"});
    ASSERT_EQ(doc.size(), 34);
    EXPECT_EQ(doc[11], "},");
    EXPECT_EQ(doc[21], "},");
    EXPECT_EQ(doc[30], "}");
    EXPECT_EQ(doc[5], "\"title\": \"\",");
    EXPECT_EQ(doc[7], "\"mtup\":ادخل اسمك,");
    EXPECT_EQ(doc[9], "\"it_note\":line one\r\nline two,");
    // Saved as lines joined by CR LF, the second note line stands on a line of its own.
    EXPECT_TRUE(joinLines(doc).contains("\r\nline two,\r\n}"));
}

TEST(OrderNames, KindsAndTheirLogRecords)
{
    const QDateTime at(QDate(2026, 12, 9), QTime(14, 5));
    EXPECT_EQ(orderFileName(OrderKind::Order, "0999", at), "0999.htms");
    EXPECT_EQ(orderFileName(OrderKind::Sale, "0999", at), "09-14:05.uml");
    EXPECT_EQ(orderFileName(OrderKind::Purchase, "0999", at), "09-14:05.umb");
    EXPECT_EQ(orderFileName(OrderKind::Payment, "0999", at), "09-14:05.umd");
    EXPECT_EQ(orderFileName(OrderKind::Receipt, "0999", at), "09-14:05.umk");

    Cart cart;
    cart.add("12", " Tea ", "3", "2.4");
    EXPECT_EQ(orderLogRecord(cart, "stamp", OrderKind::Sale),
              QStringList({"stamp", "مبيع", " ", "Tea:3:2:7:12", "::::", " "}));
}

} // namespace
} // namespace nuvo::test
