// The listing parser and the transfer procedure against two FTP servers:
// pyftpdlib and vsftpd (skipped with its reason where vsftpd cannot start).
#include "CurlFtpClient.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "StoreServer.h"
#include "TestFiles.h"
#include "VsftpdServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvo::test {
namespace {

class Interop : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        if (QByteArray(GetParam()) == "vsftpd") {
            m_vsftpd = std::make_unique<VsftpdServer>();
            if (!m_vsftpd->isRunning())
                GTEST_SKIP() << "vsftpd left out: " << m_vsftpd->whyNot().toStdString();
            platform.account = m_vsftpd->account();
            publicHtml = m_vsftpd->publicHtml();
        } else {
            m_pyftpdlib = std::make_unique<FtpServer>();
            platform.account = m_pyftpdlib->account();
            publicHtml = m_pyftpdlib->publicHtml();
        }
        QDir().mkpath(publicHtml + "/store1");
        if (m_vsftpd)
            m_vsftpd->handOver(publicHtml + "/store1");
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        server = std::make_unique<StoreServer>(platform);
    }
    QString local(const QString& name) const { return dir.path() + "/" + name; }

    std::unique_ptr<FtpServer> m_pyftpdlib;
    std::unique_ptr<VsftpdServer> m_vsftpd;
    QString publicHtml;
    CurlFtpClientFactory factory{10};
    LibZipReader zip;
    RecordingDialogs dialogs;
    Platform platform;
    QTemporaryDir dir;
    std::unique_ptr<StoreServer> server;
};

TEST_P(Interop, NamesRoundTripThroughTheTransferProcedure)
{
    const QStringList names = {"plain.htms", "with blank.htms", "متجر النور.htms", "a:b#c.htms",
                               "50%.htms"};
    const RemoteStore store{"", "store1"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray content = name.toUtf8() + "\r\nسطر ثان\r\n";
        EXPECT_TRUE(putFile(local("out"), content));
        EXPECT_EQ(
            server->upload(server->IdFTP1(), FolderKind::Store, store, local("out"), name, true),
            StoreServer::UploadOutcome::Sent);
        EXPECT_EQ(fileBytes(publicHtml + "/store1/" + name), content) << "byte for byte";
        EXPECT_EQ(
            server->upload(server->IdFTP1(), FolderKind::Store, store, local("out"), name, true),
            StoreServer::UploadOutcome::Exists)
            << "the listing finds the name exactly";
        EXPECT_EQ(
            server->download(server->IdFTP2(), FolderKind::Store, store, name, local("in"), true),
            TransferOutcome::Done);
        EXPECT_EQ(fileBytes(local("in")), content);
    }

    EXPECT_TRUE(putFile(local("note"), "second"));
    EXPECT_EQ(server->replace(server->IdFTP1(), FolderKind::Store, store, local("note"),
                              "with blank.htms"),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(publicHtml + "/store1/with blank.htms"), "second")
        << "replaced, not appended";

    EXPECT_TRUE(putFile(local("note"), "message"));
    ASSERT_EQ(
        server->replace(server->IdFTP1(), FolderKind::Store, store, local("note"), "0999.dddd"),
        StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(server->fetchLast(server->IdFTP2(), FolderKind::Store, store, "dddd",
                                local("ttmp.doc"), true),
              TransferOutcome::Done);
    EXPECT_EQ(fileBytes(local("ttmp.doc")), "message");
    EXPECT_FALSE(QFile::exists(publicHtml + "/store1/0999.dddd")) << "deleted once fetched";
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_P(Interop, EachFailureByItsStep)
{
    EXPECT_EQ(server->download(server->IdFTP1(), FolderKind::Store, {"", "absent"}, "x.zip",
                               local("x.zip"), false),
              TransferOutcome::DirectoryMissing);
    EXPECT_EQ(server->download(server->IdFTP1(), FolderKind::Store, {"", "store1"}, "x.zip",
                               local("x.zip"), false),
              TransferOutcome::FileMissing);
    EXPECT_EQ(dialogs.messages(), QStringList({"directory not exist.", "file not exist at all."}));
}

INSTANTIATE_TEST_SUITE_P(Servers, Interop, ::testing::Values("pyftpdlib", "vsftpd"),
                         [](const auto& served) { return std::string(served.param); });

} // namespace
} // namespace nuvo::test
