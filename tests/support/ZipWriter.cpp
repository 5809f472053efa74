/*
 * Builds a ZIP archive at a path from in-memory members through libzip, replacing any file already
 * there; a member flagged as a symlink gets Unix link attributes so an extractor restores it as a
 * link.
 */
#include "ZipWriter.h"

#include <QFile>

#include <sys/stat.h>
#include <zip.h>

namespace nuvo::test {

bool writeZip(const QString& path, const QList<ZipMember>& members)
{
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const ZipMember& member : members) {
        // libzip reads the buffer at zip_close, so it gets a copy it frees itself;
        // an empty member needs none.
        const size_t length = size_t(member.data.size());
        void* copy = length ? malloc(length) : nullptr;
        if (copy)
            memcpy(copy, member.data.constData(), length);
        zip_source_t* source = zip_source_buffer(archive, copy, length, copy ? 1 : 0);
        const QByteArray name = member.name.toUtf8();
        // ZIP_FL_OVERWRITE makes a duplicate name replace the earlier member rather than fail.
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source,
                                                        ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8)
                                         : -1;
        // One failed member discards the whole archive, so no partial file is left; the source is
        // freed here only because libzip did not take it.
        if (index < 0) {
            if (source)
                zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // The Unix mode sits in the upper 16 bits of the external attributes.
        if (member.symlink)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // Nothing reaches the disk until zip_close, which can still fail while writing.
    return zip_close(archive) == 0;
}

} // namespace nuvo::test
