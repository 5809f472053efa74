/*
 * Checks how the server's store directory is read: which names pass, how a keyed line splits, how
 * category and store lists and their pictures are built, and how entry names are formatted. A
 * piecewise directory index must list exactly what the line scan lists. Store cards, owner codes,
 * the catalogue's company record and the status check are read from data that ServerTree builds
 * out of key/value records. Failures are expected as FileError, and entries listed before a
 * failure are kept.
 */
#include "Catalogue.h"
#include "FileError.h"
#include "KeyedLine.h"
#include "QtPrinters.h"
#include "SafeName.h"
#include "ServerTree.h"
#include "StoreCard.h"
#include "StoreDirectory.h"
#include "TextFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST(PlainNames, HostileNamesAreRefused)
{
    // Refused names are dot names, both path separators, the empty name, an embedded NUL, 256
    // ASCII letters and 128 Arabic letters. Because 255 ASCII letters pass, the limit acts on
    // encoded length: 128 two-byte letters make 256 bytes.
    for (const QString& name : {u".."_s, u"../x"_s, u"a/b"_s, u"a\\b"_s, QString(), u"."_s,
                                u"a"_s + QChar(0) + u"b"_s, QString(256, u'x'), QString(128, u'م')})
        EXPECT_FALSE(isPlainName(name)) << name.toStdString();
    // A name may start with dots as long as more follows. Spaces, colons and non-Latin letters are
    // allowed.
    for (const QString& name : {u"nour"_s, u"0999.htms"_s, u"...dddd"_s, u".dddd"_s,
                                u"متجر النور"_s, u"09-14:05.uml"_s, QString(255, u'x')})
        EXPECT_TRUE(isPlainName(name)) << name.toStdString();
    EXPECT_THROW(requirePlainName(u"a/b"_s), FileError);
}

TEST(KeyedLineReading, KeyAtTwoToFourValueFromSeven)
{
    struct Case {
        QString line;
        QString key;
        QString value;
    };
    // The key is the second to fourth characters and the value starts at the seventh, so with one
    // space "x1_1 12345" gives "2345". Neither part is trimmed, a line too short for a key gives
    // nothing, and the value is cut to 999 characters.
    const Case cases[] = {
        {u"x1_1  12345"_s, u"1_1"_s, u"12345"_s},
        {u"x1_1 12345"_s, u"1_1"_s, u"2345"_s},
        {u" 1_1  12345"_s, u"1_1"_s, u"12345"_s},
        {u"x 1_1 12345"_s, u" 1_"_s, u"12345"_s},
        {u"x1_"_s, QString(), QString()},
        {u"x1_1"_s, u"1_1"_s, QString()},
        {u"x1_1  "_s, u"1_1"_s, QString()},
        {u"x1_1  "_s + QString(1200, u'v'), u"1_1"_s, QString(999, u'v')},
        {u"x1_2  اسم المتجر "_s, u"1_2"_s, u"اسم المتجر "_s},
    };
    for (const Case& c : cases) {
        const KeyedLine line(c.line);
        EXPECT_EQ(line.key().toString(), c.key) << c.line.toStdString();
        EXPECT_EQ(line.value(), c.value) << c.line.toStdString();
    }
}

// Compares captions only, so a failing check prints the whole list in order.
QStringList texts(const QList<ListEntry>& entries)
{
    QStringList out;
    for (const ListEntry& e : entries)
        out << e.text;
    return out;
}

TEST(CategoryList, ListsRecordsWithCodeTwoAndNumbersOnlyListedOnes)
{
    // Only records whose 1_5 is "2" are listed, so "1" and "2 " are not. Record 16409 has no name
    // and borrows the template of the record before it, numbered 2 by its list position.
    const QStringList lines = ServerTree::keyedLines({
        {{u"1_1"_s, u"900"_s}, {u"1_2"_s, u"store"_s}, {u"1_4"_s, u"16401"_s}, {u"1_5"_s, u"1"_s}},
        {{u"1_1"_s, u"901"_s}, {u"1_2"_s, u"not a category"_s}, {u"1_5"_s, u"2 "_s}},
        ServerTree::category(u"16404"_s, u"%d. مطاعم"_s),
        {{u"1_1"_s, u"16409"_s}, {u"1_5"_s, u"2"_s}},
        ServerTree::category(u"16406"_s, u"50%% off"_s),
    });
    QList<ListEntry> entries;
    buildCategoryList(lines, entries);
    EXPECT_EQ(texts(entries), QStringList({u"1. مطاعم"_s, u"2. مطاعم"_s, u"50% off"_s}))
        << "a record without a name shows the name before it";
    // number keeps 1_1 as text and index holds it as an integer. 16404 gets a category picture,
    // while the listed 16409 gets a placeholder.
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].number, u"16404"_s);
    EXPECT_EQ(entries[0].index, 16404);
    EXPECT_EQ(entries[0].picture.kind, EntryPicture::Kind::Category);
    EXPECT_EQ(entries[0].picture.category, CategoryPicture::DeliveryList);
    EXPECT_EQ(entries[1].picture.kind, EntryPicture::Kind::Placeholder);
}

TEST(CategoryList, AFailingEntryStopsTheListAndKeepsTheEntriesBefore)
{
    // Two cases: a %s template, and a number "12a" that is not an integer. Either one throws at
    // the second record and leaves only the first entry, since the list is filled in place.
    for (const QList<KeyedRecord>& failing :
         {QList<KeyedRecord>{ServerTree::category(u"16401"_s, u"fine"_s),
                             ServerTree::category(u"16402"_s, u"%s breaks"_s),
                             ServerTree::category(u"16403"_s, u"never reached"_s)},
          QList<KeyedRecord>{ServerTree::category(u"16401"_s, u"fine"_s),
                             ServerTree::category(u"12a"_s, u"not a number"_s),
                             ServerTree::category(u"16403"_s, u"never reached"_s)}}) {
        QList<ListEntry> entries;
        EXPECT_THROW(buildCategoryList(ServerTree::keyedLines(failing), entries), FileError);
        EXPECT_EQ(texts(entries), QStringList{u"fine"_s});
    }
}

TEST(EntryText, FormatTemplateWithTheRunningNumber)
{
    EXPECT_EQ(formatEntryName(u"plain"_s, 3), u"plain"_s);
    EXPECT_EQ(formatEntryName(u"%d"_s, 3), u"3"_s);
    // Width and precision come from the server's data: they are not applied.
    EXPECT_EQ(formatEntryName(u"No %3d"_s, 7), u"No 7"_s);
    EXPECT_EQ(formatEntryName(u"%.3d-%%"_s, 7), u"7-%"_s);
    EXPECT_EQ(formatEntryName(u"%9999d"_s, 7), u"7"_s);
    // Flags are skipped just as width and precision are, and %x gives upper-case hex: 255 becomes
    // FF.
    EXPECT_EQ(formatEntryName(u"%-9999.9999x|"_s, 255), u"FF|"_s);
    // More than one conversion, %s, %f, or a lone % at the end all throw.
    for (const QString& bad : {u"%s"_s, u"%d %d"_s, u"100%"_s, u"%f"_s})
        EXPECT_THROW(formatEntryName(bad, 1), FileError) << bad.toStdString();
}

TEST(StoreList, StoresOfTheCategoryWithTheirPictures)
{
    QTemporaryDir dir;
    const QString currentDir = dir.path() + u"/"_s;
    // A picture file is the store number plus .jpg in the current folder; only 701 has one.
    writeFileAtomic(currentDir + u"701.jpg"_s, "jpeg");
    const QStringList lines = ServerTree::keyedLines({
        ServerTree::category(u"16406"_s, u"shops"_s),
        ServerTree::store(u"701"_s, u"with picture"_s, u"16406"_s, u"s701"_s),
        ServerTree::store(u"702"_s, u"without picture"_s, u"16406"_s, u"s702"_s),
        ServerTree::store(u"703"_s, u"other category"_s, u"16401"_s, u"s703"_s),
        {{u"1_1"_s, u"704"_s}, {u"1_4"_s, u"16406"_s}},
    });
    QList<ListEntry> entries;
    buildStoreList(lines, u"16406"_s, currentDir, entries);
    // 703 belongs to 16401 and is left out. 704 has no name and is listed as "other category", the
    // name of 703 before it.
    EXPECT_EQ(texts(entries),
              QStringList({u"with picture"_s, u"without picture"_s, u"other category"_s}))
        << "a record without a name shows the name of the record before it";
    ASSERT_EQ(entries.size(), 3);
    // 701 points at its file. 702 has no file and falls back to its category's picture, and
    // category 20000 below gets no picture at all.
    EXPECT_EQ(entries[0].picture.kind, EntryPicture::Kind::File);
    EXPECT_EQ(entries[0].picture.file, currentDir + u"701.jpg"_s);
    EXPECT_EQ(entries[1].picture.category, CategoryPicture::Shop);

    entries.clear();
    buildStoreList(
        ServerTree::keyedLines({ServerTree::store(u"801"_s, u"x"_s, u"20000"_s, u"s"_s)}),
        u"20000"_s, currentDir, entries);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].picture.kind, EntryPicture::Kind::None);
}

// The index read from the file a piece at a time lists what reading the lines
// lists, whatever ends the lines, however the categories of the stores alternate
// and wherever the end of the file's first piece (1 MiB and 4 bytes) falls in them.
TEST(DirectoryIndexReading, ListsAsTheLinesDo)
{
    // The records alternate categories and include a category with a trailing space, a
    // 1200-character name, a record holding only a number, and one with no number and an empty
    // category.
    const QStringList lines = ServerTree::keyedLines({
        ServerTree::category(u"16406"_s, u"shops %d"_s),
        ServerTree::store(u"701"_s, u"first"_s, u"16406"_s, u"s701"_s),
        ServerTree::store(u"702"_s, u"second"_s, u"16401"_s, u"s702"_s),
        ServerTree::category(u"16401"_s, u"book"_s),
        {{u"1_1"_s, u"703"_s}, {u"1_4"_s, u"16406"_s}},
        ServerTree::store(u"704"_s, u"third"_s, u"16401"_s, u"s704"_s),
        ServerTree::store(u"705"_s, u"fourth"_s, u"16406 "_s, u"s705"_s),
        {{u"1_1"_s, u"706"_s}, {u"1_2"_s, QString(1200, u'n')}, {u"1_4"_s, u"16406"_s}},
        {{u"1_1"_s, u"707"_s}},
        {{u"1_2"_s, u"short lines"_s}, {u"1_4"_s, QString()}},
    });
    // Pictures are not compared. ASSERT_EQ inside the lambda ends only the lambda, so a length
    // mismatch skips the per-entry checks while the loops go on.
    const auto same = [](const QList<ListEntry>& a, const QList<ListEntry>& b) {
        ASSERT_EQ(texts(a), texts(b));
        for (qsizetype i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].number, b[i].number);
            EXPECT_EQ(a[i].index, b[i].index);
        }
    };
    // 1,048,576 plus 4, that is 1,048,580 bytes.
    constexpr qsizetype kFirstPiece = (qsizetype(1) << 20) + 4;
    QTemporaryDir dir;
    const QString path = dir.filePath(kDirectoryFile);
    for (const QString& end : {u"\r\n"_s, u"\n"_s, u"\r"_s})
        for (qsizetype into = 0; into < 1800; into += 61) {
            SCOPED_TRACE(into);
            // Lines of no key the index reads put the piece's end `into` characters
            // into the records (all of them one byte a character).
            const QString records = lines.join(end) + end + u"\r\n1_\n"_s;
            // Example with into 61 and \r\n: 1,048,511 f's, plus the six-character key and the
            // two-byte end, make 1,048,519 bytes, so the records start 61 bytes before the piece
            // ends.
            const QString filler = u"x9_9  "_s + QString(kFirstPiece - into - 6 - end.size(), u'f');
            // The second piece is as long, so what the first held is overwritten.
            writeFileAtomic(path, (filler + end + records + filler).toUtf8());
            DirectoryIndex index;
            index.read(path, fileLimits::directory);
            QList<ListEntry> fromLines, fromIndex;
            buildCategoryList(lines, fromLines);
            index.listCategories(fromIndex);
            same(fromIndex, fromLines);
            for (const QString& category :
                 {u"16406"_s, u"16401"_s, u"16406 "_s, QString(), u"16402"_s}) {
                SCOPED_TRACE(category.toStdString());
                fromLines.clear();
                fromIndex.clear();
                buildStoreList(lines, category, u"/absent/"_s, fromLines);
                index.listStores(category, u"/absent/"_s, fromIndex);
                same(fromIndex, fromLines);
            }
        }
}

TEST(OwnerCodes, DerivedFromPositionalSubFields)
{
    struct Case {
        QString value;
        QString ownerCode;
        QString secondCode;
    };
    //                    1        10        20        30
    const QString base = u"abcdefghijklmnopqrstuVWxyZ12abOWNER-pass.rest"_s;
    // The owner code is characters 22 and 23 plus the text from character 31 up to the first dash.
    // The second code is characters 26 to 28 plus the text between that dash and the next dot.
    // With no dash, or no dot after it, these extra parts are dropped, and a 22-character value
    // gives only "V".
    const Case cases[] = {
        {base, u"VWOWNER"_s, u"Z12pass"_s},
        {u"abcdefghijklmnopqrstuVWxyZ12abNODASH"_s, u"VW"_s, u"Z12"_s},
        {u"abcdefghijklmnopqrstuVWxyZ12abA-nodot"_s, u"VWA"_s, u"Z12"_s},
        {u"short"_s, QString(), QString()},
        {u"abcdefghijklmnopqrstuV"_s, u"V"_s, QString()},
    };
    for (const Case& c : cases) {
        QString user, pass;
        deriveOwnerCodes(c.value, user, pass);
        EXPECT_EQ(user, c.ownerCode) << c.value.toStdString();
        EXPECT_EQ(pass, c.secondCode) << c.value.toStdString();
    }
}

TEST(StoreCardReading, FieldsFromTheRecordAndKeptFromThePreviousStore)
{
    const QList<KeyedRecord> records = {
        ServerTree::category(u"16406"_s, u"shops"_s),
        {{u"1_1"_s, u"701"_s},
         {u"1_2"_s, u"متجر النور"_s},
         {u"1_3"_s, u"حمص"_s},
         {u"1_4"_s, u"16406"_s},
         {u"1_6"_s, u"description"_s},
         {u"1_7"_s, u"www.nour.example"_s},
         {u"1_8"_s, u"0933111222"_s},
         {u"2_3"_s, u"login"_s},
         {u"2_4"_s, u"headline"_s},
         {u"2_6"_s, u"abcdefghijklmnopqrstuVWxyZ12abOWN-pw.x"_s},
         {u"2_8"_s, u"nour.example"_s},
         {u"2_9"_s, u"nour"_s},
         {u"3_1"_s, u"syria"_s},
         {u"3_6"_s, u"33.5-36.2"_s},
         {u"3_7"_s, u"fb"_s},
         {u"3_8"_s, u"yt"_s},
         {u"3_9"_s, u"notes"_s},
         {u"4_1"_s, u"prices"_s}},
        {{u"1_1"_s, u"702"_s}, {u"1_2"_s, u"second"_s}, {u"2_9"_s, u"second"_s}},
    };
    QStringList lines = ServerTree::keyedLines(records);
    // A line of blanks and a tab is inserted among the records and the lines end in CRLF, yet 701
    // is still found.
    lines.insert(5, u"   \t"_s);
    const QString text = lines.join(u"\r\n"_s);
    CurrentStore store;
    StoreCardTexts card;
    ASSERT_TRUE(readStoreCard(text, u"701"_s, u"Ali"_s, store, card));
    EXPECT_EQ(store.storeNumber, u"701"_s);
    EXPECT_EQ(store.catalogueNumber, u"701"_s);
    EXPECT_EQ(store.storeName, u"متجر النور"_s);
    EXPECT_EQ(store.categoryNumber, u"16406"_s);
    EXPECT_EQ(store.webSite, u"www.nour.example"_s);
    EXPECT_EQ(store.mobile, u"0933111222"_s);
    // Taken from 2_6 by the same positions: VW plus OWN, and Z12 plus pw.
    EXPECT_EQ(store.ownerCode, u"VWOWN"_s);
    EXPECT_EQ(store.secondCode, u"Z12pw"_s);
    EXPECT_EQ(store.webDomain, u"nour.example"_s);
    EXPECT_EQ(store.storeFolder, u"nour"_s);
    EXPECT_EQ(store.parentFolder, u"syria"_s);
    EXPECT_EQ(store.place, u"33.5-36.2"_s);
    EXPECT_EQ(store.priceList, u"prices"_s);
    EXPECT_EQ(store.pictureFile, u"701.jpg"_s);
    EXPECT_EQ(card.headline, u"headline"_s);
    EXPECT_EQ(card.description, u"description"_s);
    // The card texts are fixed captions, three of them joined with the store name or with the user
    // name passed in.
    EXPECT_EQ(card.shoppingAt, u"انت تتسوق من متجر النور"_s);
    EXPECT_EQ(card.customerAt, u"حاليا موقع: Ali"_s);
    EXPECT_EQ(card.storeAt, u"حاليا موقع: متجر النور"_s);
    EXPECT_EQ(card.messagePrompt, u"اكنب رسالة"_s);

    // The last record of the file lacks most keys: they keep the previous store's values.
    StoreCardTexts second;
    ASSERT_TRUE(readStoreCard(text, u"702"_s, u"Ali"_s, store, second));
    EXPECT_EQ(store.storeName, u"second"_s);
    EXPECT_EQ(store.storeFolder, u"second"_s);
    EXPECT_EQ(store.parentFolder, u"syria"_s);
    EXPECT_EQ(store.mobile, u"0933111222"_s);
    EXPECT_FALSE(second.headline.has_value());
    EXPECT_FALSE(second.messagePrompt.has_value());

    // A number not in the file changes no card field; the numbers follow the last record.
    StoreCardTexts none;
    EXPECT_FALSE(readStoreCard(text, u"999"_s, u"Ali"_s, store, none));
    EXPECT_EQ(store.storeNumber, u"702"_s);
    EXPECT_EQ(store.storeName, u"second"_s);
    EXPECT_FALSE(none.shoppingAt.has_value());
}

TEST(CatalogueScan, FirstCompanyRecordAndTheCaption)
{
    const QStringList lines = ServerTree::keyedLines({
        {{u"1_1"_s, u"1"_s}, {u"1_2"_s, u"group"_s}, {u"1_5"_s, u"2"_s}, {u"1_7"_s, QString()}},
        {{u"1_1"_s, u"2"_s}, {u"1_2"_s, u"marked"_s}, {u"1_5"_s, u"s3"_s}, {u"1_7"_s, QString()}},
        {{u"1_1"_s, u"3"_s},
         {u"1_2"_s, u" Company "_s},
         {u"1_4"_s, u"16406"_s},
         {u"1_5"_s, u"3"_s},
         {u"1_6"_s, u"note"_s},
         {u"1_7"_s, u"yt"_s}},
        {{u"1_1"_s, u"4"_s},
         {u"1_2"_s, u"second company"_s},
         {u"1_5"_s, u"3"_s},
         {u"1_7"_s, QString()}},
    });
    // The company record is the first whose 1_5 is "3". Its 1_1, untrimmed 1_2, 1_4 and 1_6 are
    // returned, and record 4, also a company, is passed over.
    const auto company = scanCatalogue(joinLines(lines));
    ASSERT_TRUE(company.has_value());
    EXPECT_EQ(*company, (CompanyRecord{u"3"_s, u" Company "_s, u"16406"_s, u"note"_s}));
    EXPECT_FALSE(scanCatalogue(joinLines(lines.mid(0, 8))).has_value())
        << "\"s3\" is not a company record";
    EXPECT_EQ(loadedCaption(120), u"تم تحميل : 120   سطر  "_s);
    EXPECT_EQ(lastUpdateLines(QDate(2026, 3, 7)), QStringList{u"2026-03-07"_s});
}

TEST(StatusCheck, ComparesFirstLinesAndFailsOnMissingOrEmptyFiles)
{
    QTemporaryDir dir;
    const QString status = dir.filePath(u"stdates.txt"_s);
    const QString last = dir.filePath(u"lstfldat.txt"_s);
    writeLines(status, {u"2026-03-07"_s, u"ignored"_s}, TextEncoding::Utf8);
    // The first line of the status file is compared with the last-update file's. With the
    // last-update file missing the check throws, and later status lines are ignored.
    EXPECT_THROW(storeIsUpToDate(status, last), FileError);
    writeLines(last, {u"2026-03-07"_s}, TextEncoding::Utf8);
    EXPECT_TRUE(storeIsUpToDate(status, last));
    writeLines(last, {u"2026-03-08"_s}, TextEncoding::Utf8);
    EXPECT_FALSE(storeIsUpToDate(status, last));
    writeLines(status, {}, TextEncoding::Utf8);
    // An empty status file throws rather than counting as a mismatch.
    EXPECT_THROW(storeIsUpToDate(status, last), FileError);
}

} // namespace
} // namespace nuvo::test
