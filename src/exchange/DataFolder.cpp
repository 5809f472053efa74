/*
 * Finds or makes the program's data folder, then holds a lock file in it for this running copy.
 */
#include "DataFolder.h"

#include "FileError.h"
#include "Texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace nuvo {

QString dataFolder(const QString& requested)
{
    const QString folder =
        requested.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
                            : QDir(requested).absolutePath();
    // isDir is checked again after mkpath, and an empty standard location counts as unusable.
    if (folder.isEmpty() || (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) ||
        !QFileInfo(folder).isDir())
        throw FileError(texts::dataFolderUnusable.arg(folder));
    return QDir::cleanPath(folder);
}

std::unique_ptr<QLockFile> lockDataFolder(const QString& folder)
{
    auto lock =
        std::make_unique<QLockFile>(QDir(folder).filePath(QStringLiteral(".nuvomart.lock")));
    // Only a running copy holds it: the lock of a copy that was killed is taken over.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0))
        return lock;
    // Any other failure, such as no permission to create the lock file, gives no lock and no
    // error.
    if (lock->error() == QLockFile::LockFailedError)
        throw FileError(texts::dataFolderInUse.arg(QDir::toNativeSeparators(folder)));
    return nullptr;
}

} // namespace nuvo
