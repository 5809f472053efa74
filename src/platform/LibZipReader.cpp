/*
 * Extracts every member of a ZIP archive into a target folder with libzip. A member is skipped
 * when its name is unsafe, it is a symlink, its size is unknown, or it exceeds the bound or the
 * free space. Skips and failures never stop the loop; they only make the result false. Each file
 * goes through QSaveFile, so a failed member leaves no partial file behind.
 */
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

// A relative name whose every segment is a plain name, or empty on refusal.
QString safeMemberPath(const QString& name)
{
    // Refuses absolute names, any backslash, an embedded NUL and a drive prefix such as "C:x".
    if (name.isEmpty() || name.startsWith(u'/') || name.startsWith(u'\\') || name.contains(u'\\') ||
        name.contains(QChar(0)) || (name.size() > 1 && name.at(1) == u':'))
        return QString();
    // Empty segments are dropped, so "a//b/" comes back as "a/b".
    const QStringList segments = name.split(u'/', Qt::SkipEmptyParts);
    if (segments.isEmpty())
        return QString();
    for (const QString& segment : segments) {
        // "a/../b" is refused whole rather than resolved.
        if (segment == u"." || segment == u"..")
            return QString();
    }
    return segments.join(u'/');
}

bool isSymlink(zip_t* archive, zip_uint64_t index)
{
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    // Unix-made archives keep st_mode in the upper 16 bits; entries from other systems never count
    // as links.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

} // namespace

bool LibZipReader::extractAll(const QString& archivePath, const QString& targetFolder)
{
    int error = 0;
    std::unique_ptr<zip_t, ArchiveCloser> archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive)
        return false;

    const QDir target(targetFolder);
    bool allExtracted = true;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = zip_uint64_t(i);
        const char* rawName = zip_get_name(archive.get(), index, ZIP_FL_ENC_GUESS);
        const QString relative = rawName ? safeMemberPath(QString::fromUtf8(rawName)) : QString();
        if (relative.isEmpty() || isSymlink(archive.get(), index)) {
            allExtracted = false;
            continue;
        }
        const QString path = target.filePath(relative);
        // Tested on the raw name, since safeMemberPath drops the trailing slash.
        if (QByteArrayView(rawName).endsWith('/')) {
            allExtracted &= target.mkpath(relative);
            continue;
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Without a known size neither the bound nor the free-space check can apply.
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            allExtracted = false;
            continue;
        }
        const qint64 size = qint64(stat.size);
        // Read for each member, as earlier files fill the disk; -1 means unknown and skips this
        // check.
        const qint64 available = QStorageInfo(targetFolder).bytesAvailable();
        if (size < 0 || size > m_memberBound || (available >= 0 && size > available)) {
            allExtracted = false;
            continue;
        }
        // Creates missing parents from the relative path, e.g. "img/a.png" creates "img".
        if (!QFileInfo(path).dir().exists() && !target.mkpath(QFileInfo(relative).path())) {
            allExtracted = false;
            continue;
        }
        std::unique_ptr<zip_file_t, MemberCloser> member(zip_fopen_index(archive.get(), index, 0));
        if (!member) {
            allExtracted = false;
            continue;
        }
        // Written beside the target and renamed over it, so no partial member remains.
        QSaveFile out(path);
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
            // Counting before writing means data past the declared size never reaches the file.
            if (written > size || written > m_memberBound || out.write(buffer, n) != n) {
                ok = false;
                break;
            }
        }
        // Member data shorter than the declared size fails too; commit then moves the finished
        // file into place.
        if (ok && written == size && out.commit())
            continue;
        out.cancelWriting();
        allExtracted = false;
    }
    return allExtracted;
}

} // namespace nuvo
