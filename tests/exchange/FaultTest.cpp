// Transfer faults made for real: a server that never answers, one killed in the
// middle of a download, and one killed in the middle of an upload.
#include "CurlFtpClient.h"
#include "FtpServer.h"
#include "LibZipReader.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "StoreServer.h"
#include "TestFiles.h"
#include "ZipWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvo::test {
namespace {

void writeBig(const QString& path, qint64 size)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray block(1 << 20, 'z');
    for (qint64 written = 0; written < size; written += block.size())
        f.write(block);
}

class TransferFaults : public ::testing::Test {
protected:
    TransferFaults()
    {
        platform.account = server.account();
        platform.ftp = &factory;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        storeServer = std::make_unique<StoreServer>(platform);
        QDir().mkpath(server.publicHtml() + "/store1");
    }
    // Kills the server once a transfer has moved more than `after` bytes.
    void killServerAfter(qint64 after)
    {
        storeServer->setActivity([this, after](bool running, qint64 done, qint64) {
            if (running && done > after && server.isRunning())
                server.stop();
        });
    }
    QString local(const QString& name) const { return dir.path() + "/" + name; }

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
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    platform.account.port = silent.serverPort();
    ASSERT_TRUE(QFile(local("actaswq.json")).open(QIODevice::WriteOnly));
    QElapsedTimer timer;
    timer.start();
    storeServer->downloadArchive(storeServer->IdFTP1(), FolderKind::Root, {}, "actaswq.zip",
                                 local("actaswq.zip"), local("actaswq.json"), dir.path());
    EXPECT_EQ(dialogs.messages(), QStringList{"not connected."});
    EXPECT_GE(timer.elapsed(), 1500) << "the reply time-out, not a refusal";
    EXPECT_TRUE(QFile::exists(local("actaswq.json"))) << "nothing local is touched";
    EXPECT_FALSE(QFile::exists(local("actaswq.zip")));
}

TEST_F(TransferFaults, AServerKilledInTheMiddleOfADownload)
{
    writeBig(server.publicHtml() + "/store1/12.zip", 64 << 20);
    ASSERT_TRUE(writeZip(local("12.zip"), {{"12.jsn", "previous catalogue"}}));
    killServerAfter(1 << 20);
    storeServer->downloadArchive(storeServer->IdFTP1(), FolderKind::Store, {"", "store1"}, "12.zip",
                                 local("12.zip"), local("12.jsn"), dir.path());
    EXPECT_EQ(dialogs.messages(), QStringList{"file not exist at all."});
    EXPECT_LT(QFile(local("12.zip")).size(), qint64(64) << 20) << "the archive is partial";
    EXPECT_FALSE(QFile::exists(local("12.jsn"))) << "the unpacked catalogue is gone, as said";
}

TEST_F(TransferFaults, AServerKilledInTheMiddleOfAnUploadKeepsTheLocalFile)
{
    writeBig(local("0999.htms"), 64 << 20);
    const QByteArray before = fileBytes(local("0999.htms"));
    killServerAfter(1 << 20);
    const auto outcome = storeServer->upload(storeServer->IdFTP1(), FolderKind::Store,
                                             {"", "store1"}, local("0999.htms"), "0999.htms", true);
    EXPECT_EQ(outcome, StoreServer::UploadOutcome::FileMissing);
    EXPECT_EQ(dialogs.messages(), QStringList{"file not exist at all."});
    EXPECT_EQ(fileBytes(local("0999.htms")), before) << "nothing the user wrote is lost";
}

} // namespace
} // namespace nuvo::test
