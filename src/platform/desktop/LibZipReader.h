#pragma once

#include "ZipReader.h"

#include <QtGlobal>

namespace nuvo {

// How much one archive may unpack, so that a small archive from the server
// cannot fill the disk.
struct ZipLimits {
    // The largest member.
    qint64 memberBound = qint64(1) << 30;
    // All members of one archive together.
    qint64 archiveBound = qint64(2) << 30;
    // Free disk that must remain after the extraction.
    qint64 diskReserve = qint64(256) << 20;
    // Unpacked size over packed size, for members and archives above ratioFloor:
    // real catalogues and pictures pack far below it, bombs far above.
    qint64 ratioBound = 200;
    qint64 ratioFloor = qint64(1) << 20;
};

// Extracts ZIP archives with libzip. A member never lands outside the target
// folder: only plain file names are written (no folder part, no dot-file, no
// symlink), and a member larger than its bound is not written at all. Before
// anything is written the archive is checked as a whole: the sizes of the
// members to extract must fit the archive bound, the free disk minus the
// reserve and the ratio bound, or nothing is extracted.
class LibZipReader final : public ZipReader {
public:
    LibZipReader() = default;
    explicit LibZipReader(const ZipLimits& limits)
        : m_limits(limits)
    {}
    bool extractAll(const QString& archivePath, const QString& targetFolder,
                    const QStringList& only) override;

private:
    ZipLimits m_limits;
};

} // namespace nuvo
