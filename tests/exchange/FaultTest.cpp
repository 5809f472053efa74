// Transfer faults made for real: a server that never answers, one killed in the
// middle of a download, one killed in the middle of an upload, and hostile servers
// (cut uploads, short downloads, a missing final reply, refused commands).
#include "AppState.h"
#include "CurlFtpClient.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "NoteExchange.h"
#include "NoteFiles.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "Shown.h"
#include "StoreExchange.h"
#include "StoreServer.h"
#include "TestFiles.h"
#include "Texts.h"
#include "ZipWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Writes 1 MiB blocks until at least size bytes are written, so a size that is not a whole number
// of MiB is rounded up to the next block. For 64 << 20 that is exactly 64 blocks. The ASSERT_TRUE
// only returns from this helper, not from the calling test, and write results are not checked.
void writeBig(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, 'z');
    for (qint64 written = 0; written < size; written += block.size())
        f.write(block);
}

// Fixture for the tests that stop one real FtpServer mid-transfer. Members are built in the order
// declared, so the server exists before anything uses its account, and storeServer is destroyed
// first, before the server it talks to. The factory's argument 2 is what StoreServerOn passes as
// its stall limit in seconds.
class TransferFaults : public ::testing::Test {
protected:
    // Platform is filled in before StoreServer is made from it, so the store server sees the
    // account, the FTP factory, the zip reader and the dialogs.
    TransferFaults()
    {
        platform.account = server.account();
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        storeServer = std::make_unique<StoreServer>(platform);
        // Store-kind transfers below name the store "store1", so its folder must exist under the
        // served public_html.
        QDir().mkpath(server.publicHtml() + u"/store1"_s);
    }
    // Kills the server once a transfer has moved more than `after` bytes.
    void killServerAfter(qint64 after)
    {
        // The connection has no context object, so it stays as long as the transfer worker. The
        // lambda runs on every progress report, and the isRunning check makes stop() happen only
        // once. With after = 1 << 20, the server stops at the first report past 1,048,576 bytes.
        QObject::connect(&storeServer->transfers(), &TransferWorker::progressed,
                         [this, after](qint64 done, qint64) {
                             if (done > after && server.isRunning())
                                 server.stop();
                         });
    }
    QString local(const QString& name) const { return dir.path() + u"/"_s + name; }

    FtpServer server;
    CurlFtpClientFactory factory{2};
    LibZipReader zip;
    RecordingDialogs dialogs;
    Platform platform;
    QTemporaryDir dir;
    std::unique_ptr<StoreServer> storeServer;
};

TEST_F(TransferFaults, AServerThatNeverAnswersIsNotConnectedAfterTheReplyTimeOut)
{
    // The kernel accepts the connection into the backlog; nothing ever answers it.
    QTcpServer silent;
    // Port 0 lets the system pick a free port, which serverPort() then reports. No pending
    // connection is ever taken, so the client connects but never gets a greeting.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    platform.account.port = silent.serverPort();
    // An empty local catalogue is made first so the test can show the failed fetch leaves it in
    // place.
    ASSERT_TRUE(QFile(local(u"actaswq.json"_s)).open(QIODevice::WriteOnly));
    QElapsedTimer timer;
    timer.start();
    shown(dialogs, storeServer->downloadArchive(storeServer->binaryClient(), FolderKind::Root, {},
                                                u"actaswq.zip"_s, local(u"actaswq.zip"_s),
                                                local(u"actaswq.json"_s), dir.path()));
    EXPECT_EQ(dialogs.messages(), QStringList{u"not connected."_s});
    // At least 1500 ms must pass. A refused or closed connection would fail at once, so this tells
    // the reply time-out apart from a refusal.
    EXPECT_GE(timer.elapsed(), 1500) << "the reply time-out, not a refusal";
    EXPECT_TRUE(QFile::exists(local(u"actaswq.json"_s))) << "nothing local is touched";
    EXPECT_FALSE(QFile::exists(local(u"actaswq.zip"_s)));
}

TEST_F(TransferFaults, AServerKilledInTheMiddleOfADownload)
{
    // A 64 MiB archive is served, and a previous local 12.zip with one entry exists, so the test
    // can see what a cut download does to both.
    writeBig(server.publicHtml() + u"/store1/12.zip"_s, 64 << 20);
    ASSERT_TRUE(writeZip(local(u"12.zip"_s), {{u"12.jsn"_s, "previous catalogue"}}));
    // The server stops after about 1 MiB of the 64 MiB, long before the download can finish.
    killServerAfter(1 << 20);
    shown(dialogs, storeServer->downloadArchive(
                       storeServer->binaryClient(), FolderKind::Store, {QString(), u"store1"_s},
                       u"12.zip"_s, local(u"12.zip"_s), local(u"12.jsn"_s), dir.path()));
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    // A local size below 64 MiB shows the server really was stopped mid-transfer and did not
    // finish first.
    EXPECT_LT(QFile(local(u"12.zip"_s)).size(), qint64(64) << 20) << "the archive is partial";
    EXPECT_FALSE(QFile::exists(local(u"12.jsn"_s))) << "the unpacked catalogue is gone, as said";
}

TEST_F(TransferFaults, AServerKilledInTheMiddleOfAnUploadKeepsTheLocalFile)
{
    writeBig(local(u"0999.htms"_s), 64 << 20);
    // The whole 64 MiB are read back first, so the upload can be proved to leave the local file
    // byte for byte as it was.
    const QByteArray before = fileBytes(local(u"0999.htms"_s));
    killServerAfter(1 << 20);
    const auto outcome =
        shown(dialogs, storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                           {QString(), u"store1"_s}, local(u"0999.htms"_s),
                                           u"0999.htms"_s, true));
    // A server lost mid-upload is reported as FileMissing, with the same message as an absent
    // file.
    EXPECT_EQ(outcome, StoreServer::UploadOutcome::FileMissing);
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    EXPECT_EQ(fileBytes(local(u"0999.htms"_s)), before) << "nothing the user wrote is lost";
}

// A pyftpdlib server made hostile by ftpserver.py's options, with store folder "store1".
class HostileServer : public ::testing::Test {
protected:
    HostileServer()
    {
        // The AppState member is made from dir.path(), which works only because dir is declared
        // before state.
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        CurrentStore store;
        store.storeFolder = u"store1"_s;
        state.setStore(store);
        // restart() runs before any serve(), so the first StoreServer is made while
        // platform.account still holds no server's account.
        restart();
    }
    // A new StoreServer, with clients made by the factory as it is set now.
    void restart()
    {
        // The StoreExchange holds a reference to *storeServer. Dropping it first means it never
        // refers to the store server being replaced.
        exchange.reset();
        storeServer = std::make_unique<StoreServer>(platform);
        exchange = std::make_unique<StoreExchange>(platform, state, *storeServer);
    }
    FtpServer& serve(const QStringList& options = {})
    {
        // Assigning the new server destroys the previous one, so a second serve() in a test ends
        // the earlier server.
        server = std::make_unique<FtpServer>(QString(), options);
        // The account is taken from each new server, so later transfers reach it.
        platform.account = server->account();
        QDir().mkpath(folder());
        return *server;
    }
    QString folder() const { return server->publicHtml() + u"/store1/"_s; }
    // Hidden files are listed too, so a dot-named upload left behind would be counted.
    QStringList serverFiles() const { return QDir(folder()).entryList(QDir::Files | QDir::Hidden); }
    QString local(const QString& name) const { return dir.path() + u"/"_s + name; }

    std::unique_ptr<FtpServer> server;
    CurlFtpClientFactory factory{2};
    LibZipReader zip;
    RecordingDialogs dialogs;
    Platform platform;
    QTemporaryDir dir;
    AppState state{dir.path()};
    std::unique_ptr<StoreServer> storeServer;
    std::unique_ptr<StoreExchange> exchange;
};

// The ledger is fetched and sent in turn against an ordinary server, then a second server is
// started that cuts its downloads short.
TEST_F(HostileServer, TheLedgerIsNeitherLostHereNorThere)
{
    serve();
    // Sending without a local ledger leaves the store's ledger alone.
    EXPECT_TRUE(putFile(folder() + u"gnledger.xml"_s, "server ledger"));
    // sendLedger reports through its returned messages, not through the dialogs, which stay empty.
    EXPECT_EQ(exchange->sendLedger().messages, QStringList{texts::noLedgerToSend});
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(fileBytes(folder() + u"gnledger.xml"_s), "server ledger");

    // Fetching when the server has none keeps the local one.
    EXPECT_TRUE(QFile::remove(folder() + u"gnledger.xml"_s));
    EXPECT_TRUE(putFile(local(u"gnledger.xml"_s), "local ledger"));
    dialogs.clear();
    // With no ledger on the server, the fetch returns false and the local ledger is left as it
    // was.
    EXPECT_FALSE(shown(dialogs, exchange->fetchLedger()));
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    EXPECT_EQ(fileBytes(local(u"gnledger.xml"_s)), "local ledger");

    // A whole ledger replaces the local one; a send replaces the server's.
    EXPECT_TRUE(putFile(folder() + u"gnledger.xml"_s, "server ledger"));
    dialogs.clear();
    EXPECT_TRUE(shown(dialogs, exchange->fetchLedger()));
    EXPECT_EQ(fileBytes(local(u"gnledger.xml"_s)), "server ledger");
    EXPECT_TRUE(putFile(local(u"gnledger.xml"_s), "sent ledger"));
    EXPECT_TRUE(exchange->sendLedger().result);
    EXPECT_EQ(fileBytes(folder() + u"gnledger.xml"_s), "sent ledger");
    // dialogs were last cleared before the whole fetch, so neither that fetch nor the send showed
    // anything.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(serverFiles(), QStringList{u"gnledger.xml"_s});
    // Exactly one file on each side shows that no temporary download or upload is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"gnledger.xml"_s});

    // A server that sends half of the file and says it is complete.
    serve({u"--short-downloads"_s});
    EXPECT_TRUE(putFile(folder() + u"gnledger.xml"_s, "a ledger of some length"));
    EXPECT_FALSE(shown(dialogs, exchange->fetchLedger()));
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    EXPECT_EQ(fileBytes(local(u"gnledger.xml"_s)), "sent ledger") << "the local ledger stays whole";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"gnledger.xml"_s});
}

// A SIZE reply smaller than the file (a file still growing on the server, or a
// server that lies) must not make the first bytes pass for the whole file: the
// local ledger would be replaced by half a ledger, and a message deleted on the
// server once half of it is here.
TEST_F(HostileServer, ASizeTheServerUnderstatesIsNotTakenForTheWholeFile)
{
    // The test accepts either a fetch or a refusal. What it rules out is a partial file being
    // taken for the whole one.
    serve({u"--understate-size"_s});
    const QByteArray ledger = "<ledger><entry>1</entry><entry>2</entry></ledger>";
    EXPECT_TRUE(putFile(folder() + u"gnledger.xml"_s, ledger));
    EXPECT_TRUE(putFile(local(u"gnledger.xml"_s), "local ledger"));
    const bool fetched = shown(dialogs, exchange->fetchLedger());
    EXPECT_EQ(fileBytes(local(u"gnledger.xml"_s)), fetched ? ledger : "local ledger")
        << "the local ledger is replaced only by the whole one";

    // The literal is split because 'a' is a hex digit: "\xEF\xBB\xBFa" would read \xBFa as one
    // escape. The bytes start with a UTF-8 byte-order mark and use CRLF, and the comparison is
    // byte for byte.
    const QByteArray message = "\xEF\xBB\xBF"
                               "a message from the store, in two lines\r\nsecond";
    const QString name = u"0999"_s + noteExtension(NoteKind::Message, false);
    EXPECT_TRUE(putFile(folder() + name, message));
    NoteExchange notes(state, *storeServer);
    dialogs.clear();
    // The received message is read from ttmp.doc in dir, the folder this test's AppState was made
    // with.
    const bool received = shown(dialogs, notes.fetchNote(NoteKind::Message));
    if (received) {
        EXPECT_EQ(fileBytes(local(u"ttmp.doc"_s)), message) << "what was received is whole";
    }
    // Taken together, the checks allow only two results: the message arrived whole, or it is still
    // on the server. It may never be deleted there while this device holds less.
    EXPECT_TRUE(received || QFile::exists(folder() + name))
        << "a message not received whole stays on the server";
    EXPECT_FALSE(!QFile::exists(folder() + name) && fileBytes(local(u"ttmp.doc"_s)) != message)
        << "the server's copy is gone and this device holds "
        << fileBytes(local(u"ttmp.doc"_s)).size() << " of its " << message.size() << " bytes";
}

TEST_F(HostileServer, ADownloadWhoseLastReplyNeverComesIsNotMissing)
{
    // The server sends all the data but never gives the final reply. The download must still count
    // as Transferred, with all 100000 bytes.
    serve({u"--no-final-reply"_s});
    const QByteArray statement(100000, 's');
    EXPECT_TRUE(putFile(folder() + u"12.html"_s, statement));
    EXPECT_EQ(shown(dialogs, storeServer->download(storeServer->textClient(), FolderKind::Store,
                                                   {QString(), u"store1"_s}, u"12.html"_s,
                                                   local(u"12.html"_s), false)),
              TransferOutcome::Transferred);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(fileBytes(local(u"12.html"_s)), statement);
}

TEST_F(HostileServer, AFailedRenameLeavesNoTemporaryFileAndKeepsTheLocalOne)
{
    // With rename refused, the upload must end FileMissing. The empty server folder shows the
    // temporary upload was removed, and the local file is untouched.
    serve({u"--refuse"_s, u"RNFR"_s});
    EXPECT_TRUE(putFile(local(u"0999.htms"_s), "order"));
    EXPECT_EQ(shown(dialogs, storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                                 {QString(), u"store1"_s}, local(u"0999.htms"_s),
                                                 u"0999.htms"_s, true)),
              StoreServer::UploadOutcome::FileMissing);
    EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
    EXPECT_TRUE(serverFiles().isEmpty());
    EXPECT_EQ(fileBytes(local(u"0999.htms"_s)), "order");
}

TEST_F(HostileServer, ReplaceNeedsNoListing)
{
    // All four listing commands are refused, so replace must work without ever listing the folder.
    serve({u"--refuse"_s, u"LIST"_s, u"--refuse"_s, u"MLSD"_s, u"--refuse"_s, u"MLST"_s,
           u"--refuse"_s, u"NLST"_s});
    // The old content is longer than "new", so a replace that only overwrote the start would leave
    // trailing bytes and fail the check below.
    EXPECT_TRUE(putFile(folder() + u"0999.dddd"_s, "older message, longer"));
    EXPECT_TRUE(putFile(local(u"note"_s), "new"));
    EXPECT_EQ(shown(dialogs, storeServer->replace(storeServer->binaryClient(), FolderKind::Store,
                                                  {QString(), u"store1"_s}, local(u"note"_s),
                                                  u"0999.dddd"_s)),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(folder() + u"0999.dddd"_s), "new");
    EXPECT_EQ(shown(dialogs, storeServer->replace(storeServer->binaryClient(), FolderKind::Store,
                                                  {QString(), u"store1"_s}, local(u"note"_s),
                                                  u"0933.nndd"_s)),
              StoreServer::UploadOutcome::Sent)
        << "a name the server does not have yet";
    EXPECT_EQ(fileBytes(folder() + u"0933.nndd"_s), "new");
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // entryList sorts by name, so "0933.nndd" comes before "0999.dddd".
    EXPECT_EQ(serverFiles(), QStringList({u"0933.nndd"_s, u"0999.dddd"_s}));
}

TEST_F(HostileServer, ReplaceNeverLeavesTheStoreWithoutTheFile)
{
    // A server that renames over no existing name: the old file steps aside.
    serve({u"--no-rename-over"_s});
    EXPECT_TRUE(putFile(folder() + u"gnledger.xml"_s, "old ledger"));
    EXPECT_TRUE(putFile(local(u"gnledger.xml"_s), "new ledger"));
    EXPECT_EQ(shown(dialogs, storeServer->replace(storeServer->binaryClient(), FolderKind::Store,
                                                  {QString(), u"store1"_s},
                                                  local(u"gnledger.xml"_s), u"gnledger.xml"_s)),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(folder() + u"gnledger.xml"_s), "new ledger");
    EXPECT_EQ(serverFiles(), QStringList{u"gnledger.xml"_s});

    // A server that renames nothing: the old file stays whole and nothing else is left.
    serve({u"--refuse"_s, u"RNFR"_s});
    EXPECT_TRUE(putFile(folder() + u"gnledger.xml"_s, "old ledger"));
    EXPECT_EQ(shown(dialogs, storeServer->replace(storeServer->binaryClient(), FolderKind::Store,
                                                  {QString(), u"store1"_s},
                                                  local(u"gnledger.xml"_s), u"gnledger.xml"_s)),
              StoreServer::UploadOutcome::FileMissing);
    EXPECT_EQ(fileBytes(folder() + u"gnledger.xml"_s), "old ledger");
    EXPECT_EQ(serverFiles(), QStringList{u"gnledger.xml"_s});
}

TEST_F(HostileServer, AnOversizedListingIsRefusedWhole)
{
    serve();
    // The factory's limit affects only clients made afterwards, so restart() builds a new
    // StoreServer and StoreExchange with it.
    factory.setListingLimit(4096);
    restart();
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(putFile(folder() + QStringLiteral("picture-%1.jpg").arg(i), "jpg"));
    // The listing of 100 names goes over the limit, so the download is refused as ListingTooLarge,
    // even though picture-7.jpg exists.
    EXPECT_EQ(shown(dialogs, storeServer->download(storeServer->binaryClient(), FolderKind::Store,
                                                   {QString(), u"store1"_s}, u"picture-7.jpg"_s,
                                                   local(u"picture-7.jpg"_s), true)),
              TransferOutcome::ListingTooLarge);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::listingTooLarge.arg(32)});
    EXPECT_FALSE(QFile::exists(local(u"picture-7.jpg"_s)));
}

// A server that announces a file the disk has no room for, or streams one without
// announcing it, cannot fill this device's disk: the download stops at the room the
// disk has beside its reserve, nothing of it stays and the local file is kept.
TEST_F(HostileServer, NoDownloadFillsTheDisk)
{
    // A reserve of half the largest qint64 is more than any disk has spare, so every download here
    // goes over the room allowed.
    factory.setDiskReserve(std::numeric_limits<qint64>::max() / 2);
    restart();
    for (const bool announced : {true, false}) {
        SCOPED_TRACE(announced ? "SIZE answered" : "SIZE refused");
        FtpServerSetup setup;
        setup.logCommands = true;
        if (!announced)
            setup.hostile = {u"--refuse"_s, u"SIZE"_s};
        // logCommands fills commandLog(), which the last check reads. A new server each round
        // means the store folder is made again.
        server = std::make_unique<FtpServer>(setup);
        platform.account = server->account();
        QDir().mkpath(folder());
        EXPECT_TRUE(putFile(folder() + u"gnledger.xml"_s, QByteArray(1 << 20, 'x')));
        EXPECT_TRUE(putFile(local(u"gnledger.xml"_s), "local ledger"));
        dialogs.clear();
        EXPECT_FALSE(shown(dialogs, exchange->fetchLedger()));
        ASSERT_EQ(dialogs.messages().size(), 1);
        // The one message names gnledger.xml.part, the partial download's name, and the test
        // prints it when the check fails.
        EXPECT_TRUE(dialogs.messages().first().contains(u"gnledger.xml.part"_s))
            << dialogs.messages().first().toStdString();
        EXPECT_EQ(fileBytes(local(u"gnledger.xml"_s)), "local ledger");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"gnledger.xml"_s});
        // When SIZE is answered, the download is refused before any RETR is sent. When SIZE is
        // refused, the RETR is sent and the data is cut off as it comes in.
        EXPECT_EQ(server->commandLog().contains("RETR"), !announced)
            << "a file announced too large is not asked for";
    }
}

// One transfer procedure against a given server, with its own stall limit.
struct StoreServerOn {
    StoreServerOn(const FtpServer& server, int stallSeconds)
        : factory(stallSeconds)
    {
        platform.account = server.account();
        platform.ftp = &factory;
        platform.dialogs = &dialogs;
        store = std::make_unique<StoreServer>(platform);
    }
    CurlFtpClientFactory factory;
    RecordingDialogs dialogs;
    Platform platform;
    std::unique_ptr<StoreServer> store;
};

// A trickling server cannot hold a step past its limit: with a stall limit of
// 2 s, twice that without a size, 2 s + size / 4 KiB/s with one.
TEST(TransferLimits, ATricklingServerEndsWithTheStepsMessageInBoundedTime)
{
    // size is the byte count of the served 12.jsn, and limitMs is the time the header comment
    // gives for the case.
    struct Case {
        const char* name;
        QStringList options;
        int size;
        qint64 limitMs;
    };
    // Worked numbers: with no size, twice the 2 s stall limit is 4000 ms. With a size, 2 s plus
    // 8192 bytes at 4 KiB/s (2 s) is also 4000 ms.
    const Case cases[] = {
        {"no size announced", {u"--rate"_s, u"40"_s, u"--refuse"_s, u"SIZE"_s}, 10000, 4000},
        {"size announced", {u"--rate"_s, u"200"_s}, 8192, 4000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FtpServer server(QString(), c.options);
        QDir().mkpath(server.publicHtml() + u"/store1"_s);
        ASSERT_TRUE(putFile(server.publicHtml() + u"/store1/12.jsn"_s, QByteArray(c.size, 'x')));
        StoreServerOn on(server, 2);
        StoreServer& store = *on.store;
        RecordingDialogs& dialogs = on.dialogs;
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        shown(dialogs,
              store.download(store.binaryClient(), FolderKind::Store, {QString(), u"store1"_s},
                             u"12.jsn"_s, dir.filePath(u"12.jsn"_s), false));
        EXPECT_EQ(dialogs.messages(), QStringList{u"file not exist at all."_s});
        // The accepted window is [limit − 500, limit + 3000) ms, which is 3500 to 6999 ms for both
        // cases.
        EXPECT_GE(timer.elapsed(), c.limitMs - 500);
        EXPECT_LT(timer.elapsed(), c.limitMs + 3000);
    }
}

TEST(TransferCancel, ACancelledUploadLeavesTheServerAndTheLocalFileAsTheyWere)
{
    // The rate option keeps the upload slow enough for a progress report to come before it ends.
    // The 10 s stall limit is not reached before the cancel.
    FtpServer server(QString(), {u"--rate"_s, u"200"_s});
    QDir().mkpath(server.publicHtml() + u"/store1"_s);
    StoreServerOn on(server, 10);
    StoreServer& store = *on.store;
    RecordingDialogs& dialogs = on.dialogs;
    QTemporaryDir dir;
    ASSERT_TRUE(putFile(dir.filePath(u"0999.htms"_s), QByteArray(4000, 'o')));
    // Cancelling at the first report with any bytes sent stops the upload partway through. The
    // exception then comes out of shown() rather than as a dialog.
    QObject::connect(&store.transfers(), &TransferWorker::progressed, [&](qint64 done, qint64) {
        if (done > 0)
            store.transfers().cancel();
    });
    EXPECT_THROW(shown(dialogs, store.upload(store.binaryClient(), FolderKind::Store,
                                             {QString(), u"store1"_s}, dir.filePath(u"0999.htms"_s),
                                             u"0999.htms"_s, true)),
                 TransferCancelled);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "the handler's guard says it";
    EXPECT_EQ(fileBytes(dir.filePath(u"0999.htms"_s)), QByteArray(4000, 'o'));
    EXPECT_TRUE(
        QDir(server.publicHtml() + u"/store1"_s).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "the part sent is removed";
}

} // namespace
} // namespace nuvo::test
