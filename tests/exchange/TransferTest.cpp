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
    const Case cases[] = {
        {"/", FolderKind::Root, {"p", "s"}, "/public_html/"},
        {"/home/store", FolderKind::Root, {}, "/home/store/public_html/"},
        {"/home/store/", FolderKind::Store, {"", "s1"}, "/home/store/public_html/s1/"},
        {"/", FolderKind::Store, {"p", "s1"}, "/public_html/p/s1/"},
        {"/", FolderKind::Parent, {"p", "s1"}, "/public_html/p/"},
        {"/", FolderKind::Parent, {"", "s1"}, "/public_html/"},
        {"/", FolderKind::Store, {"", ""}, "/public_html/"},
        {"/", FolderKind::Store, {"a/b/", "s1"}, "/public_html/a/b/s1/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remoteFolder(c.home, c.kind, c.store), c.expected) << c.expected.toStdString();
    EXPECT_EQ(joinRemote("/public_html", "a.zip"), "/public_html/a.zip");
    EXPECT_EQ(joinRemote("/public_html/", "a.zip"), "/public_html/a.zip");
}

class CurlClientAgainstServer : public ::testing::Test {
protected:
    FtpServer server;
    CurlFtpClient client{10};
    QTemporaryDir local;
};

TEST_F(CurlClientAgainstServer, ListsFetchesAppendsAndDeletes)
{
    const QStringList names = {"plain.txt", "with blank.txt", "متجر.zip", "a#b?c%d;type=a.txt",
                               "Case.TXT"};
    for (const QString& name : names)
        EXPECT_TRUE(putFile(server.publicHtml() + "/" + name, name.toUtf8() + "\r\nline two\r\n"));
    QDir().mkpath(server.publicHtml() + "/folder one");

    ASSERT_TRUE(client.connectAndLogin(server.account()));
    EXPECT_EQ(client.homeFolder(), "/");
    ASSERT_TRUE(client.changeDirectory("/public_html/"));
    EXPECT_EQ(client.currentDirectory(), "/public_html");

    QList<FtpEntry> entries;
    ASSERT_TRUE(client.list(entries));
    QStringList files, folders;
    for (const FtpEntry& e : entries)
        (e.isFile ? files : folders).append(e.name);
    files.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(files, expected);
    EXPECT_EQ(folders, QStringList{"folder one"});

    for (const QString& name : names) {
        const QString target = local.filePath("copy");
        ASSERT_TRUE(client.retrieve("/public_html/" + name, target)) << name.toStdString();
        EXPECT_EQ(fileBytes(target), name.toUtf8() + "\r\nline two\r\n") << "byte for byte";
    }

    EXPECT_TRUE(putFile(local.filePath("order"), "first\r\n"));
    ASSERT_TRUE(client.append(local.filePath("order"), "/public_html/new order.htms"));
    ASSERT_TRUE(client.append(local.filePath("order"), "/public_html/new order.htms"));
    EXPECT_EQ(fileBytes(server.publicHtml() + "/new order.htms"), "first\r\nfirst\r\n");

    ASSERT_TRUE(client.remove("/public_html/with blank.txt"));
    EXPECT_FALSE(QFile::exists(server.publicHtml() + "/with blank.txt"));
    EXPECT_TRUE(client.isConnected());
    client.close();
    EXPECT_FALSE(client.isConnected());
}

TEST_F(CurlClientAgainstServer, EachStepFailsWithItsOwnResult)
{
    FtpAccount wrong = server.account();
    wrong.password = "wrong-pass1";
    EXPECT_FALSE(client.connectAndLogin(wrong));
    EXPECT_EQ(client.lastResult(), CURLE_LOGIN_DENIED);

    FtpAccount closed = server.account();
    closed.port = closedPort();
    EXPECT_FALSE(client.connectAndLogin(closed));
    EXPECT_EQ(client.lastResult(), CURLE_COULDNT_CONNECT);

    ASSERT_TRUE(client.connectAndLogin(server.account()));
    EXPECT_FALSE(client.changeDirectory("/public_html/absent/"));
    EXPECT_EQ(client.lastResult(), CURLE_REMOTE_ACCESS_DENIED);
    ASSERT_TRUE(client.changeDirectory("/public_html/"));
    EXPECT_FALSE(client.retrieve("/public_html/absent.zip", local.filePath("x")));
    EXPECT_EQ(client.lastResult(), CURLE_REMOTE_FILE_NOT_FOUND);
    EXPECT_TRUE(QFile::exists(local.filePath("x"))) << "created anew before the server answers";
    EXPECT_TRUE(client.changeDirectory("/public_html/")) << "the connection survives";
}

TEST(CurlClientHomeBelowRoot, ReportsTheHomeWithoutTrailingSlash)
{
    FtpServer server("home/store");
    EXPECT_TRUE(putFile(server.publicHtml() + "/actaswq.zip", "zip bytes"));
    CurlFtpClient client(10);
    ASSERT_TRUE(client.connectAndLogin(server.account()));
    EXPECT_EQ(client.homeFolder(), "/home/store");
    const QString folder = remoteFolder(client.homeFolder(), FolderKind::Root, {});
    EXPECT_EQ(folder, "/home/store/public_html/");
    ASSERT_TRUE(client.changeDirectory(folder));
    QTemporaryDir local;
    ASSERT_TRUE(client.retrieve(joinRemote(client.currentDirectory(), "actaswq.zip"),
                                local.filePath("a.zip")));
    EXPECT_EQ(fileBytes(local.filePath("a.zip")), "zip bytes");
}

TEST(FtpListing, UnixDosAndMlsdForms)
{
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
            out << (e.isFile ? "f:" : "d:") + e.name;
        return out;
    };
    EXPECT_EQ(render(parseFtpListing(unix, FtpListingForm::List)),
              QStringList(
                  {"d:sub dir", "f:a b.txt", "f:link.jsn", "f:متجر.zip", "f:  two blanks first "}));
    EXPECT_EQ(render(parseFtpListing(dos, FtpListingForm::List)),
              QStringList({"d:Sub Folder", "f:File Name.txt"}));
    EXPECT_EQ(render(parseFtpListing(mlsd, FtpListingForm::Mlsd)),
              QStringList({"d:folder", "f:x y.TXT", "f:l.jsn"}));
}

// The transfer procedure with the real client, the real ZIP reader and a real server.
class TransferProcedure : public ::testing::Test {
protected:
    TransferProcedure()
    {
        platform.account = server.account();
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        storeServer = std::make_unique<StoreServer>(platform);
    }
    QString localPath(const QString& name) const { return local.path() + "/" + name; }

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
    ASSERT_TRUE(writeZip(server.publicHtml() + "/actaswq.zip", {{"actaswq.json", "x1_1  16401"}}));
    EXPECT_TRUE(putFile(localPath("actaswq.json"), "old"));
    QList<bool> activity;
    TransferWorker& worker = storeServer->transfers();
    QObject::connect(&worker, &TransferWorker::started, [&] { activity.append(true); });
    QObject::connect(&worker, &TransferWorker::finished, [&] { activity.append(false); });
    const auto outcome =
        shown(dialogs, storeServer->downloadArchive(storeServer->binaryClient(), FolderKind::Root,
                                                    {}, "actaswq.zip", localPath("actaswq.zip"),
                                                    localPath("actaswq.json"), local.path()));
    EXPECT_EQ(outcome, TransferOutcome::Transferred);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(fileBytes(localPath("actaswq.zip")), fileBytes(server.publicHtml() + "/actaswq.zip"));
    EXPECT_EQ(fileBytes(localPath("actaswq.json")), "x1_1  16401");
    EXPECT_EQ(storeServer->lastRemoteFolder(), "/public_html/");
    EXPECT_EQ(storeServer->lastRemotePath(), "/public_html/actaswq.zip");
    EXPECT_EQ(activity, QList<bool>({true, false})) << "the window is told when it runs and ends";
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
    ASSERT_TRUE(writeZip(localPath("previous.zip"), {{"12.jsn", "previous catalogue"}}));
    const QByteArray previousArchive = fileBytes(localPath("previous.zip"));
    const Case cases[] = {
        {"server down",
         [&] { platform.account.port = closedPort(); },
         {"", "store1"},
         "not connected.",
         previousArchive,
         "old catalogue"},
        {"store folder missing",
         [] {},
         {"", "absent"},
         "directory not exist.",
         previousArchive,
         "previous catalogue"},
        {"archive missing", [] {}, {"", "store1"}, "file not exist at all.", "", "<missing>"},
    };
    QDir().mkpath(server.publicHtml() + "/store1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.account = server.account();
        c.arrange();
        EXPECT_TRUE(putFile(localPath("12.zip"), previousArchive));
        EXPECT_TRUE(putFile(localPath("12.jsn"), "old catalogue"));
        dialogs.clear();
        shown(dialogs, storeServer->downloadArchive(storeServer->binaryClient(), FolderKind::Store,
                                                    c.store, "12.zip", localPath("12.zip"),
                                                    localPath("12.jsn"), local.path()));
        EXPECT_EQ(dialogs.messages(), QStringList{c.message});
        EXPECT_EQ(fileBytes(localPath("12.zip")), c.archiveAfter);
        EXPECT_EQ(fileBytes(localPath("12.jsn")), c.unpackedAfter);
    }
}

TEST_F(TransferProcedure, ListingCheckFetchesOnlyAListedFileAndSaysNothingOtherwise)
{
    QDir().mkpath(server.publicHtml() + "/p");
    EXPECT_TRUE(putFile(server.publicHtml() + "/p/7.jpg", "picture"));
    EXPECT_TRUE(putFile(server.publicHtml() + "/p/8.JPG", "other case"));
    EXPECT_TRUE(putFile(localPath("8.jpg"), "old picture"));

    EXPECT_EQ(shown(dialogs, storeServer->download(storeServer->binaryClient(), FolderKind::Parent,
                                                   {"p", "s"}, "7.jpg", localPath("7.jpg"), true)),
              TransferOutcome::Transferred);
    EXPECT_EQ(fileBytes(localPath("7.jpg")), "picture");
    EXPECT_EQ(shown(dialogs, storeServer->download(storeServer->binaryClient(), FolderKind::Parent,
                                                   {"p", "s"}, "8.jpg", localPath("8.jpg"), true)),
              TransferOutcome::NotListed);
    EXPECT_FALSE(QFile::exists(localPath("8.jpg"))) << "the local copy was deleted first";
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(TransferProcedure, UploadCreatesOrRefusesAnExistingName)
{
    QDir().mkpath(server.publicHtml() + "/store1");
    EXPECT_TRUE(putFile(localPath("0999.htms"), "order one"));
    EXPECT_EQ(shown(dialogs,
                    storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                        {"", "store1"}, localPath("0999.htms"), "0999.htms", true)),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(server.publicHtml() + "/store1/0999.htms"), "order one");
    EXPECT_TRUE(putFile(localPath("0999.htms"), "order two"));
    EXPECT_EQ(shown(dialogs,
                    storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                        {"", "store1"}, localPath("0999.htms"), "0999.htms", true)),
              StoreServer::UploadOutcome::Exists);
    EXPECT_EQ(fileBytes(server.publicHtml() + "/store1/0999.htms"), "order one");
    EXPECT_TRUE(dialogs.shown().isEmpty());

    server.stop();
    EXPECT_EQ(shown(dialogs,
                    storeServer->upload(storeServer->binaryClient(), FolderKind::Store,
                                        {"", "store1"}, localPath("0999.htms"), "0999.htms", true)),
              StoreServer::UploadOutcome::NotConnected);
    EXPECT_EQ(dialogs.messages(), QStringList{"not connected."});
    EXPECT_EQ(fileBytes(localPath("0999.htms")), "order two");
}

} // namespace
} // namespace nuvo::test
