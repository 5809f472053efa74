/*
 * Builds remote folder paths from a home folder and the store's folder names, joining parts so
 * that no slash is doubled or left out.
 */
#include "RemoteFolder.h"

#include <QStringList>

namespace nuvo {

QString joinRemote(const QString& folder, const QString& name)
{
    QString joined = folder;
    if (!joined.endsWith(u'/'))
        joined += u'/';
    QString rest = name;
    // All leading slashes are dropped. For example, "a" and "//b" give "a/b".
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    return joined + rest;
}

QString remoteFolder(const QString& home, FolderKind kind, const RemoteStore& store)
{
    QString path =
        joinRemote(home.isEmpty() ? QStringLiteral("/") : home, QStringLiteral("public_html/"));
    auto append = [&path](const QString& part) {
        // Empty segments are skipped, so "x//y/" adds "x/y/". An empty home gives "/public_html/".
        for (const QString& segment : part.split(u'/', Qt::SkipEmptyParts))
            path += segment + u'/';
    };
    if (kind != FolderKind::Root)
        append(store.parentFolder);
    if (kind == FolderKind::Store)
        append(store.storeFolder);
    return path;
}

} // namespace nuvo
