// ZIP extraction of any bytes: nothing may land outside the target folder.
#include "LibZipReader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir root;
    const QString target = root.filePath(QStringLiteral("target"));
    QDir().mkpath(target);
    QFile archive(root.filePath(QStringLiteral("in.zip")));
    archive.open(QIODevice::WriteOnly);
    archive.write(reinterpret_cast<const char*>(data), qint64(size));
    archive.close();
    nuvo::LibZipReader reader(qint64(16) << 20);
    reader.extractAll(archive.fileName(), target);
    // Only the archive and the target folder may be in the root afterwards.
    const QStringList top =
        QDir(root.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    if (top != QStringList({QStringLiteral("in.zip"), QStringLiteral("target")}))
        __builtin_trap();
    QDirIterator it(target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isSymLink())
            __builtin_trap();
    }
    return 0;
}
