#pragma once

#include "FtpClient.h"

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace nuvo::test {

// Debian's vsftpd in standalone mode on 127.0.0.1, for interoperability tests.
// It serves anonymous logins with writing allowed below "public_html"; it needs
// root (vsftpd changes root into the served folder) and the vsftpd package.
class VsftpdServer {
public:
    VsftpdServer();
    ~VsftpdServer();
    VsftpdServer(const VsftpdServer&) = delete;
    VsftpdServer& operator=(const VsftpdServer&) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running && m_port != 0; }
    // Why it could not start, for the skip message.
    const QString& whyNot() const { return m_whyNot; }
    FtpAccount account() const;
    QString publicHtml() const { return m_root.path() + QStringLiteral("/root/public_html"); }
    // Files the server writes belong to its "ftp" user; the test's own go the same way.
    void handOver(const QString& path) const;

private:
    QTemporaryDir m_root;
    QProcess m_process;
    int m_port = 0;
    QString m_whyNot;
};

} // namespace nuvo::test
