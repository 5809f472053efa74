// The listing parser and the transfer procedure against several FTP servers:
// pyftpdlib with MLSD and without (LIST only), vsftpd, proftpd and pure-ftpd
// (each of the last three skipped with its reason where it cannot start).
#include "CurlFtpClient.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "PackagedFtpServer.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "Shown.h"
#include "StoreServer.h"
#include "TestFiles.h"
#include "VsftpdServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// Parameterised by server name. SetUp fills exactly one of the three server owners and takes the
// account and public_html from it.
class Interop : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        const QByteArray served = GetParam();
        if (served == "vsftpd") {
            m_vsftpd = std::make_unique<VsftpdServer>();
            if (!m_vsftpd->isRunning())
                GTEST_SKIP() << "vsftpd left out: " << m_vsftpd->whyNot().toStdString();
            platform.account = m_vsftpd->account();
            publicHtml = m_vsftpd->publicHtml();
        } else if (served == "proftpd" || served == "pureftpd") {
            m_packaged = std::make_unique<PackagedFtpServer>(
                served == "proftpd" ? PackagedFtpServer::Kind::Proftpd
                                    : PackagedFtpServer::Kind::PureFtpd);
            if (!m_packaged->isRunning())
                GTEST_SKIP() << served.toStdString()
                             << " left out: " << m_packaged->whyNot().toStdString();
            platform.account = m_packaged->account();
            publicHtml = m_packaged->publicHtml();
        } else {
            QStringList options;
            // Refusing MLSD and MLST leaves LIST as the only listing, so the LIST parser is
            // exercised.
            if (served == "pyftpdlibListOnly")
                options = {u"--refuse"_s, u"MLSD"_s, u"--refuse"_s, u"MLST"_s};
            m_pyftpdlib = std::make_unique<FtpServer>(QString(), options);
            platform.account = m_pyftpdlib->account();
            publicHtml = m_pyftpdlib->publicHtml();
        }
        QDir().mkpath(publicHtml + u"/store1"_s);
        // The store folder is made by this process first and only then handed over, so handOver
        // gets a folder that exists.
        if (m_vsftpd)
            m_vsftpd->handOver(publicHtml + u"/store1"_s);
        if (m_packaged)
            m_packaged->handOver(publicHtml + u"/store1"_s);
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        server = std::make_unique<StoreServer>(platform);
    }
    // pure-ftpd stores a blank at either end of a name as "_".
    bool keepsEdgeBlanks() const { return QByteArray(GetParam()) != "pureftpd"; }
    QString local(const QString& name) const { return dir.path() + u"/"_s + name; }

    std::unique_ptr<FtpServer> m_pyftpdlib;
    std::unique_ptr<VsftpdServer> m_vsftpd;
    std::unique_ptr<PackagedFtpServer> m_packaged;
    QString publicHtml;
    // The factory's argument 10 is the stall limit in seconds, as StoreServerOn names it.
    CurlFtpClientFactory factory{10};
    LibZipReader zip;
    RecordingDialogs dialogs;
    Platform platform;
    QTemporaryDir dir;
    std::unique_ptr<StoreServer> server;
};

TEST_P(Interop, NamesRoundTripThroughTheTransferProcedure)
{
    // The names cover inner blanks, Arabic text, ':' and '#', and '%'. Leading and trailing blanks
    // are added only where the server keeps them.
    QStringList names = {u"plain.htms"_s, u"with blank.htms"_s, u"متجر النور.htms"_s,
                         u"a:b#c.htms"_s, u"50%.htms"_s};
    if (keepsEdgeBlanks())
        names << u"  two blanks first.htms"_s << u"blank last.htms "_s;
    const RemoteStore store{QString(), u"store1"_s};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        // The content holds the name in UTF-8 and CRLF line ends. The text client's download must
        // still match byte for byte.
        const QByteArray content = name.toUtf8() + "\r\nسطر ثان\r\n";
        EXPECT_TRUE(putFile(local(u"out"_s), content));
        EXPECT_EQ(shown(dialogs, server->upload(server->binaryClient(), FolderKind::Store, store,
                                                local(u"out"_s), name, true)),
                  StoreServer::UploadOutcome::Sent);
        EXPECT_EQ(fileBytes(publicHtml + u"/store1/"_s + name), content) << "byte for byte";
        // A second upload of the same name must be found in the listing and reported as Exists,
        // not sent again.
        EXPECT_EQ(shown(dialogs, server->upload(server->binaryClient(), FolderKind::Store, store,
                                                local(u"out"_s), name, true)),
                  StoreServer::UploadOutcome::Exists)
            << "the listing finds the name exactly";
        EXPECT_EQ(shown(dialogs, server->download(server->textClient(), FolderKind::Store, store,
                                                  name, local(u"in"_s), true)),
                  TransferOutcome::Transferred);
        EXPECT_EQ(fileBytes(local(u"in"_s)), content);
        // The content is replaced with itself. Appended data would double the length, so the exact
        // comparison catches it.
        EXPECT_EQ(shown(dialogs, server->replace(server->binaryClient(), FolderKind::Store, store,
                                                 local(u"out"_s), name)),
                  StoreServer::UploadOutcome::Sent);
        EXPECT_EQ(fileBytes(publicHtml + u"/store1/"_s + name), content)
            << "replaced, not appended";
    }
    // One file per name means every temporary upload was renamed or removed.
    EXPECT_EQ(QDir(publicHtml + u"/store1"_s).entryList(QDir::Files | QDir::Hidden).size(),
              names.size())
        << "no temporary upload is left";

    // "second" is shorter than the content already stored, so the replace must truncate.
    EXPECT_TRUE(putFile(local(u"note"_s), "second"));
    EXPECT_EQ(shown(dialogs, server->replace(server->binaryClient(), FolderKind::Store, store,
                                             local(u"note"_s), u"with blank.htms"_s)),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(publicHtml + u"/store1/with blank.htms"_s), "second")
        << "replaced, not appended";

    EXPECT_TRUE(putFile(local(u"note"_s), "message"));
    ASSERT_EQ(shown(dialogs, server->replace(server->binaryClient(), FolderKind::Store, store,
                                             local(u"note"_s), u"0999.dddd"_s)),
              StoreServer::UploadOutcome::Sent);
    // Only one .dddd file is on the server, so fetchLast must fetch 0999.dddd and then delete it
    // from the server.
    EXPECT_EQ(shown(dialogs, server->fetchLast(server->textClient(), FolderKind::Store, store,
                                               u"dddd"_s, local(u"ttmp.doc"_s), true)),
              TransferOutcome::Transferred);
    EXPECT_EQ(fileBytes(local(u"ttmp.doc"_s)), "message");
    EXPECT_FALSE(QFile::exists(publicHtml + u"/store1/0999.dddd"_s)) << "deleted once fetched";
    // dialogs is never cleared in this test, so nothing was shown during any step.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_P(Interop, EachFailureByItsStep)
{
    // A missing store folder is reported as DirectoryMissing, and a missing file in an existing
    // folder as FileMissing. The messages come in that order.
    EXPECT_EQ(shown(dialogs, server->download(server->binaryClient(), FolderKind::Store,
                                              {QString(), u"absent"_s}, u"x.zip"_s,
                                              local(u"x.zip"_s), false)),
              TransferOutcome::DirectoryMissing);
    EXPECT_EQ(shown(dialogs, server->download(server->binaryClient(), FolderKind::Store,
                                              {QString(), u"store1"_s}, u"x.zip"_s,
                                              local(u"x.zip"_s), false)),
              TransferOutcome::FileMissing);
    EXPECT_EQ(dialogs.messages(),
              QStringList({u"directory not exist."_s, u"file not exist at all."_s}));
}

// The name generator uses the parameter string as the test-name suffix, which works because each
// value has only letters.
INSTANTIATE_TEST_SUITE_P(Servers, Interop,
                         ::testing::Values("pyftpdlib", "pyftpdlibListOnly", "vsftpd", "proftpd",
                                           "pureftpd"),
                         [](const auto& served) { return std::string(served.param); });

} // namespace
} // namespace nuvo::test
