#pragma once

#include "FtpClient.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace nuvo::test {

// Debian's proftpd or pure-ftpd, unpacked by tools/unpack-ftp-servers into
// build/ftp-servers, on its own port on 127.0.0.1 with a virtual user made for
// the test (no system account is touched). Both change root into the user's home
// and serve it as that user, so they need root.
class PackagedFtpServer {
public:
    enum class Kind { Proftpd, PureFtpd };
    explicit PackagedFtpServer(Kind kind);
    ~PackagedFtpServer();
    PackagedFtpServer(const PackagedFtpServer&) = delete;
    PackagedFtpServer& operator=(const PackagedFtpServer&) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running && m_port != 0; }
    // Why it could not start, for the skip message.
    const QString& whyNot() const { return m_whyNot; }
    FtpAccount account() const;
    QString publicHtml() const { return m_root.path() + QStringLiteral("/home/public_html"); }
    // Hands a folder made by the test to the served user.
    void handOver(const QString& path) const;

private:
    QString start(Kind kind, const QString& servers);

    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
    QString m_whyNot;
};

} // namespace nuvo::test
