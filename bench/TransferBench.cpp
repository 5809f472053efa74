// The transfer procedure (connect, log in, PWD, CWD, PWD, RETR, QUIT) against the
// curl command line tool fetching the same file from the same local server, for a
// small file and for 200 MB.
#include "CurlFtpClient.h"
#include "Dialogs.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "Platform.h"
#include "RatioReporter.h"
#include "StoreServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

class SilentDialogs final : public nuvo::Dialogs {
public:
    void showMessage(const QString& text) override { failures.append(text); }
    void ask(const QString&, std::function<void(bool)> done) override { done(false); }
    void input(const QString&, const QString&, const QString&,
               std::function<void(bool, const QString&)> done) override
    {
        done(false, QString());
    }
    void showError(const QString& text) override { failures.append(text); }
    QStringList failures;
};

struct Setup {
    Setup()
    {
        QFile small(server.publicHtml() + "/small.txt");
        small.open(QIODevice::WriteOnly);
        small.write(QByteArray(2048, 'x'));
        QFile large(server.publicHtml() + "/large.bin");
        large.open(QIODevice::WriteOnly);
        const QByteArray block(1 << 20, 'y');
        for (int i = 0; i < 200; ++i)
            large.write(block);
    }
    nuvo::test::FtpServer server;
    QTemporaryDir local;
};

Setup& setup()
{
    static Setup s;
    return s;
}

void nuvomartDownload(benchmark::State& state, const QString& name)
{
    Setup& s = setup();
    nuvo::CurlFtpClientFactory factory;
    nuvo::LibZipReader zip;
    SilentDialogs dialogs;
    nuvo::Platform platform;
    platform.account = s.server.account();
    platform.ftp = &factory;
    platform.zip = &zip;
    platform.dialogs = &dialogs;
    nuvo::StoreServer server(platform);
    const QString target = s.local.filePath(name);
    for (auto _ : state) {
        if (server.download(server.IdFTP1(), nuvo::FolderKind::Root, {}, name, target, false) !=
            nuvo::TransferOutcome::Done) {
            state.SkipWithError("transfer failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(target).size());
}

void curlToolDownload(benchmark::State& state, const QString& name)
{
    Setup& s = setup();
    const nuvo::FtpAccount a = s.server.account();
    const QByteArray url = QStringLiteral("ftp://%1:%2@%3:%4/public_html/%5")
                               .arg(a.user, a.password, a.host)
                               .arg(a.port)
                               .arg(name)
                               .toUtf8();
    const QByteArray target = s.local.filePath("curl-" + name).toUtf8();
    for (auto _ : state) {
        const char* argv[] = {"curl",          "-s",   "-S", "-o", target.constData(),
                              url.constData(), nullptr};
        pid_t pid = 0;
        int status = 0;
        if (posix_spawnp(&pid, "curl", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(QString::fromUtf8(target)).size());
}

void BM_SmallDownloadNuvomart(benchmark::State& state)
{
    nuvomartDownload(state, "small.txt");
}
void BM_SmallDownloadCurlTool(benchmark::State& state)
{
    curlToolDownload(state, "small.txt");
}
void BM_LargeDownloadNuvomart(benchmark::State& state)
{
    nuvomartDownload(state, "large.bin");
}
void BM_LargeDownloadCurlTool(benchmark::State& state)
{
    curlToolDownload(state, "large.bin");
}

BENCHMARK(BM_SmallDownloadNuvomart)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_SmallDownloadCurlTool)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_LargeDownloadNuvomart)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_LargeDownloadCurlTool)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The large download's throughput target (at least 90 % of curl's) is a time
    // ratio of at most 1 / 0.9.
    return nuvo::bench::runWithRatios(
        argc, argv,
        {{"small download / curl tool", "BM_SmallDownloadNuvomart/min_time:2.000/real_time",
          "BM_SmallDownloadCurlTool/min_time:2.000/real_time", 1.0},
         {"200 MB download / curl tool", "BM_LargeDownloadNuvomart/iterations:3/real_time",
          "BM_LargeDownloadCurlTool/iterations:3/real_time", 1.0 / 0.9}});
}
