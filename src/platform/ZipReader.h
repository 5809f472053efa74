#pragma once

#include <QString>
#include <QStringList>

namespace nuvo {

class ZipReader {
public:
    virtual ~ZipReader() = default;
    // Extracts the members whose names are one plain file name (no folder part,
    // not starting with ".") into targetFolder, replacing files of the same
    // names; when `only` is not empty, just the members it names. Other members
    // are passed over. Nothing at all is written when the members to extract go
    // beyond the reader's budget. False when the archive could not be opened or
    // a member was passed over or not extracted.
    virtual bool extractAll(const QString& archivePath, const QString& targetFolder,
                            const QStringList& only) = 0;
};

} // namespace nuvo
