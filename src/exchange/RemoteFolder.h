#pragma once

#include "CurrentStore.h"

#include <QString>

namespace nuvo {

// Where below "public_html/" a transfer's remote folder lies.
enum class FolderKind { Root, Parent, Store };

// The store's two folder names as the directory gives them; both may be empty.
struct RemoteStore {
    QString parentFolder;
    QString storeFolder;
};

// The current store's folder names as transfers use them.
inline RemoteStore remoteStoreOf(const CurrentStore& store)
{
    return {store.parentFolder, store.storeFolder};
}

// The remote folder of a transfer: home + "public_html/" + parent part (+ store
// folder), joined so that no empty or doubled segment appears.
QString remoteFolder(const QString& home, FolderKind kind, const RemoteStore& store);
// folder + "/" + name without a doubled "/".
QString joinRemote(const QString& folder, const QString& name);

} // namespace nuvo
