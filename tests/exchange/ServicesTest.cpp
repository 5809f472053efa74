/*
 * Checks helpers built on the current store's web settings, with no files involved. It covers the
 * reports and web tools menus, the owner's sign-in check, how statement lines fill a grid, the
 * message signature and the store web address. Menu details and web addresses are built from the
 * store's domain, parent folder and store folder.
 */
#include "Services.h"
#include "FileError.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Each report detail is the domain, a slash, the parent folder, a slash, the store folder, a slash
// and a file name. An empty parent therefore leaves two slashes in a row.
TEST(ReportsMenu, EighteenEntriesBelowTheStoreWebFolder)
{
    CurrentStore store;
    store.webDomain = u"shop.example"_s;
    store.storeFolder = u"nour"_s;
    const QList<MenuEntry> entries = reportsMenu(store);
    ASSERT_EQ(entries.size(), 18);
    EXPECT_EQ(entries[0].text, u"قائمة  باسعار المواد"_s);
    EXPECT_EQ(entries[0].detail, u"shop.example//nour/netexp1.html"_s)
        << "an empty parent gives //";
    EXPECT_EQ(entries[14].detail, u"shop.example//nour/anjard.1.pdf"_s);
    EXPECT_EQ(entries[17].detail, u"shop.example//nour/anpjard.1.pdf"_s);
    store.parentFolder = u"homs"_s;
    EXPECT_EQ(reportsMenu(store)[0].detail, u"shop.example/homs/nour/netexp1.html"_s);

    // Each tool's detail is its domain with a fixed path appended.
    const QList<MenuEntry> tools = webToolsMenu(u"t.example"_s, u"m.example"_s, u"x.example"_s);
    ASSERT_EQ(tools.size(), 3);
    EXPECT_EQ(tools[0].detail, u"t.example/"_s);
    EXPECT_EQ(tools[1].detail, u"m.example/maps"_s);
    EXPECT_EQ(tools[2].detail, u"x.example/ar/"_s);
}

// The typed code is trimmed but compared in full and with letter case. An empty stored code signs
// no one in, even when nothing is typed.
TEST(OwnerSignIn, TrimmedTypedCodeAgainstTheStoredCode)
{
    EXPECT_TRUE(ownerSignIn(u"  nv701 "_s, u"nv701"_s));
    EXPECT_FALSE(ownerSignIn(u"NV701"_s, u"nv701"_s));
    EXPECT_FALSE(ownerSignIn(QString(), QString()));
    EXPECT_FALSE(ownerSignIn(u"anything"_s, QString()));
    EXPECT_FALSE(ownerSignIn(u"nv70"_s, u"nv701"_s));
}

// statementHeadings gives the heading row. fillStatement sizes the grid to one row per line plus
// one, then fills rows in order with debit, credit, description and date from lines split on "=".
// A line with fewer than four fields takes no row, and a blank debit leaves its row blank. The
// debit is read as a number, so "007" shows as "7".
TEST(Statement, RowsFollowTheLinesThatHaveFourFields)
{
    StatementGrid grid = statementHeadings();
    fillStatement({u"120=0=فاتورة رقم 5=2026-01-02="_s, QString(), u"1=2=three fields only="_s,
                   u" =50=دفعة=2026-01-03="_s, u"007=-20=تصحيح=2026-01-04=extra ignored"_s},
                  grid);
    ASSERT_EQ(grid.rows.size(), 6) << "one row more than lines";
    EXPECT_EQ(grid.rows[0], QStringList({QString(), u"مدين"_s, u"دائن"_s, u"البيان"_s, u"التاريخ"_s,
                                         QString(), QString()}));
    EXPECT_EQ(grid.rows[1], QStringList({QString(), u"120"_s, u"0"_s, u"فاتورة رقم 5"_s,
                                         u"2026-01-02"_s, QString(), QString()}));
    EXPECT_EQ(grid.rows[2], QStringList(7)) << "a blank debit leaves a blank row";
    EXPECT_EQ(grid.rows[3], QStringList({QString(), u"7"_s, u"-20"_s, u"تصحيح"_s, u"2026-01-04"_s,
                                         QString(), QString()}));
    EXPECT_EQ(grid.rows[4], QStringList(7));

    StatementGrid empty = statementHeadings();
    fillStatement({}, empty);
    EXPECT_TRUE(empty.rows.isEmpty()) << "an empty file leaves no row at all";

    StatementGrid bad = statementHeadings();
    // A debit that is not a number throws. The grid was already sized, so rows after the bad line
    // exist but stay empty.
    EXPECT_THROW(fillStatement({u"1=1=a=b="_s, u"x=1=a=b="_s, u"2=2=c=d="_s}, bad), FileError);
    EXPECT_EQ(bad.rows[1][1], u"1"_s) << "rows filled before the bad line stay";
    EXPECT_EQ(bad.rows[3], QStringList(7));
}

TEST(Signature, TrimmedNameAfterTheColon)
{
    // The name is trimmed and placed right after the colon.
    EXPECT_EQ(messageSignature(u"  Ali "_s), u"رسالة السيد :Ali"_s);
    EXPECT_EQ(messageSignature(QString()), u"رسالة السيد :"_s);
    CurrentStore store;
    store.webDomain = u"d"_s;
    store.storeFolder = u"t"_s;
    EXPECT_EQ(storeWebAddress(store, u"products.html"_s), u"https://d//t/products.html"_s);
}

} // namespace
} // namespace nuvo::test
