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

namespace nuvo::test {
namespace {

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
            if (served == "pyftpdlibListOnly")
                options = {"--refuse", "MLSD", "--refuse", "MLST"};
            m_pyftpdlib = std::make_unique<FtpServer>(QString(), options);
            platform.account = m_pyftpdlib->account();
            publicHtml = m_pyftpdlib->publicHtml();
        }
        QDir().mkpath(publicHtml + "/store1");
        if (m_vsftpd)
            m_vsftpd->handOver(publicHtml + "/store1");
        if (m_packaged)
            m_packaged->handOver(publicHtml + "/store1");
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        server = std::make_unique<StoreServer>(platform);
    }
    // pure-ftpd stores a blank at either end of a name as "_".
    bool keepsEdgeBlanks() const { return QByteArray(GetParam()) != "pureftpd"; }
    QString local(const QString& name) const { return dir.path() + "/" + name; }

    std::unique_ptr<FtpServer> m_pyftpdlib;
    std::unique_ptr<VsftpdServer> m_vsftpd;
    std::unique_ptr<PackagedFtpServer> m_packaged;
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
    QStringList names = {"plain.htms", "with blank.htms", "متجر النور.htms", "a:b#c.htms",
                         "50%.htms"};
    if (keepsEdgeBlanks())
        names << "  two blanks first.htms"
              << "blank last.htms ";
    const RemoteStore store{"", "store1"};
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray content = name.toUtf8() + "\r\nسطر ثان\r\n";
        EXPECT_TRUE(putFile(local("out"), content));
        EXPECT_EQ(shown(dialogs, server->upload(server->binaryClient(), FolderKind::Store, store,
                                                local("out"), name, true)),
                  StoreServer::UploadOutcome::Sent);
        EXPECT_EQ(fileBytes(publicHtml + "/store1/" + name), content) << "byte for byte";
        EXPECT_EQ(shown(dialogs, server->upload(server->binaryClient(), FolderKind::Store, store,
                                                local("out"), name, true)),
                  StoreServer::UploadOutcome::Exists)
            << "the listing finds the name exactly";
        EXPECT_EQ(shown(dialogs, server->download(server->textClient(), FolderKind::Store, store,
                                                  name, local("in"), true)),
                  TransferOutcome::Transferred);
        EXPECT_EQ(fileBytes(local("in")), content);
        EXPECT_EQ(shown(dialogs, server->replace(server->binaryClient(), FolderKind::Store, store,
                                                 local("out"), name)),
                  StoreServer::UploadOutcome::Sent);
        EXPECT_EQ(fileBytes(publicHtml + "/store1/" + name), content) << "replaced, not appended";
    }
    EXPECT_EQ(QDir(publicHtml + "/store1").entryList(QDir::Files | QDir::Hidden).size(),
              names.size())
        << "no temporary upload is left";

    EXPECT_TRUE(putFile(local("note"), "second"));
    EXPECT_EQ(shown(dialogs, server->replace(server->binaryClient(), FolderKind::Store, store,
                                             local("note"), "with blank.htms")),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(fileBytes(publicHtml + "/store1/with blank.htms"), "second")
        << "replaced, not appended";

    EXPECT_TRUE(putFile(local("note"), "message"));
    ASSERT_EQ(shown(dialogs, server->replace(server->binaryClient(), FolderKind::Store, store,
                                             local("note"), "0999.dddd")),
              StoreServer::UploadOutcome::Sent);
    EXPECT_EQ(shown(dialogs, server->fetchLast(server->textClient(), FolderKind::Store, store,
                                               "dddd", local("ttmp.doc"), true)),
              TransferOutcome::Transferred);
    EXPECT_EQ(fileBytes(local("ttmp.doc")), "message");
    EXPECT_FALSE(QFile::exists(publicHtml + "/store1/0999.dddd")) << "deleted once fetched";
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_P(Interop, EachFailureByItsStep)
{
    EXPECT_EQ(shown(dialogs, server->download(server->binaryClient(), FolderKind::Store,
                                              {"", "absent"}, "x.zip", local("x.zip"), false)),
              TransferOutcome::DirectoryMissing);
    EXPECT_EQ(shown(dialogs, server->download(server->binaryClient(), FolderKind::Store,
                                              {"", "store1"}, "x.zip", local("x.zip"), false)),
              TransferOutcome::FileMissing);
    EXPECT_EQ(dialogs.messages(), QStringList({"directory not exist.", "file not exist at all."}));
}

INSTANTIATE_TEST_SUITE_P(Servers, Interop,
                         ::testing::Values("pyftpdlib", "pyftpdlibListOnly", "vsftpd", "proftpd",
                                           "pureftpd"),
                         [](const auto& served) { return std::string(served.param); });

} // namespace
} // namespace nuvo::test
