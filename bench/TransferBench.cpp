// The transfer procedure (connect, log in, PWD, CWD, RETR, QUIT) beside an
// in-process libcurl easy transfer of the same file from the same local server
// (its own connection and QUIT, the local file deleted first, as the program
// does, and asking for TLS as the account says, as the program does), for a small
// file and for 200 MB; the curl command line tool, a process per transfer, is an
// extra line.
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

#include <curl/curl.h>

#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>

using namespace Qt::StringLiterals;

// Passed to posix_spawnp so the curl child gets this process's environment.
extern char** environ;

namespace {

// Answers every question with no and every input with cancel, at once, and keeps shown messages
// and errors in failures, so a transfer never waits for a person.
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

// Fills the server's public_html with small.txt, 2048 bytes of 'x', and large.bin, 200 blocks of 1
// << 20 = 1,048,576 bytes each, 209,715,200 bytes in all.
struct Setup {
    Setup()
    {
        QFile small(server.publicHtml() + u"/small.txt"_s);
        small.open(QIODevice::WriteOnly);
        small.write(QByteArray(2048, 'x'));
        QFile large(server.publicHtml() + u"/large.bin"_s);
        large.open(QIODevice::WriteOnly);
        const QByteArray block(1 << 20, 'y');
        for (int i = 0; i < 200; ++i)
            large.write(block);
    }
    // Members are built before the constructor body runs, so publicHtml() already exists when the
    // files are written.
    nuvo::test::FtpServer server;
    QTemporaryDir local;
};

// The function-local static builds the server and its files once, on the first benchmark that
// asks, and every benchmark after shares them.
Setup& setup()
{
    static Setup s;
    return s;
}

// Wires a Platform to the test server's account, the libcurl client factory, libzip and the silent
// dialogs, and lets StoreServer fetch the file from the root folder into the temporary folder once
// per iteration; any outcome other than Transferred ends the run.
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
        if (server.download(server.binaryClient(), nuvo::FolderKind::Root, {}, name, target, false)
                .result != nuvo::TransferOutcome::Transferred) {
            state.SkipWithError("transfer failed");
            break;
        }
    }
    // Counts the target's size as it stands after the loop once per iteration: one pass over
    // large.bin gives 209,715,200 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(target).size());
}

// Runs the curl command line tool as a new process per transfer; posix_spawnp finds it on PATH, -s
// hides progress and -S still prints errors.
void curlToolDownload(benchmark::State& state, const QString& name)
{
    Setup& s = setup();
    const nuvo::FtpAccount a = s.server.account();
    const QByteArray url = QStringLiteral("ftp://%1:%2@%3:%4/public_html/%5")
                               .arg(a.user, a.password, a.host)
                               .arg(a.port)
                               .arg(name)
                               .toUtf8();
    // The curl- prefix keeps this copy apart from the files the other two ways write.
    const QByteArray target = s.local.filePath(u"curl-"_s + name).toUtf8();
    for (auto _ : state) {
        // Each transfer starts without the previous copy.
        QFile::remove(QString::fromUtf8(target));
        const char* argv[] = {"curl",          "-s",   "-S", "-o", target.constData(),
                              url.constData(), nullptr};
        pid_t pid = 0;
        int status = 0;
        // A spawn failure, a failed wait, a death by signal or any nonzero exit ends the run.
        if (posix_spawnp(&pid, "curl", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
            waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("curl failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(QString::fromUtf8(target)).size());
}

// libcurl's write callback: it hands size 1 and count bytes, so fwrite's item count is the byte
// count, and a short count makes libcurl stop with a write error.
size_t writeToFile(char* data, size_t size, size_t count, void* file)
{
    return std::fwrite(data, size, count, static_cast<FILE*>(file));
}

// Credentials go in as options rather than in the URL, and a new easy handle per iteration gives
// each transfer its own connection.
void libcurlDownload(benchmark::State& state, const QString& name)
{
    Setup& s = setup();
    const nuvo::FtpAccount a = s.server.account();
    const QByteArray url =
        QStringLiteral("ftp://%1:%2/public_html/%3").arg(a.host).arg(a.port).arg(name).toUtf8();
    const QByteArray user = a.user.toUtf8();
    const QByteArray password = a.password.toUtf8();
    const QString target = s.local.filePath(u"libcurl-"_s + name);
    for (auto _ : state) {
        QFile::remove(target);
        // If the file cannot be opened, file is null, nothing is performed and CURLE_WRITE_ERROR
        // ends the run.
        FILE* file = std::fopen(target.toLocal8Bit().constData(), "wb");
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.constData());
        curl_easy_setopt(easy, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(easy, CURLOPT_PASSWORD, password.constData());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeToFile);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, file);
        // Off asks for no TLS, Required for TLS on everything, and any other setting for TLS only
        // if the server offers it.
        curl_easy_setopt(easy, CURLOPT_USE_SSL,
                         long(a.tls == nuvo::FtpTls::Off        ? CURLUSESSL_NONE
                              : a.tls == nuvo::FtpTls::Required ? CURLUSESSL_ALL
                                                                : CURLUSESSL_TRY));
        const CURLcode result = file ? curl_easy_perform(easy) : CURLE_WRITE_ERROR;
        curl_easy_cleanup(easy); // QUIT
        if (file)
            std::fclose(file);
        if (result != CURLE_OK) {
            state.SkipWithError("libcurl transfer failed");
            break;
        }
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * QFile(target).size());
}

void BM_SmallDownloadNuvomart(benchmark::State& state)
{
    nuvomartDownload(state, u"small.txt"_s);
}
void BM_SmallDownloadCurlTool(benchmark::State& state)
{
    curlToolDownload(state, u"small.txt"_s);
}
void BM_SmallDownloadLibcurl(benchmark::State& state)
{
    libcurlDownload(state, u"small.txt"_s);
}
void BM_LargeDownloadLibcurl(benchmark::State& state)
{
    libcurlDownload(state, u"large.bin"_s);
}
void BM_LargeDownloadNuvomart(benchmark::State& state)
{
    nuvomartDownload(state, u"large.bin"_s);
}
void BM_LargeDownloadCurlTool(benchmark::State& state)
{
    curlToolDownload(state, u"large.bin"_s);
}

// Small transfers repeat for at least one second; each 200 MB transfer runs exactly one iteration.
// Wall time is measured, since the time is spent waiting on sockets and child processes.
BENCHMARK(BM_SmallDownloadNuvomart)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_SmallDownloadLibcurl)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_SmallDownloadCurlTool)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(BM_LargeDownloadNuvomart)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LargeDownloadLibcurl)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_LargeDownloadCurlTool)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // libcurl's global setup must come before the first easy handle, which only the benchmarks
    // create.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return nuvo::bench::runWithRatios(
        argc, argv,
        {{"small download / in-process libcurl", "BM_SmallDownloadNuvomart",
          "BM_SmallDownloadLibcurl", 1.1},
         {"small download / curl tool (a process each)", "BM_SmallDownloadNuvomart",
          "BM_SmallDownloadCurlTool", 1.1},
         {"200 MB download / in-process libcurl", "BM_LargeDownloadNuvomart",
          "BM_LargeDownloadLibcurl", 1.1},
         {"200 MB download / curl tool (a process each)", "BM_LargeDownloadNuvomart",
          "BM_LargeDownloadCurlTool", 1.1}},
        nuvo::bench::RunOrder::Interleaved);
}
