#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace nuvo::test {

struct ZipMember {
    QString name;
    QByteArray data;
    bool symlink = false; // data is the link target
};

// Writes a ZIP archive with libzip; returns false when it could not.
bool writeZip(const QString& path, const QList<ZipMember>& members);

} // namespace nuvo::test
