/*
 * Runs ftpserver.py under python3 over a temporary root folder with a fixed user and password,
 * adding options for a start folder, TLS, a command log and hostile behaviour. The constructor
 * blocks until the script prints "PORT n" and keeps that port. It stays 0 on any failure, and
 * isRunning() then reports false. stop() and the destructor kill the process. commandLog() filters
 * the script's log down to the received commands.
 */
#include "FtpServer.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace nuvo::test {

// Delegates with no TLS certificate and no command log.
FtpServer::FtpServer(const QString& startIn, const QStringList& hostile)
    : FtpServer(FtpServerSetup{startIn, QString(), false, hostile})
{}

FtpServer::FtpServer(const FtpServerSetup& setup)
{
    const QString& startIn = setup.startIn;
    // The home is the root itself, or the startIn folder below it, which mkpath creates together
    // with its public_html.
    m_home = startIn.isEmpty() ? m_root.path() : m_root.filePath(startIn);
    QDir().mkpath(m_home + QStringLiteral("/public_html"));

    QStringList args{QStringLiteral(NUVOMART_TEST_SUPPORT_DIR "/ftpserver.py"),
                     QStringLiteral("--root"),
                     m_root.path(),
                     QStringLiteral("--user"),
                     user(),
                     QStringLiteral("--password"),
                     password()};
    if (!startIn.isEmpty())
        args << QStringLiteral("--start-in") << startIn;
    if (!setup.tlsCertificate.isEmpty())
        args << QStringLiteral("--tls-certificate") << setup.tlsCertificate;
    if (setup.logCommands) {
        m_log = m_logDir.filePath(QStringLiteral("commands.log"));
        args << QStringLiteral("--log") << m_log;
    }
    // Hostile options go last, after the fixed ones.
    args << setup.hostile;
    // NUVOMART_FTP_LOG=FILE keeps the server's command log, for looking at a failing test.
    if (const QString log = qEnvironmentVariable("NUVOMART_FTP_LOG"); !log.isEmpty()) {
        args << QStringLiteral("--verbose");
        m_process.setStandardErrorFile(log, QIODevice::Append);
    }
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_process.waitForStarted(10000)) {
        ADD_FAILURE() << "the FTP server did not start: " << m_process.errorString().toStdString();
        return;
    }
    // The loop stops once a line is ready or the script stops running.
    while (m_process.state() == QProcess::Running && !m_process.canReadLine())
        m_process.waitForReadyRead(10000);
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT ")) {
        ADD_FAILURE() << "the FTP server said: " << line.toStdString()
                      << m_process.readAllStandardError().toStdString();
        return;
    }
    // "PORT 2121" gives 2121.
    m_port = line.mid(5).toInt();
}

FtpServer::~FtpServer()
{
    stop();
}

void FtpServer::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QByteArray FtpServer::commandLog() const
{
    QFile file(m_log);
    // m_log is only set when the setup asked for a log, so otherwise the result is empty.
    if (m_log.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray commands;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype at = line.indexOf("] <- ");
        // The slice starts two bytes past the "]" match. "[...] <- USER user0001" becomes "<- USER
        // user0001".
        if (at >= 0)
            commands += line.mid(at + 2) + '\n';
    }
    return commands;
}

FtpAccount FtpServer::account() const
{
    return {QStringLiteral("127.0.0.1"), user(),      password(), m_port,
            FtpTls::WhenOffered,         QByteArray()};
}

int closedPort()
{
    // Listening on port 0 lets the system pick a free port. Closing the probe leaves nothing on
    // that port.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace nuvo::test
