#pragma once

#include "ZipReader.h"

#include <QtGlobal>

namespace nuvo {

// Extracts ZIP archives with libzip. A member never lands outside the target
// folder: names with "..", absolute names and symlink members are skipped, and a
// member larger than the bound (or than the free disk) is not written at all.
class LibZipReader final : public ZipReader {
public:
    explicit LibZipReader(qint64 memberBound = qint64(1) << 30)
        : m_memberBound(memberBound)
    {}
    bool extractAll(const QString& archivePath, const QString& targetFolder) override;

private:
    qint64 m_memberBound;
};

} // namespace nuvo
