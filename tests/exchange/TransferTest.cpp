/*
 * Exercises the transfer layer from path building up to whole procedures. remoteFolder and
 * joinRemote are checked on their own, CurlFtpClient against a local FtpServer for listing,
 * fetching, appending, deleting and the libcurl result of each failure, and parseFtpListing on
 * Unix, DOS and MLSD listings. StoreServer's download, archive download and upload then run with
 * the real client and ZIP reader. These checks cover the messages the dialogs record, the local
 * files left afterwards and the commands in the server's log.
 */
#include "CurlFtpClient.h"
#include "Dialogs.h"
#include "FtpListing.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "Shown.h"
#include "StoreServer.h"
#include "TestFiles.h"
#include "TextFile.h"
#include "ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST(RemoteFolder, JoinsWithoutEmptyOrDoubledSegments)
{
    struct Case {
        QString home;
        FolderKind kind;
        RemoteStore store;
        QString expected;
    };
    // Trailing slashes on the home or the parent folder are never doubled, and an empty parent or
    // store name adds no empty segment: "/home/store/" with store s1 gives
    // "/home/store/public_html/s1/".
    const Case cases[] = {
        {u"/"_s, FolderKind::Root, {u"p"_s, u"s"_s}, u"/public_html/"_s},
        {u"/home/store"_s, FolderKind::Root, {}, u"/home/store/public_html/"_s},
        {u"/home/store/"_s,
         FolderKind::Store,
         {QString(), u"s1"_s},
         u"/home/store/public_html/s1/"_s},
        {u"/"_s, FolderKind::Store, {u"p"_s, u"s1"_s}, u"/public_html/p/s1/"_s},
        {u"/"_s, FolderKind::Parent, {u"p"_s, u"s1"_s}, u"/public_html/p/"_s},
        {u"/"_s, FolderKind::Parent, {QString(), u"s1"_s}, u"/public_html/"_s},
        {u"/"_s, FolderKind::Store, {QString(), QString()}, u"/public_html/"_s},
        {u"/"_s, FolderKind::Store, {u"a/b/"_s, u"s1"_s}, u"/public_html/a/b/s1/"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remoteFolder(c.home, c.kind, c.store), c.expected) << c.expected.toStdString();
    // joinRemote gives the same path whether or not the folder ends in a slash.
    EXPECT_EQ(joinRemote(u"/public_html"_s, u"a.zip"_s), u"/public_html/a.zip"_s);
    EXPECT_EQ(joinRemote(u"/public_html/"_s, u"a.zip"_s), u"/public_html/a.zip"_s);
}

class CurlClientAgainstServer : public ::testing::Test {
protected:
    FtpServer server;
    CurlFtpClient client{10};
    QTemporaryDir local;
};

TEST_F(CurlClientAgainstServer, ListsFetchesAppendsAndDeletes)
{
    // The names carry a blank, Arabic letters, characters that mean something inside a URL, a
    // ";type=" suffix and upper case, so each must reach the server exactly as given.
    const QStringList names = {u"plain.txt"_s, u"with blank.txt"_s, u"متجر.zip"_s,
                               u"a#b?c%d;type=a.txt"_s, u"Case.TXT"_s};
    for (const QString& name : names)
        EXPECT_TRUE(
            putFile(server.publicHtml() + u"/"_s + name, name.toUtf8() + "\r\nline two\r\n"));
    QDir().mkpath(server.publicHtml() + u"/folder one"_s);

    ASSERT_TRUE(client.connectAndLogin(server.account()));
    // The default server's home is the root, reported as "/".
    EXPECT_EQ(client.homeFolder(), u"/"_s);
    ASSERT_TRUE(client.changeDirectory(u"/public_html/"_s));
    // The directory was entered with a trailing slash, but the current directory is reported
    // without one.
    EXPECT_EQ(client.currentDirectory(), u"/public_html"_s);

    QList<FtpEntry> entries;
    ASSERT_TRUE(client.list(entries));
    QStringList files, folders;
    for (const FtpEntry& e : entries)
        (e.isFile ? files : folders).append(e.name);
    // Both lists are sorted, so the comparison does not depend on the order the server lists
    // entries in.
    files.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(files, expected);
    EXPECT_EQ(folders, QStringList{u"folder one"_s});

    for (const QString& name : names) {
        // Every retrieve writes to the same local file, which each following retrieve overwrites.
        const QString target = local.filePath(u"copy"_s);
        ASSERT_TRUE(client.retrieve(u"/public_html/"_s + name, target)) << name.toStdString();
        EXPECT_EQ(fileBytes(target), name.toUtf8() + "\r\nline two\r\n") << "byte for byte";
    }

    EXPECT_TRUE(putFile(local.filePath(u"order"_s), "first\r\n"));
    // Appending creates the file when it is absent and adds to it when it exists, so two appends
    // of "first\r\n" leave it twice.
    ASSERT_TRUE(client.append(local.filePath(u"order"_s), u"/public_html/new order.htms"_s));
    ASSERT_TRUE(client.append(local.filePath(u"order"_s), u"/public_html/new order.htms"_s));
    EXPECT_EQ(fileBytes(server.publicHtml() + u"/new order.htms"_s), "first\r\nfirst\r\n");

    ASSERT_TRUE(client.remove(u"/public_html/with blank.txt"_s));
    EXPECT_FALSE(QFile::exists(server.publicHtml() + u"/with blank.txt"_s));
    // Deleting a file keeps the connection open; only close ends it.
    EXPECT_TRUE(client.isConnected());
    client.close();
    EXPECT_FALSE(client.isConnected());
}

TEST_F(CurlClientAgainstServer, EachStepFailsWithItsOwnResult)
{
    FtpAccount wrong = server.account();
    wrong.password = u"wrong-pass1"_s;
    // Each failed step is told apart by lastResult, which keeps the libcurl code of the step that
    // failed.
    EXPECT_FALSE(client.connectAndLogin(wrong));
    EXPECT_EQ(client.lastResult(), CURLE_LOGIN_DENIED);

    FtpAccount closed = server.account();
    // A port with nothing listening gives a connect failure, distinct from the login refusal
    // above.
    closed.port = closedPort();
    EXPECT_FALSE(client.connectAndLogin(closed));
    EXPECT_EQ(client.lastResult(), CURLE_COULDNT_CONNECT);

    ASSERT_TRUE(client.connectAndLogin(server.account()));
    // Changing into a missing folder reports remote access denied, not file not found.
    EXPECT_FALSE(client.changeDirectory(u"/public_html/absent/"_s));
    EXPECT_EQ(client.lastResult(), CURLE_REMOTE_ACCESS_DENIED);
    ASSERT_TRUE(client.changeDirectory(u"/public_html/"_s));
    EXPECT_FALSE(client.retrieve(u"/public_html/absent.zip"_s, local.filePath(u"x"_s)));
    EXPECT_EQ(client.lastResult(), CURLE_REMOTE_FILE_NOT_FOUND);
    // The local file is created before the server answers, so a failed retrieve still leaves an
    // empty file behind.
    EXPECT_TRUE(QFile::exists(local.filePath(u"x"_s))) << "created anew before the server answers";
    EXPECT_TRUE(client.changeDirectory(u"/public_html/"_s)) << "the connection survives";
}

TEST(CurlClientHomeBelowRoot, ReportsTheHomeWithoutTrailingSlash)
{
    // The server is set up with its home at home/store below its root, which the client reports as
    // an absolute path.
    FtpServer server(u"home/store"_s);
    EXPECT_TRUE(putFile(server.publicHtml() + u"/actaswq.zip"_s, "zip bytes"));
    CurlFtpClient client(10);
    ASSERT_TRUE(client.connectAndLogin(server.account()));
    EXPECT_EQ(client.homeFolder(), u"/home/store"_s);
    // With the reported home having no trailing slash, remoteFolder adds "public_html/" after a
    // single separating slash.
    const QString folder = remoteFolder(client.homeFolder(), FolderKind::Root, {});
    EXPECT_EQ(folder, u"/home/store/public_html/"_s);
    ASSERT_TRUE(client.changeDirectory(folder));
    QTemporaryDir local;
    // The file is addressed from the folder the client says it is in, which joinRemote joins
    // without a doubled slash.
    ASSERT_TRUE(client.retrieve(joinRemote(client.currentDirectory(), u"actaswq.zip"_s),
                                local.filePath(u"a.zip"_s)));
    EXPECT_EQ(fileBytes(local.filePath(u"a.zip"_s)), "zip bytes");
}

TEST(FtpListing, UnixDosAndMlsdForms)
{
    // The Unix listing covers a folder, names with blanks, a symlink, a UTF-8 name, a name
    // starting with two blanks and a "total" line.
    const QByteArray unix =
        "drwxr-xr-x   2 owner group     4096 Jan 01 12:00 sub dir\r\n"
        "-rw-r--r--   1 owner group     1234 Jan 01  2024 a b.txt\r\n"
        "lrwxrwxrwx   1 owner group        9 Jan 01 12:00 link.jsn -> real.jsn\r\n"
        "-rw-r--r--   1 owner group       10 Feb 02 10:00 "
        "\xd9\x85\xd8\xaa\xd8\xac\xd8\xb1.zip\r\n"
        "-rw-r--r--   1 owner group        5 Mar 03  2023   two blanks first \r\n"
        "total 12\r\n";
    const QByteArray dos = "12-31-20  10:00AM       <DIR>          Sub Folder\r\n"
                           "01-02-21  03:04PM                 1234 File Name.txt\r\n";
    const QByteArray mlsd = "type=cdir;modify=20240101000000; .\r\n"
                            "type=dir;modify=20240101000000; folder\r\n"
                            "type=file;size=3;modify=20240101000000; x y.TXT\r\n"
                            "type=OS.unix=symlink;size=3; l.jsn\r\n";
    auto render = [](const QList<FtpEntry>& entries) {
        QStringList out;
        for (const FtpEntry& e : entries)
            out << (e.isFile ? u"f:"_s : u"d:"_s) + e.name;
        return out;
    };
    EXPECT_EQ(render(parseFtpListing(unix, FtpListingForm::List)),
              QStringList({u"d:sub dir"_s, u"f:a b.txt"_s, u"f:link.jsn"_s, u"f:متجر.zip"_s,
                           u"f:  two blanks first "_s}));
    EXPECT_EQ(render(parseFtpListing(dos, FtpListingForm::List)),
              QStringList({u"d:Sub Folder"_s, u"f:File Name.txt"_s}));
    // The MLSD "cdir" entry for the current folder is dropped, and the symlink type is listed as a
    // file.
    EXPECT_EQ(render(parseFtpListing(mlsd, FtpListingForm::Mlsd)),
              QStringList({u"d:folder"_s, u"f:x y.TXT"_s, u"f:l.jsn"_s}));
}

// The transfer procedure with the real client, the real ZIP reader and a real server.
class TransferProcedure : public ::testing::Test {
protected:
    // The account comes from the default server, and the platform is wired before StoreServer is
    // built from it.
    TransferProcedure()
    {
        platform.account = server.account();
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        storeServer = std::make_unique<StoreServer>(platform);
    }
    QString localPath(const QString& name) const { return local.path() + u"/"_s + name; }

    FtpServer server;
    CurlFtpClientFactory factory{10};
    LibZipReader zip;
    RecordingDialogs dialogs;
    Platform platform;
    QTemporaryDir local;
    std::unique_ptr<StoreServer> storeServer;
};

TEST_F(TransferProcedure, DirectoryArchiveIsFetchedAndUnpacked)
{
    ASSERT_TRUE(
        writeZip(server.publicHtml() + u"/actaswq.zip"_s, {{u"actaswq.json"_s, "x1_1  16401"}}));
    // An older local copy of the unpacked file is there to show that unpacking replaces it.
    EXPECT_TRUE(putFile(localPath(u"actaswq.json"_s), "old"));
    QList<bool> activity;
    TransferWorker& worker = storeServer->transfers();
    // Each start appends true and each finish appends false, so the order of the two signals is
    // recorded too.
    QObject::connect(&worker, &TransferWorker::started, [&] { activity.append(true); });
    QObject::connect(&worker, &TransferWorker::finished, [&] { activity.append(false); });
    const auto outcome = shown(
        dialogs, storeServer->downloadArchive(storeServer->binaryClient(), FolderKind::Root, {},
                                              u"actaswq.zip"_s, localPath(u"actaswq.zip"_s),
                                              localPath(u"actaswq.json"_s), local.path()));
    EXPECT_EQ(outcome, TransferOutcome::Transferred);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // The local archive must match the server's byte for byte before its contents are checked.
    EXPECT_EQ(fileBytes(localPath(u"actaswq.zip"_s)),
              fileBytes(server.publicHtml() + u"/actaswq.zip"_s));
    EXPECT_EQ(fileBytes(localPath(u"actaswq.json"_s)), "x1_1  16401");
    // The root folder of a home at "/" is "/public_html/", and the archive's full path is joined
    // onto it.
    EXPECT_EQ(storeServer->lastRemoteFolder(), u"/public_html/"_s);
    EXPECT_EQ(storeServer->lastRemotePath(), u"/public_html/actaswq.zip"_s);
    EXPECT_EQ(activity, QList<bool>({true, false})) << "the window is told when it runs and ends";
}

// A download costs the round trips of a bare transfer: the client asks for the
// server's features once and takes the folder it changed into as its own.
TEST(TransferRoundTrips, ADownloadAsksOnlyWhatItNeeds)
{
    FtpServer server(FtpServerSetup{{}, {}, true, {}});
    ASSERT_TRUE(putFile(server.publicHtml() + u"/store1/12.zip"_s, "catalogue"));
    CurlFtpClientFactory factory{10};
    RecordingDialogs dialogs;
    Platform platform;
    platform.account = server.account();
    platform.ftp = &factory;
    platform.dialogs = &dialogs;
    StoreServer storeServer(platform);
    QTemporaryDir local;
    // Two downloads in a row, each with its own login, let the log show what is asked once and
    // what is asked at every login.
    for (int i = 0; i < 2; ++i) {
        const auto result = storeServer.download(storeServer.binaryClient(), FolderKind::Store,
                                                 {QString(), u"store1"_s}, u"12.zip"_s,
                                                 local.filePath(u"12.zip"_s), false);
        ASSERT_EQ(result.result, TransferOutcome::Transferred);
    }
    EXPECT_EQ(fileBytes(local.filePath(u"12.zip"_s)), "catalogue");
    const QByteArray log = server.commandLog();
    EXPECT_EQ(log.count("<- FEAT\n"), 1) << log.toStdString();
    EXPECT_EQ(log.count("<- PWD\n"), 2) << "one at each login: " << log.toStdString();
    // The folder is entered without a trailing slash and the file is then fetched by its bare
    // name.
    EXPECT_EQ(log.count("<- CWD /public_html/store1\n"), 2) << log.toStdString();
    EXPECT_EQ(log.count("<- RETR 12.zip\n"), 2) << log.toStdString();
}

TEST_F(TransferProcedure, EachFailureShowsItsMessageAndLeavesTheLocalFilesAsSaid)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        RemoteStore store;
        QString message;
        QByteArray archiveAfter;
        QByteArray unpackedAfter;
    };
    // The previous archive holds 12.jsn with "previous catalogue", so a case that unpacks it can
    // be told apart from one that leaves "old catalogue" in place.
    ASSERT_TRUE(writeZip(localPath(u"previous.zip"_s), {{u"12.jsn"_s, "previous catalogue"}}));
    const QByteArray previousArchive = fileBytes(localPath(u"previous.zip"_s));
    const Case cases[] = {
        {"server down",
         [&] { platform.account.port = closedPort(); },
         {QString(), u"store1"_s},
         u"not connected."_s,
         previousArchive,
         "old catalogue"},
        {"store folder missing",
         [] {},
         {QString(), u"absent"_s},
         u"directory not exist."_s,
         previousArchive,
         "previous catalogue"},
        {"archive missing",
         [] {},
         {QString(), u"store1"_s},
         u"file not exist at all."_s,
         "",
         "<missing>"},
    };
    // Only "absent" is missing on the server, so the other cases reach their store folder.
    QDir().mkpath(server.publicHtml() + u"/store1"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The account is reset each time because the first case changes the port.
        platform.account = server.account();
        c.arrange();
        // Both local files are restored before every case, so each case starts from the same
        // state.
        EXPECT_TRUE(putFile(localPath(u"12.zip"_s), previousArchive));
        EXPECT_TRUE(putFile(localPath(u"12.jsn"_s), "old catalogue"));
        dialogs.clear();
        shown(dialogs, storeServer->downloadArchive(storeServer->binaryClient(), FolderKind::Store,
                                                    c.store, u"12.zip"_s, localPath(u"12.zip"_s),
                                                    localPath(u"12.jsn"_s), local.path()));
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(fileBytes(localPath(u"12.zip"_s)), c.archiveAfter);
        EXPECT_EQ(fileBytes(localPath(u"12.jsn"_s)), c.unpackedAfter);
    }
}

TEST_F(TransferProcedure, ListingCheckFetchesOnlyAListedFileAndSaysNothingOtherwise)
{
    QDir().mkpath(server.publicHtml() + u"/p"_s);
    EXPECT_TRUE(putFile(server.publicHtml() + u"/p/7.jpg"_s, "picture"));
    // The server has 8.JPG in upper case, so a request for 8.jpg does not match it in the listing.
    EXPECT_TRUE(putFile(server.publicHtml() + u"/p/8.JPG"_s, "other case"));
    // A local 8.jpg exists beforehand to show that the listing check removes it even when nothing
    // is fetched.
    EXPECT_TRUE(putFile(localPath(u"8.jpg"_s), "old picture"));

    // With FolderKind::Parent and parent "p", the folder is /public_html/p/, and the true argument
    // turns on the listing check.
    EXPECT_EQ(shown(dialogs, storeServer->download(storeServer->binaryClient(), FolderKind::Parent,
                                                   {u"p"_s, u"s"_s}, u"7.jpg"_s,
                                                   localPath(u"7.jpg"_s), true)),
              TransferOutcome::Transferred);
    EXPECT_EQ(fileBytes(localPath(u"7.jpg"_s)), "picture");
    EXPECT_EQ(shown(dialogs, storeServer->download(storeServer->binaryClient(), FolderKind::Parent,
                                                   {u"p"_s, u"s"_s}, u"8.jpg"_s,
                                                   localPath(u"8.jpg"_s), true)),
              TransferOutcome::NotListed);
    EXPECT_FALSE(QFile::exists(localPath(u"8.jpg"_s))) << "the local copy was deleted first";
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(TransferProcedure, UploadCreatesOrRefusesAnExistingName)
{
    QDir().mkpath(server.publicHtml() + u"/store1"_s);
    EXPECT_TRUE(putFile(localPath(u"0999.htms"_s), "order one"));
    EXPECT_EQ(shown(dialogs, storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                                 {QString(), u"store1"_s},
                                                 localPath(u"0999.htms"_s), u"0999.htms"_s, true)),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(server.publicHtml() + u"/store1/0999.htms"_s), "order one");
    EXPECT_TRUE(putFile(localPath(u"0999.htms"_s), "order two"));
    // The second upload under the same name is refused, and the server keeps the first order's
    // bytes.
    EXPECT_EQ(shown(dialogs, storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                                 {QString(), u"store1"_s},
                                                 localPath(u"0999.htms"_s), u"0999.htms"_s, true)),
              StoreServer::UploadOutcome::Exists);
    EXPECT_EQ(fileBytes(server.publicHtml() + u"/store1/0999.htms"_s), "order one");
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // With the server stopped, the upload must fail to connect and leave the local order as it is.
    server.stop();
    EXPECT_EQ(shown(dialogs, storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                                 {QString(), u"store1"_s},
                                                 localPath(u"0999.htms"_s), u"0999.htms"_s, true)),
              StoreServer::UploadOutcome::NotConnected);
    EXPECT_EQ(dialogs.messages(), QStringList{u"not connected."_s});
    EXPECT_EQ(fileBytes(localPath(u"0999.htms"_s)), "order two");
}

} // namespace
} // namespace nuvo::test
