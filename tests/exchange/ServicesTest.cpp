#include "Services.h"
#include "FileError.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace nuvo::test {
namespace {

TEST(ReportsMenu, EighteenEntriesBelowTheStoreWebFolder)
{
    CurrentStore store;
    store.webDomain = "shop.example";
    store.storeFolder = "nour";
    const QList<MenuEntry> entries = reportsMenu(store);
    ASSERT_EQ(entries.size(), 18);
    EXPECT_EQ(entries[0].text, "قائمة  باسعار المواد");
    EXPECT_EQ(entries[0].detail, "shop.example//nour/netexp1.html") << "an empty parent gives //";
    EXPECT_EQ(entries[14].detail, "shop.example//nour/anjard.1.pdf");
    EXPECT_EQ(entries[17].detail, "shop.example//nour/anpjard.1.pdf");
    store.parentFolder = "homs";
    EXPECT_EQ(reportsMenu(store)[0].detail, "shop.example/homs/nour/netexp1.html");

    const QList<MenuEntry> tools = webToolsMenu("t.example", "m.example", "x.example");
    ASSERT_EQ(tools.size(), 3);
    EXPECT_EQ(tools[0].detail, "t.example/");
    EXPECT_EQ(tools[1].detail, "m.example/maps");
    EXPECT_EQ(tools[2].detail, "x.example/ar/");
}

TEST(OwnerSignIn, TrimmedTypedCodeAgainstTheStoredCode)
{
    EXPECT_TRUE(ownerSignIn("  nv701 ", "nv701"));
    EXPECT_FALSE(ownerSignIn("NV701", "nv701"));
    EXPECT_FALSE(ownerSignIn("", ""));
    EXPECT_FALSE(ownerSignIn("anything", ""));
    EXPECT_FALSE(ownerSignIn("nv70", "nv701"));
}

TEST(Statement, RowsFollowTheLinesThatHaveFourFields)
{
    StatementGrid grid = statementHeadings();
    fillStatement({"120=0=فاتورة رقم 5=2026-01-02=", "", "1=2=three fields only=",
                   " =50=دفعة=2026-01-03=", "007=-20=تصحيح=2026-01-04=extra ignored"},
                  grid);
    ASSERT_EQ(grid.rows.size(), 6) << "one row more than lines";
    EXPECT_EQ(grid.rows[0], QStringList({"", "مدين", "دائن", "البيان", "التاريخ", "", ""}));
    EXPECT_EQ(grid.rows[1], QStringList({"", "120", "0", "فاتورة رقم 5", "2026-01-02", "", ""}));
    EXPECT_EQ(grid.rows[2], QStringList(7)) << "a blank debit leaves a blank row";
    EXPECT_EQ(grid.rows[3], QStringList({"", "7", "-20", "تصحيح", "2026-01-04", "", ""}));
    EXPECT_EQ(grid.rows[4], QStringList(7));

    StatementGrid empty = statementHeadings();
    fillStatement({}, empty);
    EXPECT_TRUE(empty.rows.isEmpty()) << "an empty file leaves no row at all";

    StatementGrid bad = statementHeadings();
    EXPECT_THROW(fillStatement({"1=1=a=b=", "x=1=a=b=", "2=2=c=d="}, bad), FileError);
    EXPECT_EQ(bad.rows[1][1], "1") << "rows filled before the bad line stay";
    EXPECT_EQ(bad.rows[3], QStringList(7));
}

TEST(Signature, TrimmedNameAfterTheColon)
{
    EXPECT_EQ(messageSignature("  Ali "), "رسالة السيد :Ali");
    EXPECT_EQ(messageSignature(""), "رسالة السيد :");
    CurrentStore store;
    store.webDomain = "d";
    store.storeFolder = "t";
    EXPECT_EQ(storeWebAddress(store, "products.html"), "https://d//t/products.html");
}

} // namespace
} // namespace nuvo::test
