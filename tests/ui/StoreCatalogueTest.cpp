/*
 * Tests the store card's status and product-update buttons against a server tree that the fixture
 * writes to disk. Each test writes server files, navigates to store 701 with pickStore, clicks the
 * buttons, and checks dialog texts, button captions and files in the local store folder. The cases
 * cover a normal update, a catalogue with a company record, folder names that are not plain names,
 * and a local folder that cannot be created.
 */
#include "StoreDirectoryFixture.h"

#include "Texts.h"

#include <QDir>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Picks store 701 in folder "nour" and returns with the store card shown.
class StoreCatalogue : public StoreDirectoryWindow {
protected:
    // The folder argument becomes the store record's folder on the server, so tests can supply
    // unsafe names. An ASSERT failure here returns only from this helper.
    void pickStore(const QString& folder = u"nour"_s)
    {
        ASSERT_TRUE(tree.writeDirectory(
            {ServerTree::category(u"16406"_s, u"المتاجر"_s),
             ServerTree::store(u"701"_s, u"متجر النور"_s, u"16406"_s, folder)}));
        startShown();
        click(ui::kUpdateDirectoryButton);
        pick(u"المتاجر"_s);
        pick(u"متجر النور"_s);
        ASSERT_EQ(currentTab(), QString::fromLatin1(ui::kStoreCardTab));
    }
    // Local paths always point under "nour", whatever folder was passed to pickStore.
    QString local(const QString& name) const { return filePath(u"nour/"_s + name); }
    QPushButton* statusButton() const { return child<QPushButton>(ui::kStoreStatusButton); }
    QPushButton* updateButton() const { return child<QPushButton>(ui::kUpdateProductsButton); }
};

TEST_F(StoreCatalogue, StatusCheckAndCatalogueUpdate)
{
    QStringList catalogue;
    // Forty records of three keyed lines each give the 120 lines that the update caption reports
    // below.
    for (int i = 0; i < 40; ++i)
        catalogue << ServerTree::keyedLine(u"1_1"_s, QString::number(i))
                  << ServerTree::keyedLine(u"1_5"_s, u"1"_s)
                  << ServerTree::keyedLine(u"1_7"_s, QString());
    ASSERT_TRUE(tree.writeCatalogue(u"nour"_s, u"701"_s, catalogue));
    ASSERT_TRUE(tree.writeBranches(u"nour"_s, u"701"_s, {u"branch"_s}));
    ASSERT_TRUE(tree.writeStatus(u"nour"_s, u"2026-12-09"_s));
    pickStore();

    // Never updated: reading the last-update file fails; the caption stays.
    click(ui::kStoreStatusButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"lstfldat.txt"_s));
    EXPECT_EQ(statusButton()->text(), texts::storeStatusReset);

    click(ui::kUpdateProductsButton);
    EXPECT_EQ(updateButton()->text(), u"تم تحميل : 120   سطر  "_s);
    // The local copy is the catalogue lines joined and saved as UTF-8 with a BOM.
    EXPECT_EQ(readFileBytes(local(u"701.jsn"_s)),
              encodeText(joinLines(catalogue), TextEncoding::Utf8Bom));
    EXPECT_TRUE(QFile::exists(local(u"701br.jsn"_s)));
    EXPECT_EQ(readLines(local(u"lstfldat.txt"_s)), QStringList{u"2026-12-09"_s});
    // No record here carries the extra company keys used in the next test, so filnm1.txt is not
    // written.
    EXPECT_FALSE(QFile::exists(local(u"filnm1.txt"_s)));

    // The saved date now equals the server status, which gives the no-update caption. A newer
    // server date gives the please-update caption.
    click(ui::kStoreStatusButton);
    EXPECT_EQ(statusButton()->text(), u"لايوجد اي تحديث عن المعلومات"_s);
    ASSERT_TRUE(tree.writeStatus(u"nour"_s, u"2026-12-10"_s));
    click(ui::kStoreStatusButton);
    EXPECT_EQ(statusButton()->text(), u"يرجى تحديث المعلومات"_s);

    // Picking the store again resets both captions.
    child<QTabWidget>(ui::kMainTabs)->setCurrentIndex(0);
    pick(u"متجر النور"_s);
    EXPECT_EQ(updateButton()->text(), texts::updateProducts);
    EXPECT_EQ(statusButton()->text(), texts::storeStatusReset);
}

TEST_F(StoreCatalogue, ACompanyRecordIsWrittenAndTheUpdateEndsThere)
{
    ASSERT_TRUE(tree.writeCatalogue(
        u"nour"_s, u"701"_s,
        ServerTree::keyedLines({{{u"1_1"_s, u"1"_s}, {u"1_5"_s, u"2"_s}, {u"1_7"_s, QString()}},
                                {{u"1_1"_s, u"2"_s}, {u"1_5"_s, u"1"_s}, {u"1_7"_s, QString()}},
                                {{u"1_1"_s, u"3"_s},
                                 {u"1_2"_s, u"الشركة"_s},
                                 {u"1_4"_s, u"16406"_s},
                                 {u"1_5"_s, u"3"_s},
                                 {u"1_6"_s, u"ملاحظة"_s},
                                 {u"1_7"_s, QString()}}})));
    pickStore();
    click(ui::kUpdateProductsButton);
    // No branch file was written, so the update stops after this message, and lstfldat.txt is
    // never written.
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s}) << "no branch file";
    // Only the company record's values for 1_1, 1_2, 1_4 and 1_6 are kept, in that order. Its 1_5
    // and 1_7 values are left out.
    EXPECT_EQ(readLines(local(u"filnm1.txt"_s)),
              QStringList({u"3"_s, u"الشركة"_s, u"16406"_s, u"ملاحظة"_s}));
    EXPECT_FALSE(QFile::exists(local(u"lstfldat.txt"_s)));
}

TEST_F(StoreCatalogue, AStoreFolderThatIsNotAPlainNameIsRefused)
{
    // The parent is the shared temporary folder: compare with what was there before.
    const QDir parent(dir.path() + u"/.."_s);
    // Listing only entries named "x" would reveal a file created by escaping through "../x".
    const QStringList before = parent.entryList({u"x"_s});
    for (const QString& folder : {u"../x"_s, u"a/b"_s, u".."_s}) {
        SCOPED_TRACE(folder.toStdString());
        dialogs.clear();
        pickStore(folder);
        click(ui::kStoreStatusButton);
        click(ui::kUpdateProductsButton);
        // One error comes from each button, and the first one names the refused folder.
        ASSERT_EQ(dialogs.errors().size(), 2);
        EXPECT_TRUE(dialogs.errors().first().contains(folder));
        EXPECT_EQ(parent.entryList({u"x"_s}), before);
        EXPECT_FALSE(QFile::exists(filePath(u"a"_s)));
    }
}

TEST_F(StoreCatalogue, WithoutALocalStoreFolderNothingIsFetchedAndTheFolderIsNamed)
{
    ASSERT_TRUE(tree.writeStatus(u"nour"_s, u"2026-12-09"_s));
    ASSERT_TRUE(tree.writeBranches(u"nour"_s, u"701"_s, {u"branch"_s}));
    pickStore();
    // A file where the store's folder belongs: the folder cannot be made.
    writeFile(u"nour"_s, "in the way");
    dialogs.clear();
    click(ui::kStoreStatusButton);
    click(ui::kUpdateProductsButton);
    // Each button shows the folder name once and raises no error.
    EXPECT_EQ(dialogs.messages(), QStringList({u"nour"_s, u"nour"_s}));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << "no transfer tried to write into it";
    EXPECT_EQ(statusButton()->text(), texts::storeStatusReset);
    EXPECT_EQ(updateButton()->text(), texts::updateProducts);
    EXPECT_EQ(readFileBytes(filePath(u"nour"_s)), "in the way");
}

} // namespace
} // namespace nuvo::test
