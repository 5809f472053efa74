/*
 * Exercises the shopping side of the program. It lists a product catalogue in its compact and
 * keyed line formats, reads a branch file, folds Arabic spelling variants for search, and formats
 * and parses numbers. It also tests the Cart and what is built from it. A cart keeps text lines
 * plus a grid of rows with totals; adding, the plus and minus buttons, edits and deletions each
 * bring the grid and the lines back in step. orderDocument, orderFileName and orderLogRecord then
 * turn a cart into the order text, its file name and its log entry.
 */
#include "ArabicFold.h"
#include "Cart.h"
#include "FileError.h"
#include "NumberFormat.h"
#include "OrderDocument.h"
#include "ProductCatalogue.h"
#include "QtPrinters.h"
#include "ServerTree.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Collects each entry's shown text so that a whole listing can be compared in one assertion.
QStringList texts(const QList<ProductEntry>& entries)
{
    QStringList out;
    for (const ProductEntry& e : entries)
        out << e.text;
    return out;
}

// The first line is the format flag, and "1" selects compact lines. Such a line holds a marker, a
// kind, a colon, then group, number, price and name separated by "!", and the name stops at "+".
// Kind "2" appears in group listings and not in product listings. Marker "h" hides a line unless
// the last argument is true.
TEST(CompactCatalogue, MarkerKindAndModes)
{
    const QStringList shown{u"1"_s, u"s2:0!12!0!Drinks+cold"_s};
    const auto groups = listCatalogue(shown, ListingMode::Groups, {}, false);
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].text, u"Drinks"_s);
    EXPECT_EQ(groups[0].detail(), u"12!0"_s);
    EXPECT_EQ(groups[0].price, u"0"_s);
    EXPECT_TRUE(listCatalogue(shown, ListingMode::Products, {}, false).isEmpty());

    const QStringList hidden{u"1"_s, u"h2:0!12!0!Drinks+cold"_s};
    EXPECT_TRUE(listCatalogue(hidden, ListingMode::Groups, {}, false).isEmpty());
    EXPECT_EQ(texts(listCatalogue(hidden, ListingMode::Groups, {}, true)), QStringList{u"Drinks"_s})
        << "owner mode lists every line";

    // The detail is split on "!". With two parts, the second lands in note, and group and video
    // stay empty.
    const ProductDetail d = parseDetail(u"12!0"_s);
    EXPECT_EQ(d.number, u"12"_s);
    EXPECT_EQ(d.group, QString());
    EXPECT_EQ(d.video, QString());
    EXPECT_EQ(d.note, u"0"_s);
}

// Without a colon, marker and kind are empty and the whole head becomes the group. Without "!",
// the text after the colon becomes the name, and group and number are empty.
TEST(CompactCatalogue, MissingSeparatorsGiveEmptyFields)
{
    CatalogueFields f;
    splitCompactLine(u"s1:only a name"_s, f);
    EXPECT_EQ(f.marker, u"s"_s);
    EXPECT_EQ(f.kind, u"1"_s);
    EXPECT_EQ(f.group, QString());
    EXPECT_EQ(f.number, QString());
    EXPECT_EQ(f.name, u"only a name"_s);
    splitCompactLine(u"no colon!7!2!x"_s, f);
    EXPECT_EQ(f.marker, QString());
    EXPECT_EQ(f.group, u"no colon"_s);
    EXPECT_EQ(f.name, u"x"_s);
}

// Flag "0" reads entries made by ServerTree::keyedLines. Traced from the results, "1_1" is the
// number, "1_2" the name, "1_3" the price, "1_4" the group, "1_5" the marker and kind, "1_6" the
// note and "1_7" the video. A key missing from an entry keeps the value of the entry before it.
TEST(KeyedCatalogue, EveryEntryListedAndFieldsKeptFromTheEntryBefore)
{
    QStringList lines{u"0"_s};
    lines << ServerTree::keyedLines({
        {{u"1_1"_s, u"1"_s},
         {u"1_2"_s, u"Group+x"_s},
         {u"1_3"_s, u"0"_s},
         {u"1_4"_s, u"0"_s},
         {u"1_5"_s, u"h2"_s},
         {u"1_6"_s, u"group note"_s},
         {u"1_7"_s, u"yt+junk"_s}},
        {{u"1_1"_s, u"2"_s},
         {u"1_2"_s, u"Tea"_s},
         {u"1_3"_s, u"2.5"_s},
         {u"1_4"_s, u"1"_s},
         {u"1_5"_s, u"s1"_s},
         {u"1_7"_s, QString()}},
        {{u"1_1"_s, u"3"_s},
         {u"1_2"_s, u"Rice"_s},
         {u"1_3"_s, u"4"_s},
         {u"1_4"_s, u"9"_s},
         {u"1_5"_s, u"s1"_s},
         {u"1_6"_s, u"own note"_s},
         {u"1_7"_s, QString()}},
    });
    // An empty line among the keyed lines changes nothing in the listing.
    lines.insert(3, QString());
    const auto groups = listCatalogue(lines, ListingMode::Groups, {}, false);
    ASSERT_EQ(groups.size(), 1) << "the marker does not filter the keyed format";
    EXPECT_EQ(groups[0].text, u"Group"_s);
    // The detail reads number!group!video!note, and the video, like the name, stops at "+".
    EXPECT_EQ(groups[0].detail(), u"1!0!yt!group note"_s);

    const auto products = listCatalogue(lines, ListingMode::Products, {}, false);
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[0].detail(), u"2!1!!group note"_s)
        << "a missing \"1_6\" keeps the note before";
    EXPECT_EQ(products[0].price, u"2.5"_s);
    // Members lists products whose group equals the given one; only Tea has group "1".
    EXPECT_EQ(texts(listCatalogue(lines, ListingMode::Members, u"1"_s, false)),
              QStringList{u"Tea"_s});
    // A format flag of "2" gives an empty listing.
    EXPECT_TRUE(
        listCatalogue(QStringList{u"2"_s, u"s1:0!1!1!x"_s}, ListingMode::Products, {}, false)
            .isEmpty())
        << "an unknown format flag lists nothing";
}

// Each line is product:price:name. The first line is skipped whatever it holds. Lines for other
// products, empty lines and lines without a colon are left out, and the name stops at "+".
TEST(BranchFile, LinesOfTheProductInFileOrder)
{
    const QStringList lines{u"12:9:first line is skipped"_s,
                            u"12:100:فرع المدينة+x"_s,
                            u"13:50:other"_s,
                            u"12:110:فرع الريف"_s,
                            QString(),
                            u"nocolon"_s};
    const auto entries = branchesOf(lines, u"12"_s);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].text, u"فرع المدينة"_s);
    EXPECT_EQ(entries[0].price, u"100"_s);
    EXPECT_EQ(entries[1].text, u"فرع الريف"_s);
}

// Folding makes hamza forms of alef, ta marbuta and ha, and alef maqsura and ya equal. It also
// matches Persian kaf and yeh with the Arabic letters, drops tatweel and diacritics, lowercases
// Latin letters, and turns Arabic-Indic and Persian digits into Latin ones. A typed word then
// matches either spelling as a substring.
TEST(SearchFolding, SpellingVariantsMatch)
{
    const struct {
        QString typed;
        QString stored;
    } cases[] = {
        {u"أرز"_s, u"ارز بسمتي"_s},    {u"ارز"_s, u"أرز بسمتي"_s},   {u"إبريق"_s, u"ابريق شاي"_s},
        {u"قهوة"_s, u"قهوه عربية"_s},  {u"مستشفى"_s, u"مستشفي"_s},   {u"کیک"_s, u"كيك بالشوكولا"_s},
        {u"مـاء"_s, u"ماء"_s},         {u"سُكَّر"_s, u"سكر ناعم"_s},    {u"TEA"_s, u"green tea"_s},
        {u"٢٥٠ غ"_s, u"قهوة 250 غ"_s}, {u"۱۲"_s, u"علبة 12 قطعة"_s}, {u"7"_s, u"حليب ٧ ليتر"_s},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(foldForSearch(c.stored).contains(foldForSearch(c.typed)))
            << c.typed.toStdString() << " / " << c.stored.toStdString();
    // Different words still do not match, so folding does not make everything match.
    EXPECT_FALSE(foldForSearch(u"ارز").contains(foldForSearch(u"سكر")));
}

// formatWhole rounds halves away from zero (2.5 to 3, -2.5 to -3) and never shows "-0".
// formatGrouped keeps at most two decimals and groups thousands with commas. formatGeneral keeps
// every digit without grouping. parseDecimal trims blanks, accepts only a dot as the decimal
// point, and throws on a comma or an empty string.
TEST(NumberPatterns, WholeGroupedAndGeneral)
{
    EXPECT_EQ(formatWhole(7.2), u"7"_s);
    EXPECT_EQ(formatWhole(2.5), u"3"_s);
    EXPECT_EQ(formatWhole(-2.5), u"-3"_s);
    EXPECT_EQ(formatWhole(-0.2), u"0"_s);
    EXPECT_EQ(formatGrouped(1234567.891), u"1,234,567.89"_s);
    EXPECT_EQ(formatGrouped(7.2), u"7.2"_s);
    EXPECT_EQ(formatGrouped(1000), u"1,000"_s);
    EXPECT_EQ(formatGrouped(0.004), u"0"_s);
    EXPECT_EQ(formatGrouped(-1234.567), u"-1,234.57"_s);
    EXPECT_EQ(formatGeneral(1234567.891), u"1234567.891"_s);
    EXPECT_EQ(formatGeneral(7.2), u"7.2"_s);
    EXPECT_DOUBLE_EQ(parseDecimal(u" 2.4 "_s), 2.4);
    EXPECT_THROW(parseDecimal(u"2,4"_s), FileError);
    EXPECT_THROW(parseDecimal(QString()), FileError);
}

// Arabic-Indic and Persian digits and the Arabic decimal separator become Latin before parsing.
TEST(NumberPatterns, PhoneDigitsReadAsDigitsAndTypedQuantitiesOfAtLeastOne)
{
    EXPECT_EQ(latinDigits(u"٠١٢٣٤٥٦٧٨٩ ۰۱۲۳۴۵۶۷۸۹ ٢٫٥"_s), u"0123456789 0123456789 2.5"_s);
    EXPECT_DOUBLE_EQ(parseDecimal(u"٢٫٥"_s), 2.5);
    EXPECT_EQ(parseWhole(u"۱۲"_s), 12);
    const struct {
        const char* typed;
        std::optional<QString> taken;
    } cases[] = {
        {"7", u"7"_s}, {" ٣ ", u"3"_s}, {"۱۲", u"12"_s}, {"2.5", u"3"_s}, {"0", {}},
        {"-5", {}},    {"0.4", {}},     {"", {}},        {"abc", {}},     {"1e400", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cart::typedQuantity(QString::fromUtf8(c.typed)), c.taken) << c.typed;

    // A cart line is number=name=quantity=price= with a trailing "=". The quantity is stored with
    // Latin digits.
    Cart cart;
    cart.add(u"1"_s, u"شاي"_s, u"٣"_s, u"2"_s);
    EXPECT_EQ(cart.lines(), QStringList{u"1=شاي=3=2="_s});
}

// Reads one grid column down every row, including the trailing empty row.
QStringList column(const Cart& cart, int c)
{
    QStringList out;
    for (int r = 0; r < cart.rowCount(); ++r)
        out << cart.cell(c, r);
    return out;
}

// A grid row holds sequence, name, quantity, rounded price, rounded line total and product number,
// with a seventh column left empty. For example, 3 × 2.4 = 7.2 shows as a line total of 7, while
// the totals keep 7.2.
TEST(CartGrid, AddRecomputesFromUnroundedValuesAndRebuildRounds)
{
    Cart cart;
    cart.add(u"7"_s, u"Tea"_s, u"3"_s, u"2.4"_s);
    EXPECT_EQ(cart.lines(), QStringList{u"7=Tea=3=2.4="_s});
    ASSERT_EQ(cart.rowCount(), 2) << "the cart rows and one empty row";
    EXPECT_EQ(cart.rows()[0],
              QStringList({u"1"_s, u"Tea"_s, u"3"_s, u"2"_s, u"7"_s, u"7"_s, QString()}));
    EXPECT_EQ(cart.rows()[1], QStringList(7));
    EXPECT_EQ(cart.totalText(), u"7.2"_s);
    EXPECT_EQ(cart.generalTotalText(), u"7.2"_s);

    // plus writes the lines back from the grid, whose price cell is already rounded. So 2.4
    // becomes 2 and the total is 4 × 2 = 8, not 9.6.
    cart.plus(0);
    EXPECT_EQ(cart.lines(), QStringList{u"7=Tea=4=2="_s});
    EXPECT_EQ(cart.rows()[0],
              QStringList({u"1"_s, u"Tea"_s, u"4"_s, u"2"_s, u"8"_s, u"7"_s, QString()}));
    EXPECT_EQ(cart.totalText(), u"8"_s);

    cart.clear();
    // totalText groups thousands and keeps two decimals, while generalTotalText keeps every digit.
    cart.add(u"1"_s, u"Big"_s, u"1"_s, u"1234567.891"_s);
    EXPECT_EQ(cart.totalText(), u"1,234,567.89"_s);
    EXPECT_EQ(cart.generalTotalText(), u"1234567.891"_s);
}

TEST(CartGrid, QuantityButtonsEditsAndDeletions)
{
    Cart cart;
    // A quantity below one is added as 1.
    for (const QString& quantity : {u"0"_s, u"-3"_s, u"1"_s}) {
        cart.add(u"1"_s, u"A"_s, quantity, u"10"_s);
        EXPECT_EQ(cart.lines().last(), u"1=A=1=10="_s) << quantity.toStdString();
    }
    // "=" in a name becomes "-", so the line still splits into the same fields.
    cart.add(u"2"_s, u"B=C"_s, u"5"_s, u"1"_s);
    EXPECT_EQ(cart.cell(Cart::Name, 3), u"B-C"_s) << "a name cannot shift the fields";

    // minus never goes below 1; row 3 had 5, so it becomes 4.
    cart.minus(0);
    EXPECT_EQ(cart.cell(Cart::Quantity, 0), u"1"_s) << "\"-\" stops at 1";
    cart.minus(3);
    EXPECT_EQ(cart.cell(Cart::Quantity, 3), u"4"_s);

    // quantityEdited copies the edited cell into its line. An unreadable value throws, and the
    // grid is rebuilt from the unchanged lines.
    cart.setCell(Cart::Quantity, 3, u"6"_s);
    cart.quantityEdited(Cart::Quantity, 3);
    EXPECT_EQ(cart.lines().last(), u"2=B-C=6=1="_s);
    cart.setCell(Cart::Quantity, 3, u"six"_s);
    EXPECT_THROW(cart.quantityEdited(Cart::Quantity, 3), FileError);
    EXPECT_EQ(cart.cell(Cart::Quantity, 3), u"6"_s) << "the grid shows the lines again";

    // After a deletion the sequence is counted again from 1, and the empty row stays last.
    cart.deleteRow(1);
    EXPECT_EQ(column(cart, Cart::Sequence), QStringList({u"1"_s, u"2"_s, u"3"_s, QString()}));
    EXPECT_EQ(column(cart, Cart::Number), QStringList({u"1"_s, u"1"_s, u"2"_s, QString()}));

    EXPECT_THROW(cart.add(u"9"_s, u"odd"_s, u"1"_s, u"ask us"_s), FileError);
    EXPECT_EQ(cart.lines().size(), 3) << "a price that is not a number never enters the cart";

    // Clearing leaves no rows at all, not even the empty one, and both totals become empty.
    // Deleting the only line leaves no rows either.
    cart.clear();
    EXPECT_EQ(cart.rowCount(), 0);
    EXPECT_EQ(cart.totalText(), QString());
    EXPECT_EQ(cart.generalTotalText(), QString());
    cart.add(u"1"_s, u"A"_s, u"1"_s, u"1"_s);
    cart.deleteRow(0);
    EXPECT_EQ(cart.rowCount(), 0);
}

// Each cart row becomes one item. The trimmed product number goes into the sys id, the total text
// into the title and the quantity into "price". Buyer, order file name and note follow the keys
// exactly as given, with no quotes added.
TEST(OrderDocumentText, OneRowIsTheTemplate)
{
    Cart cart;
    cart.add(u" 12 "_s, u"Tea"_s, u"3"_s, u"2.4"_s);
    const QStringList doc =
        orderDocument(cart, {cart.totalText(), u"Ali \"the\" buyer"_s, u"0999.htms"_s, QString()});
    EXPECT_EQ(doc,
              QStringList({u"{"_s, u"\"items\": ["_s, u"{"_s, u"\"sys\": { \"id\": \"12\" },"_s,
                           u"\"fields\": {"_s, u"\"title\": \"7.2\","_s, u"\"price\":3,"_s,
                           u"\"mtup\":Ali \"the\" buyer,"_s, u"\"mtrcode\":0999.htms,"_s,
                           u"\"it_note\":,"_s, u"}"_s, u"}"_s, u"]"_s, u"}"_s}));
}

// clearTotalText empties the title. Each item spans ten lines, every item but the last closes with
// "},", and the list adds two lines before and two after: 3 × 10 + 4 = 34. The note keeps its CR
// LF inside one list entry.
TEST(OrderDocumentText, ThreeRowsANoteOfTwoLinesAndAnEmptyTitle)
{
    Cart cart;
    cart.add(u"1"_s, u"A"_s, u"1"_s, u"1"_s);
    cart.add(u"2"_s, u"B"_s, u"2"_s, u"1"_s);
    cart.add(u"3"_s, u"C"_s, u"3"_s, u"1"_s);
    cart.clearTotalText();
    const QStringList doc = orderDocument(
        cart, {cart.totalText(), u"ادخل اسمك"_s, u"0999.htms"_s, u"line one\r\nline two"_s});
    ASSERT_EQ(doc.size(), 34);
    EXPECT_EQ(doc[11], u"},"_s);
    EXPECT_EQ(doc[21], u"},"_s);
    EXPECT_EQ(doc[30], u"}"_s);
    EXPECT_EQ(doc[5], u"\"title\": \"\","_s);
    EXPECT_EQ(doc[7], u"\"mtup\":ادخل اسمك,"_s);
    EXPECT_EQ(doc[9], u"\"it_note\":line one\r\nline two,"_s);
    // Saved as lines joined by CR LF, the second note line stands on a line of its own.
    EXPECT_TRUE(joinLines(doc).contains(u"\r\nline two,\r\n}"_s));
}

// An order is named from the mobile number with ".htms". The other kinds are named from "09", a
// dash and the hour and minute, with a different extension for each kind.
TEST(OrderNames, KindsAndTheirLogRecords)
{
    const QDateTime at(QDate(2026, 12, 9), QTime(14, 5));
    EXPECT_EQ(orderFileName(OrderKind::Order, u"0999"_s, at), u"0999.htms"_s);
    EXPECT_EQ(orderFileName(OrderKind::Sale, u"0999"_s, at), u"09-14:05.uml"_s);
    EXPECT_EQ(orderFileName(OrderKind::Purchase, u"0999"_s, at), u"09-14:05.umb"_s);
    EXPECT_EQ(orderFileName(OrderKind::Payment, u"0999"_s, at), u"09-14:05.umd"_s);
    EXPECT_EQ(orderFileName(OrderKind::Receipt, u"0999"_s, at), u"09-14:05.umk"_s);

    Cart cart;
    cart.add(u"12"_s, u" Tea "_s, u"3"_s, u"2.4"_s);
    // The record is the stamp, the kind word and a line of one space, then one line per grid row
    // as name:quantity:rounded price:rounded total:number with the name trimmed. The grid's
    // trailing empty row gives "::::", and a line of one space ends the record.
    EXPECT_EQ(orderLogRecord(cart, u"stamp"_s, OrderKind::Sale),
              QStringList({u"stamp"_s, u"مبيع"_s, u" "_s, u"Tea:3:2:7:12"_s, u"::::"_s, u" "_s}));
}

} // namespace
} // namespace nuvo::test
