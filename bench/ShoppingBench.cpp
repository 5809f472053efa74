// The shopping window on a catalogue of 100 000 entries: showing the list of all
// products (read, parse, fill the model, first paint) and one search keystroke,
// each beside reading and decoding the same catalogue file.
#include "AppState.h"
#include "Clock.h"
#include "CurlFtpClient.h"
#include "Dialogs.h"
#include "EndrM.h"
#include "LibZipReader.h"
#include "Platform.h"
#include "RatioReporter.h"
#include "StoreServer.h"
#include "TextFile.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

constexpr int kEntries = 100000;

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

struct Shop {
    Shop()
        : state(dir.path())
    {
        QDir(dir.path()).mkdir("big");
        QStringList lines{"1"};
        lines.reserve(kEntries + 1);
        for (int g = 0; g < 50; ++g)
            lines << QStringLiteral("s2:0!%1!0!مجموعة %2").arg(90000 + g).arg(g + 1);
        for (int i = 0; lines.size() <= kEntries; ++i)
            lines << QStringLiteral("s1:%1!%2!%3!منتج رقم %4 من الصنف الممتاز")
                         .arg(90000 + i % 50)
                         .arg(100000 + i)
                         .arg(100 + i % 900)
                         .arg(i);
        catalogue = dir.filePath("big/777.jsn");
        nuvo::writeLines(catalogue, lines, nuvo::TextEncoding::Utf8Bom);

        platform.ftp = &ftp;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        platform.clock = &clock;
        state.store.tfolder = "big";
        state.store.bltswqn = "777";
        state.store.mnmtup = "16406";
        server = std::make_unique<nuvo::StoreServer>(platform);
        window = std::make_unique<nuvo::TEndrMW>(platform, state, *server);
        list = window->findChild<QListView*>("ListViewBottomDetail");
        search = window->findChild<QLineEdit*>("ListViewBottomDetailSearch");
        allProducts = window->findChild<QPushButton*>("Button4");
    }

    QTemporaryDir dir;
    QString catalogue;
    nuvo::CurlFtpClientFactory ftp;
    nuvo::LibZipReader zip;
    SilentDialogs dialogs;
    nuvo::SystemClock clock;
    nuvo::Platform platform;
    nuvo::AppState state;
    std::unique_ptr<nuvo::StoreServer> server;
    std::unique_ptr<nuvo::TEndrMW> window;
    QListView* list = nullptr;
    QLineEdit* search = nullptr;
    QPushButton* allProducts = nullptr;
};

std::unique_ptr<Shop> g_shop;

Shop& shop()
{
    if (!g_shop)
        g_shop = std::make_unique<Shop>();
    return *g_shop;
}

void BM_CatalogueReadAndDecode(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nuvo::readLines(shop().catalogue));
}
BENCHMARK(BM_CatalogueReadAndDecode)->Unit(benchmark::kMillisecond);

void BM_ShowAllProducts(benchmark::State& state)
{
    Shop& s = shop();
    double open = 0, all = 0, paint = 0;
    for (auto _ : state) {
        // Between two showings the event loop runs, as it does between a customer's taps.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        s.search->clear();
        s.window->openForCurrentStore(false);
        open += t.nsecsElapsed() / 1e6;
        t.restart();
        s.allProducts->click();
        all += t.nsecsElapsed() / 1e6;
        t.restart();
        // The first paint of the list, as the customer sees it.
        benchmark::DoNotOptimize(s.list->viewport()->grab());
        paint += t.nsecsElapsed() / 1e6;
        if (s.list->model()->rowCount() != kEntries - 50)
            state.SkipWithError("not every product is listed");
    }
    state.counters["open_ms"] = open / state.iterations();
    state.counters["all_ms"] = all / state.iterations();
    state.counters["paint_ms"] = paint / state.iterations();
}
BENCHMARK(BM_ShowAllProducts)->Unit(benchmark::kMillisecond);

void BM_SearchKeystroke(benchmark::State& state)
{
    Shop& s = shop();
    s.search->clear();
    s.window->openForCurrentStore(false);
    s.allProducts->click();
    bool longer = false;
    for (auto _ : state) {
        // One more or one less letter, as a customer types and corrects.
        s.search->setText(longer ? QStringLiteral("رقم 12") : QStringLiteral("رقم 1"));
        longer = !longer;
        benchmark::DoNotOptimize(s.list->model()->rowCount());
    }
}
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows go before the application does.
    struct Cleanup {
        ~Cleanup() { g_shop.reset(); }
    } cleanup;
    return nuvo::bench::runWithRatios(argc, argv,
                                      {{"showing all products / read and decode",
                                        "BM_ShowAllProducts", "BM_CatalogueReadAndDecode", 3.0},
                                       {"one search keystroke / read and decode",
                                        "BM_SearchKeystroke", "BM_CatalogueReadAndDecode", 1.0}});
}
