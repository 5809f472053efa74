// The shopping window as a customer meets it, beside the floor of reading its
// catalogue file and decoding it into one string:
// - opening: from the customer's tap to the whole window's first finished paint
//   with every product listed, for compact catalogues of 10 000, 100 000 and
//   1 000 000 products and a keyed catalogue of 1 000 000 lines. The program builds
//   the window on that tap, so each opening builds a new window and shows it for the
//   first time within the timing; the main window is on screen before, with the
//   program's appearance, as when a customer taps (start-up has its own benchmark);
// - the first search keystroke after opening, and a later one that grows the
//   query by a letter, each until the window is repainted;
// - the peak memory (VmHWM) that opening adds, beside the file's size.
#include "AppState.h"
#include "Appearance.h"
#include "Clock.h"
#include "CurlFtpClient.h"
#include "Dialogs.h"
#include "LibZipReader.h"
#include "MainWindow.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "RatioReporter.h"
#include "ShoppingWindow.h"
#include "StoreServer.h"
#include "TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include <map>

using namespace Qt::StringLiterals;

namespace {

// Keyed catalogues are sized in lines (seven per product), compact ones in products.
constexpr int kKeyedLines = 1000000;

class SilentDialogs final : public nuvo::Dialogs {
public:
    void showMessage(const QString&) override {}
    void ask(const QString&, std::function<void(bool)> done) override { done(false); }
    void input(const QString&, const QString&, const QString&,
               std::function<void(bool, const QString&)> done) override
    {
        done(false, QString());
    }
    void showError(const QString&) override {}
};

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// 50 groups, then products "منتج رقم N من الصنف الممتاز", all shown to customers.
QString compactCatalogue(int products)
{
    static std::map<int, QString> made;
    QString& path = made[products];
    if (!path.isEmpty())
        return path;
    const QString name = QStringLiteral("c%1").arg(products);
    QDir(folder().path()).mkdir(name);
    path = folder().filePath(name + u"/777.jsn"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray bytes = "\xEF\xBB\xBF"
                       "1\r\n";
    for (int g = 0; g < 50; ++g)
        bytes += QStringLiteral("s2:0!%1!0!مجموعة %2\r\n").arg(90000 + g).arg(g + 1).toUtf8();
    for (int i = 0; i < products; ++i) {
        bytes += QStringLiteral("s1:%1!%2!%3!منتج رقم %4 من الصنف الممتاز\r\n")
                     .arg(90000 + i % 50)
                     .arg(100000 + i)
                     .arg(100 + i % 900)
                     .arg(i)
                     .toUtf8();
        if (bytes.size() > (1 << 20)) {
            file.write(bytes);
            bytes.clear();
        }
    }
    file.write(bytes);
    return path;
}

QString keyedCatalogue(int lines)
{
    static QString path;
    if (!path.isEmpty())
        return path;
    QDir(folder().path()).mkdir(u"keyed"_s);
    path = folder().filePath(u"keyed/777.jsn"_s);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray bytes = "\xEF\xBB\xBF"
                       "0\r\n";
    for (int i = 0, written = 1; written + 7 <= lines; ++i, written += 7) {
        const QString record = QStringLiteral("x1_1  %1\r\nx1_2  منتج رقم %2\r\nx1_3  %3\r\n"
                                              "x1_4  %4\r\nx1_5  s1\r\nx1_6  ملاحظة\r\nx1_7  \r\n")
                                   .arg(100000 + i)
                                   .arg(i)
                                   .arg(100 + i % 900)
                                   .arg(9000 + i % 50);
        bytes += record.toUtf8();
        if (bytes.size() > (1 << 20)) {
            file.write(bytes);
            bytes.clear();
        }
    }
    file.write(bytes);
    return path;
}

// The catalogue a benchmark argument names: a product count, or 0 for the keyed one.
QString catalogueFor(int64_t products)
{
    return products ? compactCatalogue(int(products)) : keyedCatalogue(kKeyedLines);
}

struct Shop {
    explicit Shop(const QString& catalogue)
        : state(folder().path())
    {
        platform.ftp = &ftp;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        platform.clock = &clock;
        nuvo::CurrentStore store;
        store.storeFolder = QFileInfo(catalogue).dir().dirName();
        store.catalogueNumber = u"777"_s;
        store.categoryNumber = u"16406"_s;
        state.setStore(store);
        server = std::make_unique<nuvo::StoreServer>(platform);
        outbox = std::make_unique<nuvo::OrderOutbox>(platform, state, *server);
    }

    // The main window, painted, before the first tap: the customer starts there.
    void showMainWindow()
    {
        mainWindow = std::make_unique<nuvo::MainWindow>(platform, state, *server, *outbox);
        mainWindow->show();
        QCoreApplication::sendPostedEvents();
        mainWindow->repaint();
        QCoreApplication::processEvents();
    }

    // The customer's tap on the shopping button, which builds the window as the
    // program does on its first use, and on "all products", until the whole window
    // is painted and no work is left queued. Never inlined, so that a profiler can
    // count the timed part alone (callgrind --toggle-collect).
    [[gnu::noinline]] void openAllProducts()
    {
        window = std::make_unique<nuvo::ShoppingWindow>(platform, state, *server, *outbox);
        window->openForCurrentStore(false);
        window->findChild<QPushButton*>(u"Button4"_s)->click();
        finishPaint();
        list = window->findChild<QListView*>(u"ListViewBottomDetail"_s);
        search = window->findChild<QLineEdit*>(u"ListViewBottomDetailSearch"_s);
    }
    void finishPaint()
    {
        QCoreApplication::sendPostedEvents();
        window->repaint();
        QCoreApplication::processEvents();
    }

    nuvo::CurlFtpClientFactory ftp;
    nuvo::LibZipReader zip;
    SilentDialogs dialogs;
    nuvo::SystemClock clock;
    nuvo::Platform platform;
    nuvo::AppState state;
    std::unique_ptr<nuvo::StoreServer> server;
    std::unique_ptr<nuvo::OrderOutbox> outbox;
    std::unique_ptr<nuvo::MainWindow> mainWindow;
    std::unique_ptr<nuvo::ShoppingWindow> window;
    QListView* list = nullptr;
    QLineEdit* search = nullptr;
};

int productsIn(int64_t arg)
{
    return arg ? int(arg) : (kKeyedLines - 1) / 7;
}

void BM_ReadAndDecode(benchmark::State& state)
{
    const QString path = catalogueFor(state.range(0));
    qint64 peak = 0;
    for (auto _ : state) {
        const qint64 before = nuvo::bench::resetPeak();
        QElapsedTimer t;
        t.start();
        {
            const QString text = nuvo::decodeText(nuvo::readFileBytes(path)).text;
            benchmark::DoNotOptimize(text.constData());
            state.SetIterationTime(t.nsecsElapsed() / 1e9);
            peak = nuvo::bench::peakGrowth(before);
        }
    }
    state.counters["file_bytes"] = double(QFile(path).size());
    state.counters["peak_bytes"] = double(peak);
}

void BM_OpenAllProducts(benchmark::State& state)
{
    const QString path = catalogueFor(state.range(0));
    qint64 peak = 0;
    for (auto _ : state) {
        // A window never built before; the last one goes outside the timing.
        auto shop = std::make_unique<Shop>(path);
        shop->showMainWindow();
        const qint64 before = nuvo::bench::resetPeak();
        QElapsedTimer t;
        t.start();
        shop->openAllProducts();
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        peak = nuvo::bench::peakGrowth(before);
        if (shop->list->model()->rowCount() != productsIn(state.range(0)))
            state.SkipWithError("not every product is listed");
        shop.reset();
    }
    state.counters["peak_bytes"] = double(peak);
}

// A letter typed into the search box, until the window is repainted.
double typeLetter(Shop& shop, const QString& letter)
{
    QElapsedTimer t;
    t.start();
    // QTest knows keys by their Latin names only: the Arabic letter goes as a key event's text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, letter);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, letter);
    QApplication::sendEvent(shop.search, &press);
    QApplication::sendEvent(shop.search, &release);
    shop.finishPaint();
    return t.nsecsElapsed() / 1e9;
}

// "من" is in every product's name: the list keeps every row, the most it can show.
void BM_FirstKeystroke(benchmark::State& state)
{
    const QString path = catalogueFor(state.range(0));
    for (auto _ : state) {
        Shop shop(path);
        shop.openAllProducts();
        state.SetIterationTime(typeLetter(shop, QStringLiteral("م")));
    }
}

void BM_LaterKeystroke(benchmark::State& state)
{
    const QString path = catalogueFor(state.range(0));
    for (auto _ : state) {
        Shop shop(path);
        shop.openAllProducts();
        typeLetter(shop, QStringLiteral("م"));
        state.SetIterationTime(typeLetter(shop, QStringLiteral("ن")));
        if (shop.list->model()->rowCount() != productsIn(state.range(0)))
            state.SkipWithError("the query lost products");
    }
}

// A later letter that drops most rows ("99" is in about one number in twenty):
// the list is laid out anew, unlike when every row stays.
void BM_NarrowingKeystroke(benchmark::State& state)
{
    const QString path = catalogueFor(state.range(0));
    for (auto _ : state) {
        Shop shop(path);
        shop.openAllProducts();
        typeLetter(shop, QStringLiteral("9"));
        state.SetIterationTime(typeLetter(shop, QStringLiteral("9")));
        if (shop.list->model()->rowCount() == 0)
            state.SkipWithError("the query found nothing");
    }
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Arg(0);
}

BENCHMARK(BM_ReadAndDecode)
    ->Apply(sizes)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenAllProducts)
    ->Apply(sizes)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstKeystroke)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaterKeystroke)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NarrowingKeystroke)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nuvo::applyAppearance(app);
    using nuvo::bench::Ratio;
    std::vector<Ratio> ratios;
    for (const char* size : {"10000", "100000", "1000000", "0"}) {
        const std::string n = size;
        const std::string what = n == "0" ? "1 000 000-line keyed catalogue" : n + " products";
        ratios.push_back({"open, all products, painted: " + what, "BM_OpenAllProducts/" + n,
                          "BM_ReadAndDecode/" + n, 3.0});
    }
    ratios.push_back({"first search keystroke, 100000 products", "BM_FirstKeystroke/100000",
                      "BM_ReadAndDecode/100000", 1.0});
    ratios.push_back({"later keystroke (query grows), 100000 products", "BM_LaterKeystroke/100000",
                      "BM_ReadAndDecode/100000", 0.3});
    ratios.push_back({"later keystroke that narrows the list, 100000 products",
                      "BM_NarrowingKeystroke/100000", "BM_ReadAndDecode/100000", 0.3});
    for (const char* size : {"10000", "100000", "1000000", "0"}) {
        const std::string n = size;
        ratios.push_back(
            {"peak memory of opening / file size, " + std::string(n == "0" ? "keyed" : n),
             "BM_OpenAllProducts/" + n, "BM_ReadAndDecode/" + n, 2.5, "peak_bytes", "file_bytes"});
    }
    ratios.push_back({"peak memory of read and decode / file size, 100000",
                      "BM_ReadAndDecode/100000", "BM_ReadAndDecode/100000", 2.5, "peak_bytes",
                      "file_bytes"});
    return nuvo::bench::runWithRatios(argc, argv, std::move(ratios));
}
