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
    if (folder.isEmpty() || (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) ||
        !QFileInfo(folder).isDir())
        throw FileError(texts::dataFolderUnusable.arg(folder));
    return QDir::cleanPath(folder);
}

} // namespace nuvo
