#include "Catalogue.h"
#include "FileError.h"
#include "KeyedLine.h"
#include "QtPrinters.h"
#include "SafeName.h"
#include "ServerTree.h"
#include "StoreCard.h"
#include "StoreDirectory.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvo::test {
namespace {

TEST(PlainNames, HostileNamesAreRefused)
{
    for (const QString& name :
         {QString(".."), QString("../x"), QString("a/b"), QString("a\\b"), QString(), QString("."),
          QString("a") + QChar(0) + "b", QString(256, u'x'), QString(128, u'م')})
        EXPECT_FALSE(isPlainName(name)) << name.toStdString();
    for (const QString& name :
         {QString("nour"), QString("0999.htms"), QString("...dddd"), QString(".dddd"),
          QString("متجر النور"), QString("09-14:05.uml"), QString(255, u'x')})
        EXPECT_TRUE(isPlainName(name)) << name.toStdString();
    EXPECT_THROW(requirePlainName("a/b"), FileError);
}

TEST(KeyedLineReading, KeyAtTwoToFourValueFromSeven)
{
    struct Case {
        QString line;
        QString key;
        QString value;
    };
    const Case cases[] = {
        {"x1_1  12345", "1_1", "12345"},
        {"x1_1 12345", "1_1", "2345"},
        {" 1_1  12345", "1_1", "12345"},
        {"x 1_1 12345", " 1_", "12345"},
        {"x1_", "", ""},
        {"x1_1", "1_1", ""},
        {"x1_1  ", "1_1", ""},
        {"x1_1  " + QString(1200, u'v'), "1_1", QString(999, u'v')},
        {"x1_2  اسم المتجر ", "1_2", "اسم المتجر "},
    };
    for (const Case& c : cases) {
        const KeyedLine line(c.line);
        EXPECT_EQ(line.key().toString(), c.key) << c.line.toStdString();
        EXPECT_EQ(line.value(), c.value) << c.line.toStdString();
    }
}

QStringList texts(const QList<ListEntry>& entries)
{
    QStringList out;
    for (const ListEntry& e : entries)
        out << e.text;
    return out;
}

TEST(CategoryList, ListsRecordsWithCodeTwoAndNumbersOnlyListedOnes)
{
    const QStringList lines = ServerTree::keyedLines({
        {{"1_1", "900"}, {"1_2", "store"}, {"1_4", "16401"}, {"1_5", "1"}},
        {{"1_1", "901"}, {"1_2", "not a category"}, {"1_5", "2 "}},
        ServerTree::category("16404", "%d. مطاعم"),
        {{"1_1", "16409"}, {"1_5", "2"}},
        ServerTree::category("16406", "50%% off"),
    });
    QList<ListEntry> entries;
    buildCategoryList(lines, entries);
    EXPECT_EQ(texts(entries), QStringList({"1. مطاعم", "2. مطاعم", "50% off"}))
        << "a record without a name shows the name before it";
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].number, "16404");
    EXPECT_EQ(entries[0].index, 16404);
    EXPECT_EQ(entries[0].picture.kind, EntryPicture::Kind::Category);
    EXPECT_EQ(entries[0].picture.category, CategoryPicture::DeliveryList);
    EXPECT_EQ(entries[1].picture.kind, EntryPicture::Kind::Placeholder);
}

TEST(CategoryList, AFailingEntryStopsTheListAndKeepsTheEntriesBefore)
{
    for (const QList<KeyedRecord>& failing :
         {QList<KeyedRecord>{ServerTree::category("16401", "fine"),
                             ServerTree::category("16402", "%s breaks"),
                             ServerTree::category("16403", "never reached")},
          QList<KeyedRecord>{ServerTree::category("16401", "fine"),
                             ServerTree::category("12a", "not a number"),
                             ServerTree::category("16403", "never reached")}}) {
        QList<ListEntry> entries;
        EXPECT_THROW(buildCategoryList(ServerTree::keyedLines(failing), entries), FileError);
        EXPECT_EQ(texts(entries), QStringList{"fine"});
    }
}

TEST(EntryText, FormatTemplateWithTheRunningNumber)
{
    EXPECT_EQ(formatEntryName("plain", 3), "plain");
    EXPECT_EQ(formatEntryName("%d", 3), "3");
    // Width and precision come from the server's data: they are not applied.
    EXPECT_EQ(formatEntryName("No %3d", 7), "No 7");
    EXPECT_EQ(formatEntryName("%.3d-%%", 7), "7-%");
    EXPECT_EQ(formatEntryName("%9999d", 7), "7");
    EXPECT_EQ(formatEntryName("%-9999.9999x|", 255), "FF|");
    for (const QString bad : {"%s", "%d %d", "100%", "%f"})
        EXPECT_THROW(formatEntryName(bad, 1), FileError) << bad.toStdString();
}

TEST(StoreList, StoresOfTheCategoryWithTheirPictures)
{
    QTemporaryDir dir;
    const QString currentDir = dir.path() + "/";
    writeFileAtomic(currentDir + "701.jpg", "jpeg");
    const QStringList lines = ServerTree::keyedLines({
        ServerTree::category("16406", "shops"),
        ServerTree::store("701", "with picture", "16406", "s701"),
        ServerTree::store("702", "without picture", "16406", "s702"),
        ServerTree::store("703", "other category", "16401", "s703"),
        {{"1_1", "704"}, {"1_4", "16406"}},
    });
    QList<ListEntry> entries;
    buildStoreList(lines, "16406", currentDir, entries);
    EXPECT_EQ(texts(entries), QStringList({"with picture", "without picture", "other category"}))
        << "a record without a name shows the name of the record before it";
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].picture.kind, EntryPicture::Kind::File);
    EXPECT_EQ(entries[0].picture.file, currentDir + "701.jpg");
    EXPECT_EQ(entries[1].picture.category, CategoryPicture::Shop);

    entries.clear();
    buildStoreList(ServerTree::keyedLines({ServerTree::store("801", "x", "20000", "s")}), "20000",
                   currentDir, entries);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].picture.kind, EntryPicture::Kind::None);
}

// The index read in one pass lists what reading the lines lists, whatever ends
// the lines and however the categories of the stores alternate.
TEST(DirectoryIndexReading, ListsAsTheLinesDo)
{
    const QStringList lines = ServerTree::keyedLines({
        ServerTree::category("16406", "shops %d"),
        ServerTree::store("701", "first", "16406", "s701"),
        ServerTree::store("702", "second", "16401", "s702"),
        ServerTree::category("16401", "book"),
        {{"1_1", "703"}, {"1_4", "16406"}},
        ServerTree::store("704", "third", "16401", "s704"),
        ServerTree::store("705", "fourth", "16406 ", "s705"),
        {{"1_1", "706"}, {"1_2", QString(1200, u'n')}, {"1_4", "16406"}},
        {{"1_1", "707"}},
        {{"1_2", "short lines"}, {"1_4", ""}},
    });
    const auto same = [](const QList<ListEntry>& a, const QList<ListEntry>& b) {
        ASSERT_EQ(texts(a), texts(b));
        for (qsizetype i = 0; i < a.size(); ++i) {
            EXPECT_EQ(a[i].number, b[i].number);
            EXPECT_EQ(a[i].index, b[i].index);
        }
    };
    for (const QString end : {"\r\n", "\n", "\r"}) {
        const DirectoryIndex index(lines.join(end) + end + "\r\n1_\n");
        QList<ListEntry> fromLines, fromIndex;
        buildCategoryList(lines, fromLines);
        index.listCategories(fromIndex);
        same(fromIndex, fromLines);
        for (const QString category : {"16406", "16401", "16406 ", "", "16402"}) {
            SCOPED_TRACE(category.toStdString());
            fromLines.clear();
            fromIndex.clear();
            buildStoreList(lines, category, "/absent/", fromLines);
            index.listStores(category, "/absent/", fromIndex);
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
    const QString base = "abcdefghijklmnopqrstuVWxyZ12abOWNER-pass.rest";
    const Case cases[] = {
        {base, "VWOWNER", "Z12pass"},
        {"abcdefghijklmnopqrstuVWxyZ12abNODASH", "VW", "Z12"},
        {"abcdefghijklmnopqrstuVWxyZ12abA-nodot", "VWA", "Z12"},
        {"short", "", ""},
        {"abcdefghijklmnopqrstuV", "V", ""},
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
        ServerTree::category("16406", "shops"),
        {{"1_1", "701"},
         {"1_2", "متجر النور"},
         {"1_3", "حمص"},
         {"1_4", "16406"},
         {"1_6", "description"},
         {"1_7", "www.nour.example"},
         {"1_8", "0933111222"},
         {"2_3", "login"},
         {"2_4", "headline"},
         {"2_6", "abcdefghijklmnopqrstuVWxyZ12abOWN-pw.x"},
         {"2_8", "nour.example"},
         {"2_9", "nour"},
         {"3_1", "syria"},
         {"3_6", "33.5-36.2"},
         {"3_7", "fb"},
         {"3_8", "yt"},
         {"3_9", "notes"},
         {"4_1", "prices"}},
        {{"1_1", "702"}, {"1_2", "second"}, {"2_9", "second"}},
    };
    QStringList lines = ServerTree::keyedLines(records);
    lines.insert(5, "   \t");
    CurrentStore store;
    StoreCardTexts card;
    ASSERT_TRUE(readStoreCard(lines, "701", "Ali", store, card));
    EXPECT_EQ(store.storeNumber, "701");
    EXPECT_EQ(store.catalogueNumber, "701");
    EXPECT_EQ(store.storeName, "متجر النور");
    EXPECT_EQ(store.categoryNumber, "16406");
    EXPECT_EQ(store.webSite, "www.nour.example");
    EXPECT_EQ(store.mobile, "0933111222");
    EXPECT_EQ(store.ownerCode, "VWOWN");
    EXPECT_EQ(store.secondCode, "Z12pw");
    EXPECT_EQ(store.webDomain, "nour.example");
    EXPECT_EQ(store.storeFolder, "nour");
    EXPECT_EQ(store.parentFolder, "syria");
    EXPECT_EQ(store.place, "33.5-36.2");
    EXPECT_EQ(store.priceList, "prices");
    EXPECT_EQ(store.pictureFile, "701.jpg");
    EXPECT_EQ(card.headline, "headline");
    EXPECT_EQ(card.description, "description");
    EXPECT_EQ(card.shoppingAt, "انت تتسوق من متجر النور");
    EXPECT_EQ(card.customerAt, "حاليا موقع: Ali");
    EXPECT_EQ(card.storeAt, "حاليا موقع: متجر النور");
    EXPECT_EQ(card.messagePrompt, "اكنب رسالة");

    // The last record of the file lacks most keys: they keep the previous store's values.
    StoreCardTexts second;
    ASSERT_TRUE(readStoreCard(lines, "702", "Ali", store, second));
    EXPECT_EQ(store.storeName, "second");
    EXPECT_EQ(store.storeFolder, "second");
    EXPECT_EQ(store.parentFolder, "syria");
    EXPECT_EQ(store.mobile, "0933111222");
    EXPECT_FALSE(second.headline.has_value());
    EXPECT_FALSE(second.messagePrompt.has_value());

    // A number not in the file changes no card field; the numbers follow the last record.
    StoreCardTexts none;
    EXPECT_FALSE(readStoreCard(lines, "999", "Ali", store, none));
    EXPECT_EQ(store.storeNumber, "702");
    EXPECT_EQ(store.storeName, "second");
    EXPECT_FALSE(none.shoppingAt.has_value());
}

TEST(CatalogueScan, FirstCompanyRecordAndTheCaption)
{
    const QStringList lines = ServerTree::keyedLines({
        {{"1_1", "1"}, {"1_2", "group"}, {"1_5", "2"}, {"1_7", ""}},
        {{"1_1", "2"}, {"1_2", "marked"}, {"1_5", "s3"}, {"1_7", ""}},
        {{"1_1", "3"},
         {"1_2", " Company "},
         {"1_4", "16406"},
         {"1_5", "3"},
         {"1_6", "note"},
         {"1_7", "yt"}},
        {{"1_1", "4"}, {"1_2", "second company"}, {"1_5", "3"}, {"1_7", ""}},
    });
    const auto company = scanCatalogue(lines);
    ASSERT_TRUE(company.has_value());
    EXPECT_EQ(*company, (CompanyRecord{"3", " Company ", "16406", "note"}));
    EXPECT_FALSE(scanCatalogue(lines.mid(0, 8)).has_value()) << "\"s3\" is not a company record";
    EXPECT_EQ(loadedCaption(120), "تم تحميل : 120   سطر  ");
    EXPECT_EQ(lastUpdateLines(QDate(2026, 3, 7)), QStringList{"2026-03-07"});
}

TEST(StatusCheck, ComparesFirstLinesAndFailsOnMissingOrEmptyFiles)
{
    QTemporaryDir dir;
    const QString status = dir.filePath("stdates.txt");
    const QString last = dir.filePath("lstfldat.txt");
    writeLines(status, {"2026-03-07", "ignored"}, TextEncoding::Utf8);
    EXPECT_THROW(storeIsUpToDate(status, last), FileError);
    writeLines(last, {"2026-03-07"}, TextEncoding::Utf8);
    EXPECT_TRUE(storeIsUpToDate(status, last));
    writeLines(last, {"2026-03-08"}, TextEncoding::Utf8);
    EXPECT_FALSE(storeIsUpToDate(status, last));
    writeLines(status, {}, TextEncoding::Utf8);
    EXPECT_THROW(storeIsUpToDate(status, last), FileError);
}

} // namespace
} // namespace nuvo::test
