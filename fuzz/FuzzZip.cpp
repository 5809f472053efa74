// ZIP extraction: archives built here from the input (hostile names, symlink
// members, duplicate names, truncated data) or taken as raw bytes. Nothing may
// land outside the target folder, and no symlink may be made.
#include "LibZipReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

// Input: records of [flags][name length][name][data length][data]; flags bit 0
// makes the member a symlink, bit 1 cuts the finished archive short.
bool buildArchive(const uint8_t* data, size_t size, const QString& path)
{
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    bool truncate = false;
    size_t pos = 0;
    while (pos + 3 <= size) {
        const uint8_t flags = data[pos];
        const size_t nameLength = data[pos + 1];
        pos += 2;
        if (pos + nameLength + 1 > size)
            break;
        const QByteArray name(reinterpret_cast<const char*>(data + pos), qsizetype(nameLength));
        pos += nameLength;
        const size_t dataLength = qMin<size_t>(data[pos], size - pos - 1);
        pos += 1;
        // libzip takes over a buffer it is given, but an empty member needs none.
        void* copy = dataLength ? malloc(dataLength) : nullptr;
        if (copy)
            memcpy(copy, data + pos, dataLength);
        pos += dataLength;
        zip_source_t* source = zip_source_buffer(archive, copy, dataLength, copy ? 1 : 0);
        const zip_int64_t index =
            source && !name.isEmpty()
                ? zip_file_add(archive, name.constData(), source, ZIP_FL_ENC_UTF_8)
                : -1;
        if (index < 0) {
            if (source)
                zip_source_free(source);
            continue;
        }
        if (flags & 1)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
        truncate = truncate || (flags & 2);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return false;
    }
    if (truncate) {
        QFile file(path);
        file.resize(file.size() / 2);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    const QString path = root.filePath(QStringLiteral("in.zip"));
    if (data[0] & 1) {
        // libzip writes no file at all for an archive without members.
        if (!buildArchive(data + 1, size - 1, path) || !QFile::exists(path))
            return 0;
    } else {
        QFile archive(path);
        archive.open(QIODevice::WriteOnly);
        archive.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    }
    nuvo::ZipLimits limits;
    limits.memberBound = qint64(16) << 20;
    limits.archiveBound = qint64(64) << 20;
    nuvo::LibZipReader reader(limits);
    reader.extractAll(path, target, {});
    // Only the archive and the target folder may be in the root afterwards.
    const QStringList top =
        QDir(root.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (top != QStringList({QStringLiteral("in.zip"), QStringLiteral("target")})) {
        fprintf(stderr, "root holds: %s\n", qPrintable(top.join(QStringLiteral(" | "))));
        __builtin_trap();
    }
    QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            __builtin_trap();
    }
    return 0;
}
