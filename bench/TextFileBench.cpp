// Reading and decoding text files as the program does: the base figure that the
// readers of directories and catalogues are measured against.
#include "TextFile.h"

#include <QString>

#include <benchmark/benchmark.h>

namespace {

QByteArray sampleFile(int lines, bool arabicCodePage)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i) {
        const QString line = QStringLiteral("x1_2  منتج رقم %1 بالسعر المعتاد").arg(i);
        bytes += arabicCodePage ? nuvo::encodeText(line, nuvo::TextEncoding::Windows1256)
                                : line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

void BM_DecodeAndSplit(benchmark::State& state)
{
    const QByteArray bytes = sampleFile(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        QStringList lines = nuvo::splitLines(nuvo::decodeText(bytes).text);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
// The floor every reader is measured against: the whole file into one string.
void BM_Decode(benchmark::State& state)
{
    const QByteArray bytes = sampleFile(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvo::decodeText(bytes).text.constData());
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_Decode)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DecodeAndSplit)->Args({100000, 0})->Args({100000, 1})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
