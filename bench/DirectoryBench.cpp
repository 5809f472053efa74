// The store directory as a customer meets it, beside the floor of reading the
// directory file and decoding it into one string, for 10 000 and 100 000 stores:
// - the categories listed at start (what the main window does with the file on disk);
// - a tap on a category of the real main window until the store list is painted.
// And the company scan of a catalogue of 100 000 lines, beside the same floor.
#include "AppState.h"
#include "Catalogue.h"
#include "CurlFtpClient.h"
#include "Fakes.h"
#include "LibZipReader.h"
#include "MainWindow.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "RatioReporter.h"
#include "RecordingDialogs.h"
#include "ServerTree.h"
#include "StoreDirectory.h"
#include "StoreServer.h"
#include "TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

namespace {

using nuvo::test::KeyedRecord;
using nuvo::test::ServerTree;

constexpr int kCategories = 8;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A working folder holding a directory of this many stores, spread over eight categories.
QString directoryFolder(int stores)
{
    static std::map<int, QString> made;
    QString& path = made[stores];
    if (!path.isEmpty())
        return path;
    path = folder().filePath(QString::number(stores)) + u'/';
    QDir().mkpath(path);
    QList<KeyedRecord> records;
    for (int c = 0; c < kCategories; ++c)
        records.append(ServerTree::category(QString::number(16401 + c), u"فئة %d"_s));
    for (int i = 0; i < stores; ++i) {
        KeyedRecord store = ServerTree::store(
            QString::number(20000 + i), u"متجر رقم "_s + QString::number(i),
            QString::number(16401 + i % kCategories), u"store"_s + QString::number(i));
        store.append({{u"1_6"_s, u"وصف المتجر وما يبيعه"_s},
                      {u"1_8"_s, u"0933000000"_s},
                      {u"2_4"_s, u"اهلا بكم"_s},
                      {u"2_6"_s, QString(40, u'x')},
                      {u"3_6"_s, u"34.73-36.71"_s}});
        records.append(store);
    }
    nuvo::writeLines(path + nuvo::kDirectoryFile, ServerTree::keyedLines(records),
                     nuvo::TextEncoding::Utf8Bom);
    return path;
}

void BM_DirectoryReadAndDecode(benchmark::State& state)
{
    const QString path = directoryFolder(int(state.range(0))) + nuvo::kDirectoryFile;
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvo::decodeText(nuvo::readFileBytes(path)).text.constData());
    state.counters["file_bytes"] = double(QFile(path).size());
}

// What the main window does with the directory on disk at start: the category list.
void BM_CategoriesAtStart(benchmark::State& state)
{
    const QString dir = directoryFolder(int(state.range(0)));
    for (auto _ : state) {
        QList<nuvo::ListEntry> categories;
        nuvo::DirectoryIndex directory;
        directory.read(dir + nuvo::kDirectoryFile, nuvo::fileLimits::directory);
        directory.listCategories(categories);
        if (categories.size() != kCategories)
            state.SkipWithError("categories missing");
    }
}

struct MainWindow {
    explicit MainWindow(const QString& dir)
        : state(dir)
    {
        platform.account = {QStringLiteral("127.0.0.1"), u"user"_s, u"password"_s, 1,
                            nuvo::FtpTls::Off,           {}};
        platform.ftp = &ftp;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        platform.urlOpener = &urlOpener;
        platform.clock = &clock;
        server = std::make_unique<nuvo::StoreServer>(platform);
        outbox = std::make_unique<nuvo::OrderOutbox>(platform, state, *server);
        form = std::make_unique<nuvo::MainWindow>(platform, state, *server, *outbox);
        form->show();
        QCoreApplication::processEvents();
        list = form->findChild<QListView*>(u"ListView1"_s);
    }
    // A real click on a row of the list, scrolled into view.
    void tap(int row)
    {
        const QModelIndex index = list->model()->index(row, 0);
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    }
    void finishPaint()
    {
        QCoreApplication::sendPostedEvents();
        form->repaint();
        QCoreApplication::processEvents();
    }

    nuvo::CurlFtpClientFactory ftp;
    nuvo::LibZipReader zip;
    nuvo::test::RecordingDialogs dialogs;
    nuvo::test::RecordingUrlOpener urlOpener;
    nuvo::test::FixedClock clock;
    nuvo::Platform platform;
    nuvo::AppState state;
    std::unique_ptr<nuvo::StoreServer> server;
    std::unique_ptr<nuvo::OrderOutbox> outbox;
    std::unique_ptr<nuvo::MainWindow> form;
    QListView* list = nullptr;
};

// A tap on the sixth category of the list shown at start, until the stores are painted.
void BM_TapCategory(benchmark::State& state)
{
    const int stores = int(state.range(0));
    const QString dir = directoryFolder(stores);
    for (auto _ : state) {
        MainWindow window(dir);
        QElapsedTimer t;
        t.start();
        window.tap(5);
        window.finishPaint();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (window.list->model()->rowCount() != stores / kCategories)
            state.SkipWithError("stores missing");
    }
}

// Then a tap on a store of that category, until its card is painted: the card is
// read from the directory's record of that store.
void BM_TapStore(benchmark::State& state)
{
    const int stores = int(state.range(0));
    const QString dir = directoryFolder(stores);
    for (auto _ : state) {
        MainWindow window(dir);
        window.tap(5);
        window.finishPaint();
        QElapsedTimer t;
        t.start();
        window.tap(window.list->model()->rowCount() / 2);
        window.finishPaint();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        if (window.state.store().storeNumber.isEmpty())
            state.SkipWithError("no store read");
    }
}

const QString& catalogueFile()
{
    static const QString path = [] {
        QStringList lines{u"0"_s};
        for (int i = 0; lines.size() < 100000; ++i) {
            lines << ServerTree::keyedLines({{{u"1_1"_s, QString::number(10000 + i)},
                                              {u"1_2"_s, u"منتج رقم "_s + QString::number(i)},
                                              {u"1_3"_s, QString::number(500 + i % 900)},
                                              {u"1_4"_s, QString::number(9000 + i % 5)},
                                              {u"1_5"_s, u"s1"_s},
                                              {u"1_6"_s, u"ملاحظة"_s},
                                              {u"1_7"_s, QString()}}});
        }
        lines = lines.mid(0, 100000);
        const QString file = folder().filePath(u"706.jsn"_s);
        nuvo::writeLines(file, lines, nuvo::TextEncoding::Utf8Bom);
        return file;
    }();
    return path;
}

void BM_CatalogueReadAndDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            nuvo::decodeText(nuvo::readFileBytes(catalogueFile())).text.constData());
}

void BM_CatalogueScan(benchmark::State& state)
{
    for (auto _ : state) {
        // As the catalogue update does: the lines counted for its caption, the company looked for.
        const QString text = nuvo::readText(catalogueFile()).text;
        benchmark::DoNotOptimize(nuvo::countLines(text));
        benchmark::DoNotOptimize(nuvo::scanCatalogue(text));
    }
}

BENCHMARK(BM_DirectoryReadAndDecode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CategoriesAtStart)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapCategory)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapStore)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueReadAndDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueScan)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return nuvo::bench::runWithRatios(
        argc, argv,
        {{"categories at start, 10000 stores", "BM_CategoriesAtStart/10000",
          "BM_DirectoryReadAndDecode/10000", 2.0},
         {"categories at start, 100000 stores", "BM_CategoriesAtStart/100000",
          "BM_DirectoryReadAndDecode/100000", 2.0},
         {"tap a category -> stores painted, 10000 stores", "BM_TapCategory/10000",
          "BM_DirectoryReadAndDecode/10000", 2.0},
         {"tap a category -> stores painted, 100000 stores", "BM_TapCategory/100000",
          "BM_DirectoryReadAndDecode/100000", 2.0},
         {"tap a store -> its card painted, 10000 stores", "BM_TapStore/10000",
          "BM_DirectoryReadAndDecode/10000", 2.0},
         {"tap a store -> its card painted, 100000 stores", "BM_TapStore/100000",
          "BM_DirectoryReadAndDecode/100000", 2.0},
         {"catalogue company scan, 100000 lines", "BM_CatalogueScan", "BM_CatalogueReadAndDecode",
          3.0}});
}
