#pragma once

#include "FtpClient.h"
#include "Outcome.h"
#include "RemoteFolder.h"
#include "SetAsideFiles.h"
#include "Texts.h"
#include "TransferWorker.h"

#include <QString>

#include <functional>
#include <memory>

namespace nuvo {

struct Platform;

enum class TransferOutcome {
    Transferred,
    NotListed,        // the listing check found no such file; nothing was moved
    NotConnected,     // "not connected."
    DirectoryMissing, // "directory not exist."
    FileMissing,      // "file not exist at all."
    LocalFailure,     // this device could not write or read the file; the message names it
    ListingTooLarge,  // the folder's listing is over the cap; nothing was moved
};

// The two FTP clients and the one transfer procedure every download and upload
// follows: connect and log in, change to the remote folder, optionally look for
// the name in the listing, move the file, QUIT. A failure returns normally with
// the one message the user is told: one of the three server messages, or what
// failed on this device; the caller's window shows it.
//
// Every upload goes to a temporary name that no reader of a store folder looks
// for, and is renamed to its own name only once the server confirmed the whole
// file, so a cut upload never leaves a partial file under the real name.
//
// Each operation runs whole (unpacking included) on the worker thread while the
// caller waits; `title` names what moves for the progress panel. A cancelled
// operation puts every local file back as it was, removes what it sent, and
// throws TransferCancelled.
class StoreServer {
public:
    // What a transfer did, and the message the user is told of a failure (none
    // for Transferred and NotListed).
    using TransferResult = Outcome<TransferOutcome>;

    explicit StoreServer(Platform& platform);
    ~StoreServer();

    // Runs the operations; windows show its progress and cancel it.
    TransferWorker& transfers() { return m_worker; }

    FtpClient& binaryClient() { return *m_binaryClient; }
    FtpClient& textClient() { return *m_textClient; }

    // listingCheck: fetch only when the listing holds a file of exactly that name.
    TransferResult download(FtpClient& client, FolderKind kind, const RemoteStore& store,
                            const QString& name, const QString& localPath, bool listingCheck,
                            const QString& title = texts::transferring);

    // Download of an archive, then: unless the connection failed, delete the
    // previously unpacked file and extract the archive, when it exists, into
    // targetFolder: only the members named in `only`, or every plain one when it is empty.
    TransferResult downloadArchive(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                   const QString& name, const QString& archivePath,
                                   const QString& unpackedPath, const QString& targetFolder,
                                   const QStringList& only = {},
                                   const QString& title = texts::transferring);

    // On one connection: for each name, delete the local copy in localFolder and
    // fetch the file when the listing holds it. A failure of one file is passed over.
    TransferResult downloadListed(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                  const QStringList& names, const QString& localFolder,
                                  const QString& title = texts::transferring);

    // Publishes localPath as name. With refuseExisting, a file of that name
    // already in the listing ends the transfer without sending: Exists.
    enum class UploadOutcome {
        Sent,
        Exists,
        NothingToSend,
        NotConnected,
        DirectoryMissing,
        FileMissing,
        LocalFailure,
        ListingTooLarge
    };
    using UploadResult = Outcome<UploadOutcome>;
    // beforeRename, when given, runs on the transfer's thread after a whole upload and
    // before its rename is asked for, so that what must be on record if the program ends
    // then is; false keeps the upload from being renamed.
    UploadResult upload(FtpClient& client, FolderKind kind, const RemoteStore& store,
                        const QString& localPath, const QString& name, bool refuseExisting,
                        const QString& title = texts::transferring,
                        const std::function<bool()>& beforeRename = {});
    // Whether the last upload or replace asked the server to rename the sent file
    // into place: only then can the file be there although the upload failed (its
    // reply was lost).
    bool lastUploadAskedRename() const { return m_renameAsked; }

    // Publishes localPath as name so that it replaces a file of that name: the
    // whole upload is renamed over it, or, where the server will not rename over
    // a file, the old file is renamed aside first and back again if the new one
    // cannot take its name. A missing local file sends nothing and does not
    // connect: NothingToSend.
    UploadResult replace(FtpClient& client, FolderKind kind, const RemoteStore& store,
                         const QString& localPath, const QString& name,
                         const QString& title = texts::transferring);

    // Fetches a file into localPath only when it arrives whole: it is received
    // into a temporary file beside localPath, which replaces localPath at the end.
    // Any failure leaves localPath as it was.
    TransferResult downloadWhole(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                 const QString& name, const QString& localPath,
                                 const QString& title = texts::transferring);

    // Fetches the last listed plain file whose extension (after its first point)
    // is `extension` into localPath, deleting localPath first; localPath appears
    // only once the file arrived whole. With deleteAfter, the file is removed on
    // the server after it was saved, unless it is over readLimit bytes (when not
    // negative): a file too large to be read here stays where it can still be read.
    // NotListed when there is none.
    TransferResult fetchLast(FtpClient& client, FolderKind kind, const RemoteStore& store,
                             const QString& extension, const QString& localPath, bool deleteAfter,
                             const QString& title = texts::transferring, qint64 readLimit = -1);

    // Whether the last transfer logged in and reached its remote folder.
    bool reachedServer() const { return m_reached; }

    // What the user is told of an outcome of the last transfer; empty for Transferred and
    // NotListed.
    QString messageFor(TransferOutcome outcome) const;

    // Fields of the last transfer.
    const QString& lastRemoteFolder() const { return m_lastRemoteFolder; }
    const QString& lastRemotePath() const { return m_lastRemotePath; }

private:
    // Runs body on the worker; after a cancel, puts local files back and removes
    // what was partly sent.
    void onWorker(const QString& title, const std::function<void()>& body);
    TransferOutcome downloadBody(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                 const QString& name, const QString& localPath, bool listingCheck);
    bool open(FtpClient& client, FolderKind kind, const RemoteStore& store, const QString& name,
              TransferOutcome& failure);
    bool listed(FtpClient& client, const QString& name, bool& ok);
    // The outcome of a failed step: this device's failure when the client saw one.
    TransferOutcome failure(FtpClient& client, TransferOutcome remote);
    // retrieve() into a temporary file, then that file renamed to localPath.
    bool retrieveWhole(FtpClient& client, const QString& remotePath, const QString& localPath,
                       TransferOutcome& outcome);
    // STOR to a temporary name, then (with replacing, after deleting the name) RNTO.
    TransferOutcome publish(FtpClient& client, const QString& localPath, bool replacing,
                            const std::function<bool()>& beforeRename = {});
    void finish(FtpClient& client);
    // The outcome with the message the user is told of it.
    TransferResult told(TransferOutcome outcome) const;

    Platform& m_platform;
    std::unique_ptr<FtpClient> m_binaryClient;
    std::unique_ptr<FtpClient> m_textClient;
    TransferWorker m_worker;
    SetAsideFiles m_setAside;
    FtpClient* m_partlySentBy = nullptr;
    QString m_partlySent;
    QString m_lastRemoteFolder;
    QString m_lastRemotePath;
    QString m_listedName;
    FtpLocalFailure m_localFailure;
    bool m_sending = false;
    bool m_reached = false;
    bool m_renameAsked = false;
};

} // namespace nuvo
