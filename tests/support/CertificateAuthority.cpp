/*
 * Runs makecert.py under python3 to make a test certificate authority and a server certificate in
 * a given folder. It returns the paths of the authority's PEM, the server certificate and the
 * server's combined PEM. The two accessors read those files back as bytes. When the script fails,
 * the returned value has made false and empty paths, so both accessors give empty arrays.
 */
#include "CertificateAuthority.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace nuvo::test {

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QByteArray CertificateAuthority::trusted() const
{
    return readAll(certificate);
}

QByteArray CertificateAuthority::serverTrusted() const
{
    return readAll(serverCertificate);
}

CertificateAuthority makeCertificateAuthority(const QString& folder, const QString& name,
                                              const QStringList& hosts)
{
    QStringList args{QStringLiteral(NUVOMART_TEST_SUPPORT_DIR "/makecert.py"),
                     QStringLiteral("--dir"), folder, QStringLiteral("--authority"), name};
    // Each host adds its own "--host" pair, so an empty list passes no host at all and leaves the
    // choice to the script.
    for (const QString& host : hosts)
        args << QStringLiteral("--host") << host;
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"), args);
    CertificateAuthority authority;
    // Waiting is capped at 30 seconds. A timeout, a crash or a non-zero exit all count as failure.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << "no certificates made: " << process.readAllStandardError().toStdString();
        // Returned with made still false and every path empty.
        return authority;
    }
    // The file names are fixed by the script; nothing here checks that the files exist.
    authority.certificate = folder + QStringLiteral("/ca.pem");
    authority.serverCertificate = folder + QStringLiteral("/server.crt");
    authority.serverPem = folder + QStringLiteral("/server.pem");
    authority.made = true;
    return authority;
}

} // namespace nuvo::test
