#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nuvo::test {

// A certificate authority made for one test, and a server certificate it signs.
struct CertificateAuthority {
    QString certificate;       // the authority's certificate (PEM)
    QString serverCertificate; // the server's certificate alone (PEM)
    QString serverPem;         // the server's certificate and key, for FtpServer
    bool made = false;
    // The authority's certificate as a client trusts it.
    QByteArray trusted() const;
    QByteArray serverTrusted() const;
};

// Makes the authority and its server certificate in folder; the server
// certificate names hosts (127.0.0.1 and localhost when none are given).
CertificateAuthority makeCertificateAuthority(const QString& folder, const QString& name,
                                              const QStringList& hosts = QStringList());

} // namespace nuvo::test
