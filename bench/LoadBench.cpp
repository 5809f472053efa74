// Large inputs: a directory of 50 000 stores into the category and store lists,
// and a catalogue of 1 000 000 lines read for the shopping window. Prints the
// peak memory the catalogue takes beside its file size (target: under 10 times).
#include "Catalogue.h"
#include "ProductCatalogue.h"
#include "ServerTree.h"
#include "StoreDirectory.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using nuvo::test::ServerTree;

// The process's resident memory now, in bytes.
qint64 residentBytes()
{
    // Reads the second field of /proc/self/statm, the resident page count, and counts each page as
    // 4096 bytes; gives 0 when the file cannot be opened or has fewer than two fields.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * 4096 : 0;
}

// One temporary folder, made on the first call, shared by both benchmarks and removed when the
// static is destroyed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString writeCatalogue(int lines)
{
    const QString path = folder().filePath("million.jsn");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    // The byte-order mark and a header line "0", which counts as the first line written.
    file.write("\xEF\xBB\xBF"
               "0\r\n");
    int written = 1;
    // Each product adds seven keyed lines, so for 1 000 000 lines the loop writes 142 857
    // products: 1 + 7 × 142 857 = 1 000 000 exactly.
    for (int i = 0; written < lines; ++i) {
        const QString record = ServerTree::keyedLines({{{"1_1", QString::number(100000 + i)},
                                                        {"1_2", "منتج رقم " + QString::number(i)},
                                                        {"1_3", QString::number(100 + i % 900)},
                                                        {"1_4", QString::number(9000 + i % 50)},
                                                        {"1_5", "s1"},
                                                        {"1_6", "ملاحظة"},
                                                        {"1_7", ""}}})
                                   .join("\r\n");
        file.write(record.toUtf8());
        file.write("\r\n");
        written += 7;
    }
    return path;
}

QString writeDirectory(int stores)
{
    QList<nuvo::test::KeyedRecord> records;
    // Eight categories, 16401 to 16408; store i joins 16401 + i % 8, so each category gets 50 000
    // / 8 = 6 250 stores.
    for (int c = 0; c < 8; ++c)
        records.append(ServerTree::category(QString::number(16401 + c), "فئة %d"));
    for (int i = 0; i < stores; ++i)
        records.append(ServerTree::store(QString::number(20000 + i), "متجر " + QString::number(i),
                                         QString::number(16401 + i % 8), "s" + QString::number(i)));
    const QString path = folder().filePath("actaswq.json");
    nuvo::writeLines(path, ServerTree::keyedLines(records), nuvo::TextEncoding::Utf8Bom);
    return path;
}

void BM_Directory50000Stores(benchmark::State& state)
{
    // Written once, outside the timed loop; each iteration then reads and builds both lists from
    // the same file.
    const QString path = writeDirectory(50000);
    for (auto _ : state) {
        const QStringList lines = nuvo::readLines(path);
        QList<nuvo::ListEntry> categories, stores;
        nuvo::buildCategoryList(lines, categories);
        // 16406 is the sixth category, holding the stores with i % 8 == 5.
        nuvo::buildStoreList(lines, "16406", folder().path() + "/", stores);
        if (stores.size() != 50000 / 8)
            state.SkipWithError("stores missing");
    }
}
BENCHMARK(BM_Directory50000Stores)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Catalogue1000000Lines(benchmark::State& state)
{
    const QString path = writeCatalogue(1000000);
    const qint64 fileSize = QFile(path).size();
    qint64 peak = 0;
    for (auto _ : state) {
        // Resident memory before reading, so the growth left by earlier iterations is not counted.
        const qint64 before = residentBytes();
        // The peak: the file's lines and the entries read from them, both alive.
        QStringList lines = nuvo::readLines(path);
        const nuvo::ParsedCatalogue catalogue = nuvo::parseCatalogue(lines);
        // Taken while both the lines and the parsed catalogue are alive; the largest growth over
        // the three iterations is kept.
        peak = qMax(peak, residentBytes() - before);
        // The lines are dropped first, so the listing works from the parsed catalogue alone.
        lines.clear();
        benchmark::DoNotOptimize(
            nuvo::listRecords(catalogue, nuvo::ListingMode::Products, {}, false));
    }
    state.counters["file_MB"] = double(fileSize) / 1e6;
    state.counters["held_MB"] = double(peak) / 1e6;
    // The figure that the printed target of under 10 refers to.
    state.counters["held_per_file"] = double(peak) / double(fileSize);
}
BENCHMARK(BM_Catalogue1000000Lines)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Printed only; no run's figures are checked against it.
    std::printf("target: held_per_file under 10 (peak memory for the catalogue / its file size)\n");
    return 0;
}
