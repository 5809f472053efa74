/*
 * Starts the system vsftpd as a child process, serving a temporary folder to anonymous logins on
 * 127.0.0.1. If it cannot start, it records why in m_whyNot and leaves m_port at 0. The
 * constructor checks for the binary, root and the "ftp" account, prepares the folders, writes a
 * config and waits until the port accepts connections. account() and handOver() use the port and
 * the "ftp" account set up here.
 */
#include "VsftpdServer.h"

#include "FtpServer.h"

#include <QDir>
#include <QFile>
#include <QTcpSocket>
#include <QThread>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

namespace nuvo::test {

VsftpdServer::VsftpdServer()
{
    const QString binary = QStringLiteral("/usr/sbin/vsftpd");
    if (!QFile::exists(binary)) {
        m_whyNot = QStringLiteral("vsftpd is not installed (Debian package vsftpd)");
        return;
    }
    if (geteuid() != 0) {
        m_whyNot = QStringLiteral("vsftpd needs root to serve a folder");
        return;
    }
    const passwd* ftp = getpwnam("ftp");
    if (!ftp) {
        m_whyNot = QStringLiteral("there is no \"ftp\" user for vsftpd");
        return;
    }
    // The served root may not be writable by the ftp user; public_html below it is.
    const QString root = m_root.path() + QStringLiteral("/root");
    QDir().mkpath(root + QStringLiteral("/public_html"));
    QDir().mkpath(m_root.path() + QStringLiteral("/empty"));
    // The temporary folder is opened to everyone for reading and traversal, so the ftp user can
    // reach the served root below it.
    QFile::setPermissions(m_root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup);
    // Only public_html is given to the ftp user; the served root above it stays owned by root.
    handOver(root + QStringLiteral("/public_html"));

    m_port = closedPort();
    // Each port gets its own 100-port passive range: port 21021 gives 21021 % 200 = 21, so passive
    // ports run from 42100 to 42199.
    const int pasv = 40000 + (m_port % 200) * 100;
    const QString config = m_root.filePath(QStringLiteral("vsftpd.conf"));
    QFile file(config);
    file.open(QIODevice::WriteOnly);
    file.write(QStringLiteral("listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\n"
                              "listen_port=%1\nbackground=NO\nanonymous_enable=YES\n"
                              "no_anon_password=YES\nanon_root=%2\nanon_upload_enable=YES\n"
                              "anon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
                              "anon_umask=022\nwrite_enable=YES\nlocal_enable=NO\n"
                              "pasv_enable=YES\npasv_min_port=%3\npasv_max_port=%4\n"
                              "seccomp_sandbox=NO\nsecure_chroot_dir=%5\nxferlog_enable=NO\n"
                              "ftp_username=ftp\n")
                   .arg(m_port)
                   .arg(root)
                   .arg(pasv)
                   .arg(pasv + 99)
                   .arg(m_root.path() + QStringLiteral("/empty"))
                   .toUtf8());
    file.close();
    // background=NO keeps vsftpd in the foreground, so QProcess tracks it and can kill it.
    m_process.start(binary, {config});
    if (!m_process.waitForStarted(5000)) {
        m_whyNot = QStringLiteral("vsftpd did not start: ") + m_process.errorString();
        m_port = 0;
        return;
    }
    // Up to 50 probes, each waiting up to 100 ms to connect and then 50 ms more, so about 7.5
    // seconds at most. The loop stops early if vsftpd has exited, and returning on the first
    // connection keeps m_port set.
    for (int i = 0; i < 50; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
        if (probe.waitForConnected(100))
            return;
        if (m_process.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    // vsftpd's standard error goes into the reason, and the port is cleared so the server counts
    // as not running.
    m_whyNot = QStringLiteral("vsftpd did not listen: ") +
               QString::fromLocal8Bit(m_process.readAllStandardError());
    m_process.kill();
    m_port = 0;
}

VsftpdServer::~VsftpdServer()
{
    // The process is killed and waited for up to 5 seconds before its folder is removed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

FtpAccount VsftpdServer::account() const
{
    // Anonymous login, which no_anon_password=YES accepts without checking a password, on the port
    // chosen at start.
    return {QStringLiteral("127.0.0.1"), QStringLiteral("anonymous"),
            QStringLiteral("nuvomart"),  m_port,
            FtpTls::WhenOffered,         QByteArray()};
}

void VsftpdServer::handOver(const QString& path) const
{
    // Hands the path to the "ftp" account's user and group; if that account is absent, nothing
    // changes.
    if (const passwd* ftp = getpwnam("ftp"))
        if (chown(QFile::encodeName(path).constData(), ftp->pw_uid, ftp->pw_gid) != 0)
            return;
}

} // namespace nuvo::test
