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

#include <limits>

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

TEST(ZipExtraction, HostileMembersLandNowhereOutsideTheTarget)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("store");
    QDir().mkpath(target);
    EXPECT_TRUE(putFile(target + "/12.jsn", "old"));
    const QString archive = dir.filePath("a.zip");
    ASSERT_TRUE(writeZip(archive, {{"12.jsn", "new catalogue"},
                                   {"../evil", "escaped"},
                                   {"/tmp/nuvomart-absolute-evil", "absolute"},
                                   {"sub/../../evil2", "escaped"},
                                   {"link", "/etc/passwd", true},
                                   {"pics/1.jpg", "picture"},
                                   {".bashrc", "rm -rf ~"},
                                   {".config/autostart/evil.desktop", "[Desktop Entry]"},
                                   {"..", "dots"},
                                   {"c:\\evil", "drive"},
                                   {"10001.jpg", "picture"}}));
    LibZipReader reader;
    EXPECT_FALSE(reader.extractAll(archive, target, {})) << "some members were refused";
    EXPECT_EQ(fileBytes(target + "/12.jsn"), "new catalogue");
    EXPECT_EQ(fileBytes(target + "/10001.jpg"), "picture");
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                     QDir::System),
              QStringList({"10001.jpg", "12.jsn"}))
        << "no folder, dot-file or symlink is made";
    EXPECT_FALSE(QFile::exists(dir.filePath("evil")));
    EXPECT_FALSE(QFile::exists(dir.filePath("evil2")));
    EXPECT_FALSE(QFile::exists("/tmp/nuvomart-absolute-evil"));

    // Asked for one member, the reader writes that one and passes the others over.
    QTemporaryDir only;
    EXPECT_TRUE(reader.extractAll(archive, only.path(), {"12.jsn"}));
    EXPECT_EQ(QDir(only.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"12.jsn"}));

    // A member over the size bound is not written, not even in part.
    ZipLimits tiny;
    tiny.memberBound = 8;
    LibZipReader small(tiny);
    EXPECT_TRUE(putFile(target + "/12.jsn", "old"));
    EXPECT_FALSE(small.extractAll(archive, target, {}));
    EXPECT_EQ(fileBytes(target + "/12.jsn"), "old");

    // A member whose headers claim 4 GiB is not written, and nothing of it is left.
    ASSERT_TRUE(writeZip(dir.filePath("huge.zip"), {{"huge.bin", QByteArray(64, 'h')}}));
    QByteArray huge = fileBytes(dir.filePath("huge.zip"));
    const QByteArray claim("\xF0\xFF\xFF\xFF", 4);
    huge.replace(22, 4, claim); // local header: uncompressed size
    const qsizetype central = huge.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    huge.replace(central + 24, 4, claim); // central directory: uncompressed size
    EXPECT_TRUE(putFile(dir.filePath("huge.zip"), huge));
    EXPECT_FALSE(reader.extractAll(dir.filePath("huge.zip"), target, {}));
    EXPECT_TRUE(QDir(target).entryList({"huge*"}, QDir::Files | QDir::Hidden).isEmpty());

    EXPECT_TRUE(putFile(dir.filePath("corrupt.zip"), "PK\x03\x04 not really"));
    EXPECT_FALSE(reader.extractAll(dir.filePath("corrupt.zip"), target, {}));
    EXPECT_FALSE(reader.extractAll(dir.filePath("absent.zip"), target, {}));
}

// Bombs and budgets: a small archive never unpacks more than the reader allows,
// and an archive over its budget writes nothing at all.
TEST(ZipExtraction, ASmallArchiveCannotFillTheDisk)
{
    QTemporaryDir dir;
    const auto written = [&](const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    };
    // 16 MiB of zeros pack into about 16 KB.
    const QString bomb = dir.filePath("bomb.zip");
    ASSERT_TRUE(writeZip(bomb, {{"12.jsn", "catalogue"}, {"zeros.bin", QByteArray(16 << 20, 0)}}));
    ASSERT_LT(QFileInfo(bomb).size(), 1 << 20);
    // Forty members of 1 MiB each stay under the ratio floor one by one, not together.
    QList<ZipMember> many{{"12.jsn", "catalogue"}};
    for (int i = 0; i < 40; ++i)
        many.append({QString("z%1.bin").arg(i), QByteArray(1 << 20, 0)});
    const QString spread = dir.filePath("spread.zip");
    ASSERT_TRUE(writeZip(spread, many));
    // A catalogue that packs as text does: about 4 to 1.
    QByteArray text;
    for (int i = 0; text.size() < (3 << 20); ++i)
        text += QByteArray::number(quint64(i) * 2654435761u % 1000003) + "!" +
                QByteArray::number(i * 7) + "!product " + QByteArray::number(i) + "\r\n";
    const QString real = dir.filePath("real.zip");
    ASSERT_TRUE(writeZip(real, {{"12.jsn", text}, {"10001.jpg", "picture"}}));

    LibZipReader reader;
    QTemporaryDir a, b, c;
    EXPECT_FALSE(reader.extractAll(bomb, a.path(), {}));
    EXPECT_EQ(written(a.path()), QStringList{"12.jsn"}) << "the bomb member is refused alone";
    EXPECT_FALSE(reader.extractAll(spread, b.path(), {}));
    EXPECT_TRUE(written(b.path()).isEmpty()) << "the whole archive is refused before writing";
    EXPECT_TRUE(reader.extractAll(real, c.path(), {}));
    EXPECT_EQ(fileBytes(c.filePath("12.jsn")), text);

    struct Case {
        const char* name;
        ZipLimits limits;
    };
    ZipLimits archiveBound;
    archiveBound.archiveBound = 1 << 20;
    ZipLimits noDisk;
    noDisk.diskReserve = std::numeric_limits<qint64>::max() / 2;
    for (const Case& limit : {Case{"all members together over the archive bound", archiveBound},
                              Case{"free disk minus the reserve", noDisk}}) {
        SCOPED_TRACE(limit.name);
        QTemporaryDir target;
        EXPECT_TRUE(putFile(target.filePath("12.jsn"), "old"));
        EXPECT_FALSE(LibZipReader(limit.limits).extractAll(real, target.path(), {}));
        EXPECT_EQ(written(target.path()), QStringList{"12.jsn"});
        EXPECT_EQ(fileBytes(target.filePath("12.jsn")), "old") << "nothing is written at all";
    }
}

} // namespace
} // namespace nuvo::test
