/*
 * Runs a packaged proftpd or pure-ftpd from an unpacked folder. A virtual user "tester" is set up
 * whose files belong to uid and gid 65534. The constructor checks that the binary is present and
 * that the process runs as root, opens up the root folder, and gives home and public_html to that
 * user. It then picks a free port and calls start(). start() hashes the password with openssl,
 * writes that server's user files and configuration, launches it and polls the port until it
 * accepts connections. Any failure ends in a reason in m_whyNot, a killed process and port 0.
 */
#include "PackagedFtpServer.h"

#include "FtpServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QThread>

#include <unistd.h>

namespace nuvo::test {

namespace {

// The served user: "nobody", whom both servers accept as a virtual user's owner.
constexpr uid_t kUid = 65534;
constexpr gid_t kGid = 65534;

const QString kUser = QStringLiteral("tester");

// The password includes the process id, so it differs from one test run to the next.
QString password()
{
    return QStringLiteral("pw-") + QString::number(getpid());
}

// Truncates or creates the file. A failed open or a failed write gives false.
bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

QString run(const QString& program, const QStringList& args, const QByteArray& input,
            const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    // A timeout or a non-zero exit gives a message naming the program, followed by its stderr.
    // Success gives an empty string.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return QFileInfo(program).fileName() + QStringLiteral(" failed: ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}

} // namespace

PackagedFtpServer::PackagedFtpServer(Kind kind)
{
    const QString servers = QStringLiteral(NUVOMART_FTP_SERVERS_DIR);
    const QString name =
        kind == Kind::Proftpd ? QStringLiteral("proftpd") : QStringLiteral("pure-ftpd");
    // Without the binary the server is simply unavailable, with a reason, and nothing else is set
    // up.
    if (!QFile::exists(servers + QStringLiteral("/usr/sbin/") + name)) {
        m_whyNot = name + QStringLiteral(" is not unpacked (tools/unpack-ftp-servers; CI does it)");
        return;
    }
    if (geteuid() != 0) {
        m_whyNot = name + QStringLiteral(" needs root to serve a folder as its user");
        return;
    }
    // Read and execute for group and others (0755), so the unprivileged server user can enter the
    // temporary root.
    QFile::setPermissions(m_root.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                             QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                             QFileDevice::ExeGroup);
    QDir().mkpath(publicHtml());
    // Ownership goes to the served user, so uploads can be written there.
    handOver(m_root.path() + QStringLiteral("/home"));
    handOver(publicHtml());
    // The port is taken from a probe before the server starts. A server that later fails to bind
    // it shows up in the polling in start().
    m_port = closedPort();
    m_whyNot = start(kind, servers);
    if (!m_whyNot.isEmpty()) {
        m_whyNot = name + QStringLiteral(": ") + m_whyNot;
        m_process.kill();
        m_process.waitForFinished(5000);
        m_port = 0;
    }
}

QString PackagedFtpServer::start(Kind kind, const QString& servers)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Points the dynamic loader at the unpacked libraries so the packaged binaries find them.
    env.insert(QStringLiteral("LD_LIBRARY_PATH"),
               servers + QStringLiteral("/usr/lib/x86_64-linux-gnu"));
    const QString root = m_root.path();
    const QString home = root + QStringLiteral("/home");
    // Each server gets a block of 100 passive ports in 20000–39999. For port 40123: 40123 % 200 =
    // 123, so 20000 + 12300 gives ports 32300 to 32399.
    const int pasv = 20000 + (m_port % 200) * 100;
    // Both servers check crypt(3) hashes, which Qt does not make: openssl does. (pure-pw's
    // own hash takes about a second to check, at every login.)
    QProcess openssl;
    // "passwd -6" makes a SHA-512 crypt hash, which both servers can check.
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("passwd"), QStringLiteral("-6"), password()});
    if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0)
        return QStringLiteral("openssl could not hash the test password");
    const QString hash = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
    QString binary;
    QStringList args;
    if (kind == Kind::Proftpd) {
        // The passwd line is name:hash:uid:gid::home:/bin/false. RequireValidShell off in the
        // configuration lets /bin/false pass.
        if (!writeText(root + QStringLiteral("/passwd"),
                       QStringLiteral("%1:%2:%3:%4::%5:/bin/false\n")
                           .arg(kUser, hash)
                           .arg(kUid)
                           .arg(kGid)
                           .arg(home)) ||
            !writeText(root + QStringLiteral("/group"),
                       QStringLiteral("%1:x:%2:\n").arg(kUser).arg(kGid)))
            return QStringLiteral("could not write its user files");
        // Only the owner can read or write the files that hold the hash.
        QFile::setPermissions(root + QStringLiteral("/passwd"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QFile::setPermissions(root + QStringLiteral("/group"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString config = root + QStringLiteral("/proftpd.conf");
        // DefaultRoot ~ keeps the session inside the home. The passive range matches the block
        // computed above.
        if (!writeText(config,
                       QStringLiteral("ServerType standalone\nServerName \"nuvomart test\"\n"
                                      "Port %1\nDefaultAddress 127.0.0.1\nSocketBindTight on\n"
                                      "UseIPv6 off\nUser nobody\nGroup nogroup\n"
                                      "PidFile %2/proftpd.pid\nScoreboardFile %2/scoreboard\n"
                                      "WtmpLog off\nDelayEngine off\nUseReverseDNS off\n"
                                      "AuthOrder mod_auth_file.c\nAuthUserFile %2/passwd\n"
                                      "AuthGroupFile %2/group\nRequireValidShell off\n"
                                      "DefaultRoot ~\nAllowOverwrite on\nPassivePorts %3 %4\n"
                                      "TransferLog none\nServerLog %2/server.log\n")
                           .arg(m_port)
                           .arg(root)
                           .arg(pasv)
                           .arg(pasv + 99)))
            return QStringLiteral("could not write its configuration");
        binary = servers + QStringLiteral("/usr/sbin/proftpd");
        // -n keeps proftpd in the foreground, so QProcess tracks and can kill it.
        args = {QStringLiteral("-n"), QStringLiteral("-q"), QStringLiteral("-c"), config};
    } else {
        const QString pw = servers + QStringLiteral("/usr/bin/pure-pw");
        const QString users = root + QStringLiteral("/pureftpd.passwd");
        const QString db = root + QStringLiteral("/pureftpd.pdb");
        // The "/./" in the home marks where pure-ftpd confines the user.
        if (!writeText(users, QStringLiteral("%1:%2:%3:%4::%5/./::::::::::::\n")
                                  .arg(kUser, hash)
                                  .arg(kUid)
                                  .arg(kGid)
                                  .arg(home)))
            return QStringLiteral("could not write its user file");
        // pure-ftpd reads users from the puredb file that "pure-pw mkdb" builds out of the text
        // file.
        const QString failed =
            run(pw, {QStringLiteral("mkdb"), db, QStringLiteral("-f"), users}, {}, env);
        if (!failed.isEmpty())
            return failed;
        binary = servers + QStringLiteral("/usr/sbin/pure-ftpd");
        // -E refuses anonymous logins, -4 keeps to IPv4, -A confines every user, and -p sets the
        // passive range.
        args = {QStringLiteral("-S"), QStringLiteral("127.0.0.1,%1").arg(m_port),
                QStringLiteral("-l"), QStringLiteral("puredb:") + db,
                QStringLiteral("-E"), QStringLiteral("-4"),
                QStringLiteral("-A"),
                QStringLiteral("-H"), // no reverse lookups: each took seconds
                QStringLiteral("-p"), QStringLiteral("%1:%2").arg(pasv).arg(pasv + 99)};
    }
    m_process.setProcessEnvironment(env);
    m_process.start(binary, args);
    if (!m_process.waitForStarted(5000))
        return QStringLiteral("did not start: ") + m_process.errorString();
    // Up to 50 tries, each with up to 100 ms to connect and then a 50 ms pause, about 7.5 seconds
    // in all. The loop stops early if the server has exited.
    for (int i = 0; i < 50; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), quint16(m_port));
        if (probe.waitForConnected(100))
            return QString();
        if (m_process.state() != QProcess::Running)
            break;
        QThread::msleep(50);
    }
    // Adds whatever output the server had printed by then, to explain why it never listened.
    return QStringLiteral("did not listen: ") + QString::fromLocal8Bit(m_process.readAll());
}

PackagedFtpServer::~PackagedFtpServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

FtpAccount PackagedFtpServer::account() const
{
    return {QStringLiteral("127.0.0.1"), kUser,       password(), m_port,
            FtpTls::WhenOffered,         QByteArray()};
}

void PackagedFtpServer::handOver(const QString& path) const
{
    // A failed chown is ignored; the server is still started and its use shows the outcome.
    if (chown(QFile::encodeName(path).constData(), kUid, kGid) != 0)
        return;
}

} // namespace nuvo::test
