#include "LibZipReader.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <sys/stat.h>
#include <zip.h>

#include <memory>

namespace nuvo {

namespace {

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct MemberCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// A member is written only under one plain file name: a folder part could
// reach outside the target, and a dot-file could be a shell or desktop start-up
// file of whoever started the program in their home folder.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(u':') && !name.contains(QChar(0)) &&
           name.toUtf8().size() <= 255;
}

bool isSymlink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace

bool LibZipReader::extractAll(const QString& archivePath, const QString& targetFolder,
                              const QStringList& only)
{
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        return false;

    struct Member {
        zip_uint64_t index;
        QString name;
        qint64 size;
    };
    QList<Member> members;
    qint64 total = 0;
    bool allExtracted = true;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        if (!only.isEmpty() && !only.contains(name))
            continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (!isPlainFileName(name) || isSymlink(archive.get(), index) ||
            zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
            !(stat.valid & ZIP_STAT_COMP_SIZE)) {
            allExtracted = false;
            continue;
        }
        const qint64 size = qint64(stat.size);
        const qint64 packed = qMax<qint64>(qint64(stat.comp_size), 1);
        if (size < 0 || size > m_limits.memberBound ||
            (size > m_limits.ratioFloor && size / packed >= m_limits.ratioBound)) {
            allExtracted = false;
            continue;
        }
        members.append({index, name, size});
        total += size;
    }

    // Members may share their packed data, so the whole archive is held to the
    // ratio too; and what would leave the disk without its reserve is not begun.
    const qint64 archiveSize = qMax<qint64>(QFileInfo(archivePath).size(), 1);
    const qint64 available = QStorageInfo(targetFolder).bytesAvailable();
    if (total > m_limits.archiveBound ||
        (total > m_limits.ratioFloor && total / archiveSize >= m_limits.ratioBound) ||
        (total > 0 && available >= 0 && total > available - m_limits.diskReserve))
        return false;

    const QDir target(targetFolder);
    for (const Member& entry : std::as_const(members)) {
        std::unique_ptr<zip_file_t, MemberCloser> member(
            zip_fopen_index(archive.get(), entry.index, 0));
        if (!member) {
            allExtracted = false;
            continue;
        }
        // Written beside the target and renamed over it, so no partial member remains.
        QSaveFile out(target.filePath(entry.name));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            allExtracted = false;
            continue;
        }
        char buffer[64 * 1024];
        qint64 written = 0;
        bool ok = true;
        for (;;) {
            const zip_int64_t n = zip_fread(member.get(), buffer, sizeof buffer);
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            written += n;
            // Headers that understate a member cannot make it write more than they said.
            if (written > entry.size || out.write(buffer, n) != n) {
                ok = false;
                break;
            }
        }
        if (ok && written == entry.size && out.commit())
            continue;
        out.cancelWriting();
        allExtracted = false;
    }
    return allExtracted;
}

} // namespace nuvo
