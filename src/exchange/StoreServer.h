#pragma once

#include "CurrentStore.h"
#include "FtpClient.h"

#include <QString>

#include <functional>
#include <memory>

namespace nuvo {

struct Platform;

// Where below "public_html/" a transfer's remote folder lies.
enum class FolderKind { Root, Parent, Store };

// The store's two folder names as the directory gives them; both may be empty.
struct RemoteStore {
    QString lbfrfoldrnm;
    QString tfolder;
};

// The current store's folder names as transfers use them.
inline RemoteStore remoteStoreOf(const CurrentStore& store)
{
    return {store.lbfrfoldrnm, store.tfolder};
}

enum class TransferOutcome {
    Done,
    NotListed,        // the listing check found no such file; nothing was moved
    NotConnected,     // "not connected."
    DirectoryMissing, // "directory not exist."
    FileMissing,      // "file not exist at all."
};

// The remote folder of a transfer: home + "public_html/" + parent part (+ store
// folder), joined so that no empty or doubled segment appears.
QString remoteFolder(const QString& home, FolderKind kind, const RemoteStore& store);
// folder + "/" + name without a doubled "/".
QString joinRemote(const QString& folder, const QString& name);

// The two FTP clients and the one transfer procedure every download and upload
// follows: connect and log in, change to the remote folder, optionally look for
// the name in the listing, move the file, QUIT. A failure shows one of the three
// messages and the transfer returns normally.
class StoreServer {
public:
    explicit StoreServer(Platform& platform);
    ~StoreServer();

    // Receives (true, done, total) while a transfer moves bytes, (false, 0, 0) at its end.
    using Activity = std::function<void(bool running, qint64 done, qint64 total)>;
    void setActivity(Activity activity) { m_activity = std::move(activity); }

    FtpClient& IdFTP1() { return *m_idFtp1; }
    FtpClient& IdFTP2() { return *m_idFtp2; }

    // listingCheck: fetch only when the listing holds a file of exactly that name.
    TransferOutcome download(FtpClient& client, FolderKind kind, const RemoteStore& store,
                             const QString& name, const QString& localPath, bool listingCheck);

    // Download of an archive, then: unless the connection failed, delete the
    // previously unpacked file and extract the archive, when it exists, into targetFolder.
    TransferOutcome downloadArchive(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                    const QString& name, const QString& archivePath,
                                    const QString& unpackedPath, const QString& targetFolder);

    // On one connection: for each name, delete the local copy in localFolder and
    // fetch the file when the listing holds it. A failure of one file is passed over.
    TransferOutcome downloadListed(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                   const QStringList& names, const QString& localFolder);

    // Sends localPath as name with APPE. With refuseExisting, a file of that name
    // already in the listing ends the transfer without sending: Exists.
    enum class UploadOutcome {
        Sent,
        Exists,
        NothingToSend,
        NotConnected,
        DirectoryMissing,
        FileMissing
    };
    UploadOutcome upload(FtpClient& client, FolderKind kind, const RemoteStore& store,
                         const QString& localPath, const QString& name, bool refuseExisting);

    // Sends localPath as name so that it replaces a file of that name: a listed
    // file of the name is deleted first, then the file is sent with APPE. A
    // missing local file sends nothing: NothingToSend.
    UploadOutcome replace(FtpClient& client, FolderKind kind, const RemoteStore& store,
                          const QString& localPath, const QString& name);

    // Fetches the last listed plain file whose extension (after its first point)
    // is `extension` into localPath, deleting localPath first; with deleteAfter,
    // removes it on the server afterwards. NotListed when there is none.
    TransferOutcome fetchLast(FtpClient& client, FolderKind kind, const RemoteStore& store,
                              const QString& extension, const QString& localPath, bool deleteAfter);

    // Fields of the last transfer.
    const QString& rbb() const { return m_rbb; }
    const QString& rmotfil() const { return m_rmotfil; }
    const QString& mlfname() const { return m_mlfname; }

private:
    bool open(FtpClient& client, FolderKind kind, const RemoteStore& store, const QString& name,
              TransferOutcome& failure);
    bool listed(FtpClient& client, const QString& name, bool& ok);
    void finish(FtpClient& client);
    void show(TransferOutcome outcome);

    Platform& m_platform;
    std::unique_ptr<FtpClient> m_idFtp1;
    std::unique_ptr<FtpClient> m_idFtp2;
    Activity m_activity;
    QString m_rbb;
    QString m_rmotfil;
    QString m_mlfname;
};

} // namespace nuvo
