/*
 * Exercises the transfer panel by throttling the FtpServer so a 100000-byte catalogue download
 * lasts long enough to act during it. SlowServerWindow publishes one category and one store with a
 * catalogue and a branch file, and duringTransfers hooks TransferWorker::progressed so each test
 * can inspect the panel, click, cancel or close at a chosen point. Tests check the panel title and
 * a growing percentage, that input given during a transfer is dropped, that cancelling or closing
 * leaves local files as they were, and that the periodic sender skips its ticks while transfers
 * run.
 */
#include "MainWindowFixture.h"

#include "ServerTree.h"
#include "TestFiles.h"
#include "Texts.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Bytes that do not compress, so the archive is as large as its member.
QByteArray noise(int size)
{
    // The fixed seed 7 makes every call return the same bytes, so the downloaded file can be
    // compared with a second call.
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& b : bytes)
        b = char(generator.generate());
    return bytes;
}

// The main window with store "nour" picked, against a slow server: 32 KiB a second,
// so a catalogue of about 100 KiB takes some three seconds.
class SlowServerWindow : public MainWindowFixture {
protected:
    // server is declared first so publicHtml exists when tree is built; --rate caps the server at
    // 32768 bytes a second.
    SlowServerWindow()
        : server(QString(), {u"--rate"_s, QString::number(32 * 1024)})
        , tree(server.publicHtml())
    {
        platform.account = server.account();
        platform.location = &sensor;
        platform.timerIntervalMs = 5;
        KeyedRecord store = ServerTree::store(u"701"_s, u"متجر النور"_s, u"16406"_s, u"nour"_s);
        // The mobile under key 1_8 names the note file the periodic sender later leaves in the
        // server's store folder, 0933111222.nndd.
        store.append({{u"1_8"_s, u"0933111222"_s}});
        EXPECT_TRUE(tree.writeDirectory({ServerTree::category(u"16406"_s, u"المتاجر"_s), store}));
        EXPECT_TRUE(
            tree.writeCatalogue(u"nour"_s, u"701"_s, {u"0"_s}, {{u"noise.bin"_s, noise(100000)}}));
        EXPECT_TRUE(tree.writeBranches(u"nour"_s, u"701"_s, {u"branch"_s}));
    }

    void pickStore()
    {
        start();
        mainWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
        click(ui::kUpdateDirectoryButton);
        pickEntry(u"المتاجر"_s);
        pickEntry(u"متجر النور"_s);
        // Clearing here drops any message from the update and the picks, so tests see only what
        // the transfer produces.
        dialogs.clear();
    }
    // Runs `step` on every progress report of the transfers that follow.
    void duringTransfers(std::function<void(qint64 done, qint64 total)> step)
    {
        // The main window is the connection's context, so the slot runs on its thread and is
        // disconnected when the window is destroyed.
        QObject::connect(&storeServer->transfers(), &TransferWorker::progressed, mainWindow.get(),
                         std::move(step));
    }
    QString local(const QString& name) const { return filePath(u"nour/"_s + name); }
    QWidget* panel() const { return child<QWidget>(ui::kTransferPanel); }

    FtpServer server;
    ServerTree tree;
    FakeLocationSensor sensor;
};

TEST_F(SlowServerWindow, ThePanelNamesWhatMovesShowsItGrowAndDropsOtherInput)
{
    pickStore();
    const QString statusBefore = child<QPushButton>(ui::kStoreStatusButton)->text();
    QStringList titles;
    QList<int> percentages;
    bool clicked = false;
    duringTransfers([&](qint64 done, qint64 total) {
        EXPECT_TRUE(panel()->isVisible());
        titles.append(child<QLabel>(ui::kTransferTitle)->text());
        // Only reports with a total above 50000 belong to the catalogue; the small branch file's
        // reports stay out of the percentages, e.g. 32768 done of 100000 records 32.
        if (total > 50000)
            percentages.append(int(done * 100 / total));
        EXPECT_EQ(child<QPushButton>(ui::kTransferCancelButton)->text(), u"الغاء"_s);
        // The first report with bytes moved fires the clicks; the flag keeps later reports from
        // repeating them.
        if (!clicked && done > 0) {
            // A tap and a key on the status check, and a click on the tab bar.
            clicked = true;
            click(ui::kStoreStatusButton);
            QTest::keyClick(child<QPushButton>(ui::kStoreStatusButton), Qt::Key_Space);
            QTest::mouseClick(child<QTabWidget>(ui::kMainTabs)->tabBar(), Qt::LeftButton);
        }
    });
    click(ui::kUpdateProductsButton);

    EXPECT_TRUE(titles.contains(u"جار تحميل المنتجات…"_s));
    titles.removeDuplicates();
    // One title remains after removing duplicates: the same loading text is shown for the branch
    // file and the catalogue.
    EXPECT_EQ(titles, QStringList{texts::loadingProducts});
    ASSERT_GE(percentages.size(), 3);
    // A first value under 50, a last of 100 and non-decreasing order show the bar filling over
    // several reports.
    EXPECT_LT(percentages.first(), 50);
    EXPECT_EQ(percentages.last(), 100);
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(clicked);
    EXPECT_EQ(readFileBytes(local(u"noise.bin"_s)), noise(100000)) << "the update itself ran";

    // Nothing given during the transfer is acted on afterwards.
    QTest::qWait(100);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The status caption and the current tab are unchanged, so neither the clicks and the key nor
    // the tab bar click took effect later.
    EXPECT_EQ(child<QPushButton>(ui::kStoreStatusButton)->text(), statusBefore);
    EXPECT_EQ(child<QTabWidget>(ui::kMainTabs)->currentWidget()->objectName(),
              QString::fromLatin1(ui::kStoreCardTab));
}

TEST_F(SlowServerWindow, CancellingADownloadLeavesEveryLocalFileAsItWas)
{
    // The store folder is seeded with an old archive, an old catalogue and a copy of the server's
    // branch file, and its listing is kept for comparison after the cancel.
    QDir().mkpath(filePath(u"nour"_s));
    writeFile(u"nour/701.zip"_s, "old archive");
    writeFile(u"nour/701.jsn"_s, "old catalogue");
    writeFile(u"nour/701br.jsn"_s,
              readFileBytes(tree.storeFolderPath(u"nour"_s) + u"/701br.jsn"_s));
    const QStringList before = QDir(filePath(u"nour"_s)).entryList(QDir::Files);
    pickStore();
    const QString captionBefore = child<QPushButton>(ui::kUpdateProductsButton)->text();
    duringTransfers([&](qint64 done, qint64 total) {
        // Cancels once the catalogue is past a fifth of its total, e.g. beyond 20000 of 100000
        // bytes, early in a download of about three seconds.
        if (total > 50000 && done > total / 5)
            click(ui::kTransferCancelButton);
    });
    QElapsedTimer timer;
    timer.start();
    click(ui::kUpdateProductsButton);

    // 2500 ms is below the roughly three seconds the whole catalogue needs at this rate.
    EXPECT_LT(timer.elapsed(), 2500) << "the cancel ends the transfer at once";
    EXPECT_EQ(dialogs.messages(), QStringList{u"تم الغاء العملية"_s});
    EXPECT_EQ(readFileBytes(local(u"701.zip"_s)), "old archive");
    EXPECT_EQ(readFileBytes(local(u"701.jsn"_s)), "old catalogue");
    EXPECT_EQ(QDir(filePath(u"nour"_s)).entryList(QDir::Files), before)
        << "nothing unpacked or left";
    EXPECT_EQ(child<QPushButton>(ui::kUpdateProductsButton)->text(), captionBefore)
        << "nothing shown";
    EXPECT_FALSE(panel()->isVisible());
}

TEST_F(SlowServerWindow, ClosingTheWindowEndsItsTransfer)
{
    pickStore();
    duringTransfers([&](qint64 done, qint64) {
        // The visibility check makes later reports skip the close once the window is hidden.
        if (done > 0 && mainWindow->isVisible())
            mainWindow->close();
    });
    QElapsedTimer timer;
    timer.start();
    click(ui::kUpdateProductsButton);
    EXPECT_LT(timer.elapsed(), 2500);
    EXPECT_FALSE(mainWindow->isVisible());
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "a closing window says nothing";
    // Neither the archive nor the catalogue is left in the store folder after a transfer ended by
    // closing the window.
    EXPECT_FALSE(QFile::exists(local(u"701.zip"_s)));
    EXPECT_FALSE(QFile::exists(local(u"701.jsn"_s)));
}

TEST_F(SlowServerWindow, ThePeriodicSenderSkipsTicksWhileATransferRuns)
{
    pickStore();
    sensor.report(33.5, 36.25);
    openTab(ui::kNotesTab);
    QTest::mouseClick(child<QCheckBox>(ui::kPeriodicSendingBox), Qt::LeftButton);
    auto* countdown = child<QProgressBar>(ui::kSendingCountdown);
    QList<int> seen;
    int started = 0;
    QObject::connect(&storeServer->transfers(), &TransferWorker::started, mainWindow.get(),
                     [&] { ++started; });
    duringTransfers([&](qint64, qint64) { seen.append(countdown->value()); });
    QTest::qWait(20);
    click(ui::kUpdateProductsButton);

    ASSERT_GE(seen.size(), 10);
    // The first and last countdown values seen during the transfers match, so the countdown did
    // not move while bytes were moving.
    EXPECT_EQ(seen.first(), seen.last()) << "ticks during the transfer are skipped";
    EXPECT_EQ(started, 2) << "the branch file and the catalogue, and no note between";
    // The note file named after the store's mobile must appear in the server's store folder within
    // ten seconds after the transfers end.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(tree.storeFolderPath(u"nour"_s) + u"/0933111222.nndd"_s); },
        10000))
        << "the ticks go on afterwards";
    QTest::mouseClick(child<QCheckBox>(ui::kPeriodicSendingBox), Qt::LeftButton);
}

} // namespace
} // namespace nuvo::test
