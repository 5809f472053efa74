#pragma once

#include <QString>

namespace nuvo {

class ZipReader {
public:
    virtual ~ZipReader() = default;
    // Extracts every member of the archive into targetFolder, replacing files of
    // the same names; false when the archive could not be opened or extracted.
    virtual bool extractAll(const QString& archivePath, const QString& targetFolder) = 0;
};

} // namespace nuvo
