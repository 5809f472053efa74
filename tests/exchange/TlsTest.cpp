// The account and the files on the wire: explicit TLS against pyftpdlib with a
// certificate authority made for the test, a plain server, certificates that
// fail verification, and a relay that sees what anyone between could read.
#include "CapturingRelay.h"
#include "CertificateAuthority.h"
#include "CurlFtpClient.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "StoreServer.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// The store every test here uses has no parent folder, so with FolderKind::Store it resolves to
// public_html/store1/ below the login's home, as the RemoteFolder cases in the transfer tests
// show.
const RemoteStore kStore{QString(), u"store1"_s};

// Every byte value, in lines and runs a text mode would change.
QByteArray binaryCatalogue()
{
    // 7919 is odd, so i * 7919 modulo 256 visits every byte value once in each run of 256 indices;
    // adding i / 256 shifts that pattern from one run to the next.
    QByteArray bytes;
    for (int i = 0; i < 200000; ++i)
        bytes += char((i * 7919 + i / 256) & 0xff);
    // The 200000 generated bytes get a CR LF LF CR sequence and 1000 NUL bytes appended, 201004
    // bytes in all, so any line-ending or NUL handling on the way would change the file.
    return bytes + "\r\n\n\r" + QByteArray(1000, '\0');
}

class FtpOverTls : public ::testing::Test {
protected:
    // The three authorities are made once for the whole suite inside one temporary folder;
    // s_otherName carries the trusted authority's name but its server certificate is made for
    // store.example, which is not the host the tests connect to.
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        s_trusted =
            makeCertificateAuthority(s_dir->filePath(u"trusted"_s), u"nuvomart test authority"_s);
        s_other = makeCertificateAuthority(s_dir->filePath(u"other"_s), u"another authority"_s);
        s_otherName = makeCertificateAuthority(s_dir->filePath(u"other-name"_s),
                                               u"nuvomart test authority"_s, {u"store.example"_s});
    }
    // Resetting the folder removes every generated key and certificate after the last test of the
    // suite.
    static void TearDownTestSuite() { s_dir.reset(); }

    // The platform is pointed at the factory, ZIP reader and dialogs before StoreServer is
    // constructed from it, so the store server sees them from its first use.
    FtpOverTls()
    {
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        storeServer = std::make_unique<StoreServer>(platform);
    }
    // Asserting here ends each test at once if any of the three authorities failed to be made,
    // instead of letting the TLS cases fail for an unrelated reason.
    void SetUp() override { ASSERT_TRUE(s_trusted.made && s_other.made && s_otherName.made); }

    // The account is taken afresh from the server each time and then given the case's TLS mode and
    // trust list; clearing the dialogs and `told` makes each case's checks see only its own
    // messages.
    void use(const FtpServer& server, FtpTls tls, const QByteArray& trusted)
    {
        platform.account = server.account();
        platform.account.tls = tls;
        platform.account.trustedCertificates = trusted;
        dialogs.clear();
        told.clear();
    }
    // Each transfer's outcome; what it tells the user is added to `told`.
    TransferOutcome fetchCatalogue()
    {
        // The false argument leaves out the listing check that the transfer tests turn on with
        // true.
        const auto fetched = storeServer->download(storeServer->binaryClient(), FolderKind::Store,
                                                   kStore, u"12.zip"_s, local(u"12.zip"_s), false);
        told += fetched.messages;
        return fetched.result;
    }
    // Sends the order with the text client, refusing an existing name as orders do.
    StoreServer::UploadOutcome sendOrder(const QString& name, const QByteArray& bytes)
    {
        // The local file is written first, since the upload sends it from the local path.
        EXPECT_TRUE(putFile(local(name), bytes));
        const auto sent = storeServer->upload(storeServer->textClient(), FolderKind::Store, kStore,
                                              local(name), name, true);
        told += sent.messages;
        return sent.result;
    }
    QString local(const QString& name) const { return dir.filePath(name); }

    static std::unique_ptr<QTemporaryDir> s_dir;
    static CertificateAuthority s_trusted;
    static CertificateAuthority s_other;
    static CertificateAuthority s_otherName;

    CurlFtpClientFactory factory{10};
    LibZipReader zip;
    RecordingDialogs dialogs;
    QStringList told;
    Platform platform;
    QTemporaryDir dir;
    // Declared last, the store server is destroyed first, before the platform, dialogs and factory
    // it was built from.
    std::unique_ptr<StoreServer> storeServer;
};

// The statics stay default-constructed until SetUpTestSuite fills them in.
std::unique_ptr<QTemporaryDir> FtpOverTls::s_dir;
CertificateAuthority FtpOverTls::s_trusted;
CertificateAuthority FtpOverTls::s_other;
CertificateAuthority FtpOverTls::s_otherName;

TEST_F(FtpOverTls, DownloadsAndUploadsByteForByteOnProtectedConnections)
{
    FtpServer server(FtpServerSetup{{}, s_trusted.serverPem, true, {}});
    const QByteArray catalogue = binaryCatalogue();
    ASSERT_TRUE(putFile(server.publicHtml() + u"/store1/12.zip"_s, catalogue));
    struct Case {
        const char* name;
        FtpTls tls;
        QByteArray trusted;
    };
    const Case cases[] = {
        {"when offered", FtpTls::WhenOffered, s_trusted.trusted()},
        {"required", FtpTls::Required, s_trusted.trusted()},
        {"required, the server's own certificate pinned", FtpTls::Required,
         s_trusted.serverTrusted()},
    };
    int sessions = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use(server, c.tls, c.trusted);
        // Removing the previous copy (or finding none) means a matching file afterwards can only
        // come from this case's download.
        ASSERT_TRUE(QFile::remove(local(u"12.zip"_s)) || !QFile::exists(local(u"12.zip"_s)));
        EXPECT_EQ(fetchCatalogue(), TransferOutcome::Transferred);
        EXPECT_EQ(fileBytes(local(u"12.zip"_s)), catalogue);

        // The upload refuses an existing name, so each case needs its own: 09330.htms, 09332.htms,
        // then 09334.htms as sessions grows by two.
        const QString name = QStringLiteral("0933%1.htms").arg(sessions);
        // The order starts with a UTF-8 byte order mark, carries non-ASCII text and CR LF line
        // ends, and ends with 5000 binary bytes, so the text client must deliver it unchanged.
        const QByteArray order = "\xEF\xBB\xBF"
                                 "طلب\r\nline two\r\n" +
                                 catalogue.left(5000);
        EXPECT_EQ(sendOrder(name, order), StoreServer::UploadOutcome::Sent);
        EXPECT_EQ(fileBytes(server.publicHtml() + u"/store1/"_s + name), order);
        EXPECT_TRUE(told.isEmpty() && dialogs.shown().isEmpty());
        // Each case logs in twice, once for the download and once for the upload, so after the
        // three cases the log should hold six of each command.
        sessions += 2;
    }
    // Every login came after AUTH TLS, and every data connection was protected.
    const QByteArray log = server.commandLog();
    EXPECT_EQ(log.count("<- AUTH TLS\n"), sessions) << log.toStdString();
    EXPECT_EQ(log.count("<- USER "), sessions);
    EXPECT_EQ(log.count("<- PROT P\n"), sessions);
}

TEST_F(FtpOverTls, APlainServerServesWhenOfferedAndRequiredEndsBeforeTheLogin)
{
    // Without a certificate the server cannot take AUTH TLS, so WhenOffered must fall back to a
    // plain login and Required must stop.
    FtpServer server(FtpServerSetup{{}, QString(), true, {}});
    ASSERT_TRUE(putFile(server.publicHtml() + u"/store1/12.zip"_s, "catalogue"));

    use(server, FtpTls::WhenOffered, s_trusted.trusted());
    EXPECT_EQ(fetchCatalogue(), TransferOutcome::Transferred);
    EXPECT_EQ(fileBytes(local(u"12.zip"_s)), "catalogue");
    EXPECT_EQ(sendOrder(u"0933.htms"_s, "order"), StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(server.publicHtml() + u"/store1/0933.htms"_s), "order");
    EXPECT_TRUE(told.isEmpty() && dialogs.shown().isEmpty());
    EXPECT_TRUE(server.commandLog().contains("<- USER user0001\n"));

    // Only commands logged after this offset belong to the Required attempts checked below.
    const qsizetype before = server.commandLog().size();
    use(server, FtpTls::Required, s_trusted.trusted());
    EXPECT_EQ(sendOrder(u"0944.htms"_s, "order"), StoreServer::UploadOutcome::NotConnected);
    // A local copy is placed before the failing download to show that a connection that ends early
    // leaves it untouched.
    EXPECT_TRUE(putFile(local(u"12.zip"_s), "previous"));
    EXPECT_EQ(fetchCatalogue(), TransferOutcome::NotConnected);
    // Each failed attempt adds one message, the upload's first and then the download's.
    EXPECT_EQ(told, QStringList({u"not connected."_s, u"not connected."_s}));
    EXPECT_EQ(fileBytes(local(u"12.zip"_s)), "previous");
    EXPECT_FALSE(QFile::exists(server.publicHtml() + u"/store1/0944.htms"_s));
    const QByteArray log = server.commandLog().mid(before);
    // The client did ask for TLS, and on refusal sent neither the user name nor the password.
    EXPECT_TRUE(log.contains("<- AUTH TLS\n")) << log.toStdString();
    EXPECT_FALSE(log.contains("<- USER")) << log.toStdString();
    EXPECT_FALSE(log.contains("<- PASS")) << log.toStdString();
}

TEST_F(FtpOverTls, ACertificateThatFailsVerificationFailsTheConnection)
{
    struct Case {
        const char* name;
        QString serverPem;
        QByteArray trusted;
    };
    const Case cases[] = {
        {"signed by another authority", s_trusted.serverPem, s_other.trusted()},
        {"checked against the system's store", s_trusted.serverPem, QByteArray()},
        {"naming another host", s_otherName.serverPem, s_otherName.trusted()},
    };
    for (const Case& c : cases) {
        FtpServer server(FtpServerSetup{{}, c.serverPem, true, {}});
        // The store folder exists, so a failure can only come from the certificate check, not from
        // a missing folder.
        QDir().mkpath(server.publicHtml() + u"/store1"_s);
        // One server serves both modes, so its log should end with two AUTH TLS commands and no
        // login at all.
        for (const FtpTls tls : {FtpTls::WhenOffered, FtpTls::Required}) {
            SCOPED_TRACE(std::string(c.name) + (tls == FtpTls::Required ? ", required" : ""));
            use(server, tls, c.trusted);
            EXPECT_EQ(sendOrder(u"0933.htms"_s, "order"), StoreServer::UploadOutcome::NotConnected);
            EXPECT_EQ(told, QStringList{u"not connected."_s});
            EXPECT_FALSE(QFile::exists(server.publicHtml() + u"/store1/0933.htms"_s));
        }
        const QByteArray log = server.commandLog();
        EXPECT_EQ(log.count("<- AUTH TLS\n"), 2) << log.toStdString();
        EXPECT_FALSE(log.contains("<- USER")) << "no clear-text fallback: " << log.toStdString();
        EXPECT_FALSE(log.contains("<- PASS"));
    }
}

// A server that takes AUTH TLS and then refuses to protect the data connections
// (PROT P) would get the order's bytes, names and mobile numbers in clear.
TEST_F(FtpOverTls, AServerThatRefusesProtectedDataGetsNoFileInClear)
{
    // The extra arguments make the server refuse the PROT command while still accepting AUTH TLS
    // on the control connection.
    FtpServer server(FtpServerSetup{{}, s_trusted.serverPem, true, {u"--refuse"_s, u"PROT"_s}});
    QDir().mkpath(server.publicHtml() + u"/store1"_s);
    for (const FtpTls tls : {FtpTls::WhenOffered, FtpTls::Required}) {
        SCOPED_TRACE(tls == FtpTls::Required ? "required" : "when offered");
        use(server, tls, s_trusted.trusted());
        // Separate names per mode keep a file left by one mode from hiding or faking the result of
        // the other.
        const QString name = tls == FtpTls::Required ? u"09331.htms"_s : u"09330.htms"_s;
        // The outcome is not checked; the only requirement is that no order file reaches the
        // server.
        sendOrder(name, "order of a customer, with a mobile number");
        EXPECT_FALSE(QFile::exists(server.publicHtml() + u"/store1/"_s + name))
            << "the order crossed an unprotected data connection: "
            << server.commandLog().toStdString();
    }
}

TEST_F(FtpOverTls, ThePasswordNeverCrossesTheWireInClear)
{
    FtpServer server(FtpServerSetup{{}, s_trusted.serverPem, false, {}});
    // The relay forwards to the server's port and records every byte that passes through it.
    CapturingRelay relay(server.port());
    // A port of zero would mean the relay is not listening, and every capture check after it would
    // prove nothing.
    ASSERT_NE(relay.port(), 0);
    QDir().mkpath(server.publicHtml() + u"/store1"_s);
    struct Case {
        const char* name;
        FtpTls tls;
        bool inClear;
    };
    const Case cases[] = {
        {"off, so the relay is seen to read it", FtpTls::Off, true},
        {"when offered", FtpTls::WhenOffered, false},
        {"required", FtpTls::Required, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        use(server, c.tls, s_trusted.trusted());
        // The client connects to the relay rather than straight to the server, so the relay sees
        // the whole session.
        platform.account.port = relay.port();
        // The capture keeps growing across cases, so each case compares only the bytes added after
        // this offset.
        const qsizetype before = relay.captured().size();
        const QString name = QStringLiteral("0933%1.htms").arg(n++);
        EXPECT_EQ(sendOrder(name, "order"), StoreServer::UploadOutcome::Sent);
        EXPECT_EQ(fileBytes(server.publicHtml() + u"/store1/"_s + name), "order");
        const QByteArray wire = relay.captured().mid(before);
        // With TLS off the password is expected in the capture, which shows the relay can read it;
        // in the other two modes it must not appear in any form.
        EXPECT_EQ(wire.contains("PASS " + FtpServer::password().toUtf8()), c.inClear);
        EXPECT_EQ(wire.contains(FtpServer::password().toUtf8()), c.inClear);
        EXPECT_EQ(wire.contains("USER " + FtpServer::user().toUtf8()), c.inClear);
        // The relay may still be writing the end of the connection before, so look for AUTH
        // anywhere.
        EXPECT_EQ(wire.contains("AUTH TLS\r\n"), !c.inClear);
    }
}

} // namespace
} // namespace nuvo::test
