#include "StoreDirectoryFixture.h"

#include "Texts.h"

#include <QDir>
#include <QPushButton>

namespace nuvo::test {
namespace {

// Picks store 701 in folder "nour" and returns with the store card shown.
class StoreCatalogue : public StoreDirectoryWindow {
protected:
    void pickStore(const QString& folder = "nour")
    {
        ASSERT_TRUE(tree.writeDirectory({ServerTree::category("16406", "المتاجر"),
                                         ServerTree::store("701", "متجر النور", "16406", folder)}));
        startShown();
        click(ui::kUpdateDirectoryButton);
        pick("المتاجر");
        pick("متجر النور");
        ASSERT_EQ(currentTab(), ui::kStoreCardTab);
    }
    QString local(const QString& name) const { return filePath("nour/" + name); }
    QPushButton* statusButton() const { return child<QPushButton>(ui::kStoreStatusButton); }
    QPushButton* updateButton() const { return child<QPushButton>(ui::kUpdateProductsButton); }
};

TEST_F(StoreCatalogue, StatusCheckAndCatalogueUpdate)
{
    QStringList catalogue;
    for (int i = 0; i < 40; ++i)
        catalogue << ServerTree::keyedLine("1_1", QString::number(i))
                  << ServerTree::keyedLine("1_5", "1") << ServerTree::keyedLine("1_7", "");
    ASSERT_TRUE(tree.writeCatalogue("nour", "701", catalogue));
    ASSERT_TRUE(tree.writeBranches("nour", "701", {"branch"}));
    ASSERT_TRUE(tree.writeStatus("nour", "2026-12-09"));
    pickStore();

    // Never updated: reading the last-update file fails; the caption stays.
    click(ui::kStoreStatusButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains("lstfldat.txt"));
    EXPECT_EQ(statusButton()->text(), texts::storeStatusReset);

    click(ui::kUpdateProductsButton);
    EXPECT_EQ(updateButton()->text(), "تم تحميل : 120   سطر  ");
    EXPECT_EQ(readFileBytes(local("701.jsn")),
              encodeText(joinLines(catalogue), TextEncoding::Utf8Bom));
    EXPECT_TRUE(QFile::exists(local("701br.jsn")));
    EXPECT_EQ(readLines(local("lstfldat.txt")), QStringList{"2026-12-09"});
    EXPECT_FALSE(QFile::exists(local("filnm1.txt")));

    click(ui::kStoreStatusButton);
    EXPECT_EQ(statusButton()->text(), "لايوجد اي تحديث عن المعلومات");
    ASSERT_TRUE(tree.writeStatus("nour", "2026-12-10"));
    click(ui::kStoreStatusButton);
    EXPECT_EQ(statusButton()->text(), "يرجى تحديث المعلومات");

    // Picking the store again resets both captions.
    child<QTabWidget>(ui::kMainTabs)->setCurrentIndex(0);
    pick("متجر النور");
    EXPECT_EQ(updateButton()->text(), texts::updateProducts);
    EXPECT_EQ(statusButton()->text(), texts::storeStatusReset);
}

TEST_F(StoreCatalogue, ACompanyRecordIsWrittenAndTheUpdateEndsThere)
{
    ASSERT_TRUE(
        tree.writeCatalogue("nour", "701",
                            ServerTree::keyedLines({{{"1_1", "1"}, {"1_5", "2"}, {"1_7", ""}},
                                                    {{"1_1", "2"}, {"1_5", "1"}, {"1_7", ""}},
                                                    {{"1_1", "3"},
                                                     {"1_2", "الشركة"},
                                                     {"1_4", "16406"},
                                                     {"1_5", "3"},
                                                     {"1_6", "ملاحظة"},
                                                     {"1_7", ""}}})));
    pickStore();
    click(ui::kUpdateProductsButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"file not exist at all."}) << "no branch file";
    EXPECT_EQ(readLines(local("filnm1.txt")), QStringList({"3", "الشركة", "16406", "ملاحظة"}));
    EXPECT_FALSE(QFile::exists(local("lstfldat.txt")));
}

TEST_F(StoreCatalogue, AStoreFolderThatIsNotAPlainNameIsRefused)
{
    // The parent is the shared temporary folder: compare with what was there before.
    const QDir parent(dir.path() + "/..");
    const QStringList before = parent.entryList({"x"});
    for (const QString folder : {"../x", "a/b", ".."}) {
        SCOPED_TRACE(folder.toStdString());
        dialogs.clear();
        pickStore(folder);
        click(ui::kStoreStatusButton);
        click(ui::kUpdateProductsButton);
        ASSERT_EQ(dialogs.errors().size(), 2);
        EXPECT_TRUE(dialogs.errors().first().contains(folder));
        EXPECT_EQ(parent.entryList({"x"}), before);
        EXPECT_FALSE(QFile::exists(filePath("a")));
    }
}

TEST_F(StoreCatalogue, WithoutALocalStoreFolderNothingIsFetchedAndTheFolderIsNamed)
{
    ASSERT_TRUE(tree.writeStatus("nour", "2026-12-09"));
    ASSERT_TRUE(tree.writeBranches("nour", "701", {"branch"}));
    pickStore();
    // A file where the store's folder belongs: the folder cannot be made.
    writeFile("nour", "in the way");
    dialogs.clear();
    click(ui::kStoreStatusButton);
    click(ui::kUpdateProductsButton);
    EXPECT_EQ(dialogs.messages(), QStringList({"nour", "nour"}));
    EXPECT_TRUE(dialogs.errors().isEmpty()) << "no transfer tried to write into it";
    EXPECT_EQ(statusButton()->text(), texts::storeStatusReset);
    EXPECT_EQ(updateButton()->text(), texts::updateProducts);
    EXPECT_EQ(readFileBytes(filePath("nour")), "in the way");
}

} // namespace
} // namespace nuvo::test
