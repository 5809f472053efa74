// The directory and catalogue readers against the cost of reading and decoding
// the same file: a directory of 10 000 stores into the category and store
// lists, and the catalogue scan of 100 000 lines.
#include "Catalogue.h"
#include "RatioReporter.h"
#include "ServerTree.h"
#include "StoreDirectory.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

using nuvo::test::KeyedRecord;
using nuvo::test::ServerTree;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

const QString& directoryFile()
{
    static const QString path = [] {
        QList<KeyedRecord> records;
        for (int c = 0; c < 8; ++c)
            records.append(ServerTree::category(QString::number(16401 + c), "فئة %d"));
        for (int i = 0; i < 10000; ++i) {
            KeyedRecord store =
                ServerTree::store(QString::number(20000 + i), "متجر رقم " + QString::number(i),
                                  QString::number(16401 + i % 8), "store" + QString::number(i));
            store.append({{"1_6", "وصف المتجر وما يبيعه"},
                          {"1_8", "0933000000"},
                          {"2_4", "اهلا بكم"},
                          {"2_6", QString(40, u'x')},
                          {"3_6", "34.73-36.71"}});
            records.append(store);
        }
        const QString file = folder().filePath("actaswq.json");
        nuvo::writeLines(file, ServerTree::keyedLines(records), nuvo::TextEncoding::Utf8Bom);
        return file;
    }();
    return path;
}

const QString& catalogueFile()
{
    static const QString path = [] {
        QStringList lines{"0"};
        for (int i = 0; lines.size() < 100000; ++i) {
            lines << ServerTree::keyedLines({{{"1_1", QString::number(10000 + i)},
                                              {"1_2", "منتج رقم " + QString::number(i)},
                                              {"1_3", QString::number(500 + i % 900)},
                                              {"1_4", QString::number(9000 + i % 5)},
                                              {"1_5", "s1"},
                                              {"1_6", "ملاحظة"},
                                              {"1_7", ""}}});
        }
        lines = lines.mid(0, 100000);
        const QString file = folder().filePath("706.jsn");
        nuvo::writeLines(file, lines, nuvo::TextEncoding::Utf8Bom);
        return file;
    }();
    return path;
}

void readAndDecode(benchmark::State& state, const QString& path)
{
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList all = nuvo::readLines(path);
        lines = all.size();
        benchmark::DoNotOptimize(all);
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        double(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DirectoryReadAndDecode(benchmark::State& state)
{
    readAndDecode(state, directoryFile());
}
BENCHMARK(BM_DirectoryReadAndDecode)->Unit(benchmark::kMillisecond);

void BM_DirectoryCategoryAndStoreLists(benchmark::State& state)
{
    const QString currentDir = folder().path() + "/";
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList all = nuvo::readLines(directoryFile());
        lines = all.size();
        QList<nuvo::ListEntry> categories;
        nuvo::buildCategoryList(all, categories);
        QList<nuvo::ListEntry> stores;
        nuvo::buildStoreList(all, "16406", currentDir, stores);
        benchmark::DoNotOptimize(stores);
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        double(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DirectoryCategoryAndStoreLists)->Unit(benchmark::kMillisecond);

void BM_CatalogueReadAndDecode(benchmark::State& state)
{
    readAndDecode(state, catalogueFile());
}
BENCHMARK(BM_CatalogueReadAndDecode)->Unit(benchmark::kMillisecond);

void BM_CatalogueScan(benchmark::State& state)
{
    qsizetype lines = 0;
    for (auto _ : state) {
        const QStringList all = nuvo::readLines(catalogueFile());
        lines = all.size();
        benchmark::DoNotOptimize(nuvo::scanCatalogue(all));
    }
    state.counters["ns_per_line"] = benchmark::Counter(
        double(lines), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CatalogueScan)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return nuvo::bench::runWithRatios(
        argc, argv,
        {{"directory lists / read and decode", "BM_DirectoryCategoryAndStoreLists",
          "BM_DirectoryReadAndDecode", 3.0},
         {"catalogue scan / read and decode", "BM_CatalogueScan", "BM_CatalogueReadAndDecode",
          3.0}});
}
