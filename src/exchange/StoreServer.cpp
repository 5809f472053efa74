/*
 * Runs every FTP exchange with the store's server on a transfer worker and keeps local and remote
 * files whole when the user cancels. Each public transfer goes through onWorker, whose body opens
 * a client with open, sets local targets aside in m_setAside, transfers and closes with finish;
 * afterwards a committed worker drops what was set aside, while a cancelled one restores it and
 * removes any temporary upload. Downloads that must arrive whole come in under a ".part" name and
 * are renamed into place, and publish stores uploads under a unique temporary name and renames
 * them. open resets the per-transfer state that messageFor later reads.
 */
#include "StoreServer.h"

#include "NoteFiles.h"
#include "Platform.h"
#include "Texts.h"
#include "ZipReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace nuvo {

namespace {

// An upload that failed, by the step that failed.
StoreServer::UploadOutcome uploadFailure(TransferOutcome failure)
{
    // Only the four step failures map across; FileMissing and the two success outcomes all end as
    // FileMissing.
    switch (failure) {
    case TransferOutcome::NotConnected:
        return StoreServer::UploadOutcome::NotConnected;
    case TransferOutcome::DirectoryMissing:
        return StoreServer::UploadOutcome::DirectoryMissing;
    case TransferOutcome::LocalFailure:
        return StoreServer::UploadOutcome::LocalFailure;
    case TransferOutcome::ListingTooLarge:
        return StoreServer::UploadOutcome::ListingTooLarge;
    case TransferOutcome::FileMissing:
    case TransferOutcome::Transferred:
    case TransferOutcome::NotListed:
        break;
    }
    return StoreServer::UploadOutcome::FileMissing;
}

// A name no reader of a store folder looks for: no order, note, catalogue or
// picture name ends in ".part", and each upload has its own.
QString temporaryName()
{
    // QUuid's Id128 form is 32 hex digits and the first 16 are kept, so each name is "nuvomart-",
    // 16 hex digits and ".part".
    return QStringLiteral("nuvomart-") + QUuid::createUuid().toString(QUuid::Id128).left(16) +
           QStringLiteral(".part");
}

// Moves a received file into place in one step, replacing what was there.
bool replaceFile(const QString& from, const QString& to)
{
    // std::rename reports failure with a non-zero result and sets errno, which retrieveWhole turns
    // into the local-failure detail.
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

// Two clients are made once and reused for every transfer, one in binary mode and one in ASCII
// mode; callers choose which through binaryClient and textClient.
StoreServer::StoreServer(Platform& platform)
    : m_platform(platform)
    , m_binaryClient(platform.ftp->create(FtpTransferType::Binary))
    , m_textClient(platform.ftp->create(FtpTransferType::Ascii))
{}

StoreServer::~StoreServer() = default;

void StoreServer::onWorker(const QString& title, const std::function<void()>& body)
{
    // The partly-sent record is cleared before each transfer, so cleanup after a cancel only
    // touches a temporary name this transfer stored.
    m_partlySentBy = nullptr;
    m_partlySent.clear();
    m_worker.run(title, [&] {
        body();
        // commit() tells whether the transfer stands: if so the files set aside are deleted,
        // otherwise they come back in place of whatever the transfer wrote.
        if (m_worker.commit()) {
            m_setAside.drop();
            return;
        }
        m_setAside.restore();
        if (m_partlySentBy) {
            // The server may hold the bytes that arrived before the cancel.
            constexpr int kCleanupMilliseconds = 5000;
            // The cleanup gets five seconds for a fresh login with the same client; the client is
            // closed whether or not the login works.
            m_worker.allowCleanup(kCleanupMilliseconds);
            FtpClient& client = *m_partlySentBy;
            if (client.connectAndLogin(m_platform.account))
                client.removeIfPresent(m_partlySent);
            client.close();
        }
    });
}

StoreServer::TransferResult StoreServer::told(TransferOutcome outcome) const
{
    const QString message = messageFor(outcome);
    // Success outcomes have no message, so their list is empty rather than holding one empty
    // string.
    return {outcome, message.isEmpty() ? QStringList() : QStringList{message}};
}

QString StoreServer::messageFor(TransferOutcome outcome) const
{
    switch (outcome) {
    case TransferOutcome::NotConnected:
        return texts::notConnected;
    case TransferOutcome::DirectoryMissing:
        return texts::directoryNotExist;
    case TransferOutcome::FileMissing:
        return texts::fileNotExist;
    case TransferOutcome::LocalFailure:
        // m_sending, set by publish, picks a read failure for uploads and a write failure for
        // downloads; both name the local path with native separators.
        return (m_sending ? texts::localReadFailed : texts::localWriteFailed)
            .arg(QDir::toNativeSeparators(m_localFailure.path), m_localFailure.detail);
    case TransferOutcome::ListingTooLarge:
        // The limit is shown in whole mebibytes; integer division drops any remainder.
        return texts::listingTooLarge.arg(kMaxFtpListingBytes / (1024 * 1024));
    case TransferOutcome::Transferred:
    case TransferOutcome::NotListed:
        break;
    }
    return {};
}

bool StoreServer::open(FtpClient& client, FolderKind kind, const RemoteStore& store,
                       const QString& name, TransferOutcome& failure)
{
    // Closing first lets a client left open by an earlier transfer start clean; the callbacks tie
    // this transfer's progress and stop requests to the worker.
    client.close();
    client.setProgress([this](qint64 done, qint64 total) { m_worker.report(done, total); });
    client.setAbort([this] { return m_worker.shouldStop(); });
    // Cleared before connecting, so a failed connection carries no path, name or local failure
    // over from an earlier transfer.
    m_lastRemoteFolder.clear();
    m_lastRemotePath.clear();
    m_listedName.clear();
    m_localFailure = {};
    m_sending = false;
    m_reached = false;
    // An empty home folder counts as a failed login, since the remote folder is built from it.
    if (!client.connectAndLogin(m_platform.account) || client.homeFolder().isEmpty()) {
        failure = TransferOutcome::NotConnected;
        return false;
    }
    m_lastRemoteFolder = remoteFolder(client.homeFolder(), kind, store);
    if (!client.changeDirectory(m_lastRemoteFolder)) {
        failure = TransferOutcome::DirectoryMissing;
        return false;
    }
    // m_reached is set only once the remote folder was entered, and stays false on both early
    // failures.
    m_reached = true;
    // Later retrieves and renames of this transfer use this full path rather than the bare name.
    m_lastRemotePath = joinRemote(client.currentDirectory(), name);
    return true;
}

bool StoreServer::listed(FtpClient& client, const QString& name, bool& ok)
{
    QList<FtpEntry> entries;
    ok = client.list(entries);
    // The loop does not stop at a match; m_listedName, cleared by open, is set when a plain-file
    // entry has exactly this name.
    for (const FtpEntry& entry : entries) {
        if (entry.isFile && entry.name == name)
            m_listedName = name;
    }
    // ok tells a failed listing apart from a name that is not there, which callers turn into a
    // failure or into NotListed.
    return ok && !m_listedName.trimmed().isEmpty();
}

TransferOutcome StoreServer::failure(FtpClient& client, TransferOutcome remote)
{
    // A local file problem or an oversized listing reported by the client outranks the remote
    // outcome; the caller's outcome stands only when the client reports none.
    const FtpLocalFailure local = client.localFailure();
    switch (local.kind) {
    case FtpLocalFailure::Kind::File:
        m_localFailure = local;
        return TransferOutcome::LocalFailure;
    case FtpLocalFailure::Kind::ListingTooLarge:
        return TransferOutcome::ListingTooLarge;
    case FtpLocalFailure::Kind::None:
        break;
    }
    return remote;
}

bool StoreServer::retrieveWhole(FtpClient& client, const QString& remotePath,
                                const QString& localPath, TransferOutcome& outcome)
{
    // Received into a ".part" sibling so the target keeps its old contents until the whole file is
    // here; the partial file is removed on either failure.
    const QString partial = localPath + QStringLiteral(".part");
    if (!client.retrieve(remotePath, partial)) {
        outcome = failure(client, TransferOutcome::FileMissing);
        QFile::remove(partial);
        return false;
    }
    if (!replaceFile(partial, localPath)) {
        m_localFailure = {FtpLocalFailure::Kind::File, localPath,
                          QString::fromLocal8Bit(std::strerror(errno))};
        outcome = TransferOutcome::LocalFailure;
        QFile::remove(partial);
        return false;
    }
    return true;
}

TransferOutcome StoreServer::publish(FtpClient& client, const QString& localPath, bool replacing,
                                     const std::function<bool()>& beforeRename)
{
    // With m_sending set, a local failure reads as a failure to read the file being sent.
    m_sending = true;
    const QString temporary = joinRemote(client.currentDirectory(), temporaryName());
    // Recorded before storing, so a cancel during the store lets onWorker remove the partial
    // temporary file.
    m_partlySentBy = &client;
    m_partlySent = temporary;
    TransferOutcome outcome = TransferOutcome::Transferred;
    const bool stored = client.store(localPath, temporary);
    // From the commit on the rename is asked for, and the file may take its name on
    // the server although no reply says so.
    m_renameAsked = stored && m_worker.commit() && (!beforeRename || beforeRename());
    // commit() is asked only after a full store, and beforeRename only once commit() agrees; if
    // either says no the temporary file is removed below and nothing is published.
    if (!stored) {
        outcome = failure(client, TransferOutcome::FileMissing);
    } else if (!m_renameAsked) {
        // Cancelled, or not on record, with the whole file on the server: it is not published.
        outcome = TransferOutcome::FileMissing;
    } else if (client.rename(temporary, m_lastRemotePath)) {
        // From the commit on, a cancel comes too late: the server may already hold the name.
    } else if (!replacing) {
        // Without replacing, a failed rename ends the upload and the server's existing file is
        // left as it was.
        outcome = TransferOutcome::FileMissing;
    } else {
        // A server that renames over no existing name: the old file steps aside, and comes
        // back when the new one cannot take its name, so the store never loses both.
        const QString aside = joinRemote(client.currentDirectory(), temporaryName());
        // If the old file cannot step aside, the new one stays unpublished and its temporary file
        // is removed below.
        if (!client.rename(m_lastRemotePath, aside)) {
            outcome = TransferOutcome::FileMissing;
        } else if (client.rename(temporary, m_lastRemotePath)) {
            // The old file is deleted only after the new one holds the name.
            client.removeIfPresent(aside);
        } else {
            client.rename(aside, m_lastRemotePath);
            outcome = TransferOutcome::FileMissing;
        }
    }
    // Where the server still answers, a temporary file is not left behind.
    if (outcome != TransferOutcome::Transferred)
        client.removeIfPresent(temporary);
    return outcome;
}

void StoreServer::finish(FtpClient& client)
{
    client.close();
}

StoreServer::TransferResult StoreServer::download(FtpClient& client, FolderKind kind,
                                                  const RemoteStore& store, const QString& name,
                                                  const QString& localPath, bool listingCheck,
                                                  const QString& title)
{
    TransferOutcome outcome = TransferOutcome::Transferred;
    // onWorker runs the body first; only then is the outcome turned into a result with its
    // message.
    onWorker(title,
             [&] { outcome = downloadBody(client, kind, store, name, localPath, listingCheck); });
    return told(outcome);
}

TransferOutcome StoreServer::downloadBody(FtpClient& client, FolderKind kind,
                                          const RemoteStore& store, const QString& name,
                                          const QString& localPath, bool listingCheck)
{
    TransferOutcome outcome = TransferOutcome::Transferred;
    if (open(client, kind, store, name, outcome)) {
        // The local file is set aside only once the folder is reached, so a failed connection
        // never touches it; retrieve writes straight into localPath, and a cancel brings the old
        // file back.
        m_setAside.remove(localPath);
        bool ok = true;
        // With a listing check, a name the listing lacks gives NotListed and no retrieve; a failed
        // listing goes through failure().
        if (listingCheck && !listed(client, name, ok))
            outcome =
                ok ? TransferOutcome::NotListed : failure(client, TransferOutcome::FileMissing);
        else if (!client.retrieve(m_lastRemotePath, localPath))
            outcome = failure(client, TransferOutcome::FileMissing);
    }
    finish(client);
    return outcome;
}

StoreServer::TransferResult
StoreServer::downloadWhole(FtpClient& client, FolderKind kind, const RemoteStore& store,
                           const QString& name, const QString& localPath, const QString& title)
{
    TransferOutcome outcome = TransferOutcome::Transferred;
    onWorker(title, [&] {
        // Nothing is set aside here: retrieveWhole leaves the local file alone until the whole
        // remote file has arrived.
        if (open(client, kind, store, name, outcome))
            retrieveWhole(client, m_lastRemotePath, localPath, outcome);
        finish(client);
    });
    return told(outcome);
}

StoreServer::TransferResult
StoreServer::downloadArchive(FtpClient& client, FolderKind kind, const RemoteStore& store,
                             const QString& name, const QString& archivePath,
                             const QString& unpackedPath, const QString& targetFolder,
                             const QStringList& only, const QString& title)
{
    TransferOutcome outcome = TransferOutcome::Transferred;
    onWorker(title, [&] {
        // No listing check, so a missing archive ends as FileMissing from the retrieve.
        outcome = downloadBody(client, kind, store, name, archivePath, false);
        // Nothing of a cancelled download is unpacked; once unpacking starts, it finishes.
        if (outcome == TransferOutcome::NotConnected || !m_worker.commit())
            return;
        // Every outcome but NotConnected goes on once committed: the old unpacked file is removed
        // and whatever archive is on disk is unpacked.
        if (QFile::exists(unpackedPath))
            QFile::remove(unpackedPath);
        // A corrupt or empty archive unpacks nothing, and says nothing.
        if (QFile::exists(archivePath))
            m_platform.zip->extractAll(archivePath, targetFolder, only);
    });
    return told(outcome);
}

StoreServer::TransferResult StoreServer::downloadListed(FtpClient& client, FolderKind kind,
                                                        const RemoteStore& store,
                                                        const QStringList& names,
                                                        const QString& localFolder,
                                                        const QString& title)
{
    TransferOutcome outcome = TransferOutcome::Transferred;
    onWorker(title, [&] {
        // One connection and one folder serve every name, but the listing is read again for each
        // name.
        if (open(client, kind, store, QString(), outcome)) {
            const QString folder = client.currentDirectory();
            for (const QString& name : names) {
                const QString local = localFolder + name;
                // Each local file is set aside before its name is looked for, so a name the server
                // lacks, or a failed listing, leaves no local file once the transfer stands.
                m_setAside.remove(local);
                QList<FtpEntry> entries;
                if (!client.list(entries))
                    continue;
                // The outcome stays Transferred whatever happens per name; only a failure to
                // connect or to enter the folder is reported.
                for (const FtpEntry& entry : entries) {
                    if (entry.isFile && entry.name == name) {
                        // A slide cut short would show as a broken tile.
                        if (!client.retrieve(joinRemote(folder, name), local))
                            QFile::remove(local);
                        break;
                    }
                }
            }
        }
        finish(client);
    });
    return told(outcome);
}

StoreServer::UploadResult StoreServer::upload(FtpClient& client, FolderKind kind,
                                              const RemoteStore& store, const QString& localPath,
                                              const QString& name, bool refuseExisting,
                                              const QString& title,
                                              const std::function<bool()>& beforeRename)
{
    TransferOutcome failed = TransferOutcome::Transferred;
    UploadOutcome outcome = UploadOutcome::Sent;
    // Reset here because publish, which sets it, may not run at all.
    m_renameAsked = false;
    onWorker(title, [&] {
        if (open(client, kind, store, name, failed)) {
            bool ok = true;
            // A listing happens only with refuseExisting, so a failed listing can fail the upload
            // only then; a listed name stops it as Exists without storing anything.
            if (refuseExisting && listed(client, name, ok))
                outcome = UploadOutcome::Exists;
            else if (!ok)
                failed = failure(client, TransferOutcome::FileMissing);
            else
                failed = publish(client, localPath, false, beforeRename);
        }
        finish(client);
    });
    // Exists leaves failed at Transferred, so it comes back with no message.
    return {failed == TransferOutcome::Transferred ? outcome : uploadFailure(failed),
            told(failed).messages};
}

StoreServer::UploadResult StoreServer::replace(FtpClient& client, FolderKind kind,
                                               const RemoteStore& store, const QString& localPath,
                                               const QString& name, const QString& title)
{
    // Without a local file there is nothing to replace the server's file with.
    if (!QFile::exists(localPath))
        return {UploadOutcome::NothingToSend, {}};
    TransferOutcome failed = TransferOutcome::Transferred;
    m_renameAsked = false;
    onWorker(title, [&] {
        // publish is told it replaces, so a server that will not rename over an existing name gets
        // the step-aside route.
        if (open(client, kind, store, name, failed))
            failed = publish(client, localPath, true);
        finish(client);
    });
    return {failed == TransferOutcome::Transferred ? UploadOutcome::Sent : uploadFailure(failed),
            told(failed).messages};
}

StoreServer::TransferResult StoreServer::fetchLast(FtpClient& client, FolderKind kind,
                                                   const RemoteStore& store,
                                                   const QString& extension,
                                                   const QString& localPath, bool deleteAfter,
                                                   const QString& title, qint64 readLimit)
{
    TransferOutcome outcome = TransferOutcome::Transferred;
    onWorker(title, [&] {
        if (open(client, kind, store, QString(), outcome)) {
            m_setAside.remove(localPath);
            QList<FtpEntry> entries;
            if (!client.list(entries)) {
                outcome = failure(client, TransferOutcome::FileMissing);
            } else {
                // Each file entry hasNoteExtension accepts overwrites m_listedName, so the last
                // one in listing order is fetched.
                for (const FtpEntry& entry : std::as_const(entries)) {
                    if (entry.isFile && hasNoteExtension(entry.name, extension))
                        m_listedName = entry.name;
                }
                const QString remote = joinRemote(client.currentDirectory(), m_listedName);
                // The server's copy goes only once this device holds the whole note.
                if (m_listedName.isEmpty())
                    outcome = TransferOutcome::NotListed;
                // Once the server is asked to delete its copy, the note fetched must stay
                // whatever a cancel says: commit first.
                else if (retrieveWhole(client, remote, localPath, outcome) && deleteAfter &&
                         (readLimit < 0 || QFileInfo(localPath).size() <= readLimit) &&
                         m_worker.commit() && !client.remove(remote))
                    outcome = TransferOutcome::FileMissing;
            }
        }
        // The client is closed on every path, after a failed open as well.
        finish(client);
    });
    return told(outcome);
}

} // namespace nuvo
