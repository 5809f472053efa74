#pragma once

#include "FtpClient.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace nuvo::test {

// How an FtpServer runs.
struct FtpServerSetup {
    // The session starts in this folder below the root.
    QString startIn;
    // A PEM file with the server's certificate and key: explicit TLS offered.
    QString tlsCertificate;
    // Keep every command received, for commandLog().
    bool logCommands = false;
    // Further options of ftpserver.py (see the constructor below).
    QStringList hostile;
};

// A real pyftpdlib server on 127.0.0.1 with an ephemeral port, serving a
// temporary folder. The account's home holds "public_html/". With a startIn
// folder the server reports a home below its root, without a trailing "/".
class FtpServer {
public:
    // hostile: further options of ftpserver.py that make a hostile or failing
    // server, such as {"--refuse", "MLSD"} or {"--cut-uploads", "1"}.
    explicit FtpServer(const QString& startIn = QString(), const QStringList& hostile = {});
    explicit FtpServer(const FtpServerSetup& setup);
    ~FtpServer();
    FtpServer(const FtpServer&) = delete;
    FtpServer& operator=(const FtpServer&) = delete;

    bool isRunning() const { return m_port != 0 && m_process.state() == QProcess::Running; }
    FtpAccount account() const;
    // The account's home folder and its "public_html" on disk.
    QString home() const { return m_home; }
    QString publicHtml() const { return m_home + QStringLiteral("/public_html"); }
    int port() const { return m_port; }
    // Ends the server; later transfers find a closed port.
    void stop();
    // The commands received so far, one a line, as "<- USER user0001"; a password
    // shows as "******". Empty unless the setup asked for it.
    QByteArray commandLog() const;

    static QString user() { return QStringLiteral("user0001"); }
    static QString password() { return QStringLiteral("password001"); }

private:
    QTemporaryDir m_root;
    QTemporaryDir m_logDir;
    QString m_log;
    QString m_home;
    QProcess m_process;
    int m_port = 0;
};

// A port on 127.0.0.1 on which nothing listens.
int closedPort();

} // namespace nuvo::test
