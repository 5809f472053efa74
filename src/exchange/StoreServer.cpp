#include "StoreServer.h"

#include "Dialogs.h"
#include "NoteFiles.h"
#include "Platform.h"
#include "Texts.h"
#include "ZipReader.h"

#include <QDir>
#include <QFile>

namespace nuvo {

namespace {

// An upload that failed, by the step that failed.
StoreServer::UploadOutcome uploadFailure(TransferOutcome failure)
{
    switch (failure) {
    case TransferOutcome::NotConnected:
        return StoreServer::UploadOutcome::NotConnected;
    case TransferOutcome::DirectoryMissing:
        return StoreServer::UploadOutcome::DirectoryMissing;
    case TransferOutcome::FileMissing:
    case TransferOutcome::Done:
    case TransferOutcome::NotListed:
        break;
    }
    return StoreServer::UploadOutcome::FileMissing;
}

} // namespace

QString joinRemote(const QString& folder, const QString& name)
{
    QString joined = folder;
    if (!joined.endsWith(u'/'))
        joined += u'/';
    QString rest = name;
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    return joined + rest;
}

QString remoteFolder(const QString& home, FolderKind kind, const RemoteStore& store)
{
    QString path =
        joinRemote(home.isEmpty() ? QStringLiteral("/") : home, QStringLiteral("public_html/"));
    auto append = [&path](const QString& part) {
        for (const QString& segment : part.split(u'/', Qt::SkipEmptyParts))
            path += segment + u'/';
    };
    if (kind != FolderKind::Root)
        append(store.lbfrfoldrnm);
    if (kind == FolderKind::Store)
        append(store.tfolder);
    return path;
}

StoreServer::StoreServer(Platform& platform)
    : m_platform(platform)
    , m_idFtp1(platform.ftp->create(FtpTransferType::Binary))
    , m_idFtp2(platform.ftp->create(FtpTransferType::Ascii))
{}

StoreServer::~StoreServer() = default;

void StoreServer::show(TransferOutcome outcome)
{
    switch (outcome) {
    case TransferOutcome::NotConnected:
        m_platform.dialogs->showMessage(texts::notConnected);
        break;
    case TransferOutcome::DirectoryMissing:
        m_platform.dialogs->showMessage(texts::directoryNotExist);
        break;
    case TransferOutcome::FileMissing:
        m_platform.dialogs->showMessage(texts::fileNotExist);
        break;
    case TransferOutcome::Done:
    case TransferOutcome::NotListed:
        break;
    }
}

bool StoreServer::open(FtpClient& client, FolderKind kind, const RemoteStore& store,
                       const QString& name, TransferOutcome& failure)
{
    client.close();
    if (m_activity) {
        m_activity(true, 0, 0);
        client.setProgress([this](qint64 done, qint64 total) { m_activity(true, done, total); });
    }
    m_rbb.clear();
    m_rmotfil.clear();
    m_mlfname.clear();
    if (!client.connectAndLogin(m_platform.account) || client.homeFolder().isEmpty()) {
        failure = TransferOutcome::NotConnected;
        return false;
    }
    m_rbb = remoteFolder(client.homeFolder(), kind, store);
    if (!client.changeDirectory(m_rbb)) {
        failure = TransferOutcome::DirectoryMissing;
        return false;
    }
    m_rmotfil = joinRemote(client.currentDirectory(), name);
    return true;
}

bool StoreServer::listed(FtpClient& client, const QString& name, bool& ok)
{
    QList<FtpEntry> entries;
    ok = client.list(entries);
    for (const FtpEntry& entry : entries) {
        if (entry.isFile && entry.name == name)
            m_mlfname = name;
    }
    return ok && !m_mlfname.trimmed().isEmpty();
}

void StoreServer::finish(FtpClient& client)
{
    client.close();
    client.setProgress({});
    if (m_activity)
        m_activity(false, 0, 0);
}

TransferOutcome StoreServer::download(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                      const QString& name, const QString& localPath,
                                      bool listingCheck)
{
    TransferOutcome outcome = TransferOutcome::Done;
    if (open(client, kind, store, name, outcome)) {
        if (QFile::exists(localPath))
            QFile::remove(localPath);
        bool ok = true;
        if (listingCheck && !listed(client, name, ok))
            outcome = ok ? TransferOutcome::NotListed : TransferOutcome::FileMissing;
        else if (!client.retrieve(m_rmotfil, localPath))
            outcome = TransferOutcome::FileMissing;
    }
    finish(client);
    show(outcome);
    return outcome;
}

TransferOutcome StoreServer::downloadArchive(FtpClient& client, FolderKind kind,
                                             const RemoteStore& store, const QString& name,
                                             const QString& archivePath,
                                             const QString& unpackedPath,
                                             const QString& targetFolder)
{
    const TransferOutcome outcome = download(client, kind, store, name, archivePath, false);
    if (outcome == TransferOutcome::NotConnected)
        return outcome;
    if (QFile::exists(unpackedPath))
        QFile::remove(unpackedPath);
    // A corrupt or empty archive unpacks nothing, and says nothing.
    if (QFile::exists(archivePath))
        m_platform.zip->extractAll(archivePath, targetFolder);
    return outcome;
}

TransferOutcome StoreServer::downloadListed(FtpClient& client, FolderKind kind,
                                            const RemoteStore& store, const QStringList& names,
                                            const QString& localFolder)
{
    TransferOutcome outcome = TransferOutcome::Done;
    if (open(client, kind, store, QString(), outcome)) {
        const QString folder = client.currentDirectory();
        for (const QString& name : names) {
            const QString local = localFolder + name;
            if (QFile::exists(local))
                QFile::remove(local);
            QList<FtpEntry> entries;
            if (!client.list(entries))
                continue;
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
    show(outcome);
    return outcome;
}

StoreServer::UploadOutcome StoreServer::upload(FtpClient& client, FolderKind kind,
                                               const RemoteStore& store, const QString& localPath,
                                               const QString& name, bool refuseExisting)
{
    TransferOutcome failure = TransferOutcome::Done;
    UploadOutcome outcome = UploadOutcome::Sent;
    if (open(client, kind, store, name, failure)) {
        bool ok = true;
        if (refuseExisting && listed(client, name, ok))
            outcome = UploadOutcome::Exists;
        else if (!ok || !client.append(localPath, m_rmotfil))
            failure = TransferOutcome::FileMissing;
    }
    finish(client);
    show(failure);
    return failure == TransferOutcome::Done ? outcome : uploadFailure(failure);
}

StoreServer::UploadOutcome StoreServer::replace(FtpClient& client, FolderKind kind,
                                                const RemoteStore& store, const QString& localPath,
                                                const QString& name)
{
    TransferOutcome failure = TransferOutcome::Done;
    UploadOutcome outcome = UploadOutcome::Sent;
    if (open(client, kind, store, name, failure)) {
        bool ok = true;
        const bool present = listed(client, name, ok);
        if (!ok || (present && !client.remove(m_rmotfil)))
            failure = TransferOutcome::FileMissing;
        else if (!QFile::exists(localPath))
            outcome = UploadOutcome::NothingToSend;
        else if (!client.append(localPath, m_rmotfil))
            failure = TransferOutcome::FileMissing;
    }
    finish(client);
    show(failure);
    return failure == TransferOutcome::Done ? outcome : uploadFailure(failure);
}

TransferOutcome StoreServer::fetchLast(FtpClient& client, FolderKind kind, const RemoteStore& store,
                                       const QString& extension, const QString& localPath,
                                       bool deleteAfter)
{
    TransferOutcome outcome = TransferOutcome::Done;
    if (open(client, kind, store, QString(), outcome)) {
        if (QFile::exists(localPath))
            QFile::remove(localPath);
        QList<FtpEntry> entries;
        if (!client.list(entries)) {
            outcome = TransferOutcome::FileMissing;
        } else {
            for (const FtpEntry& entry : std::as_const(entries)) {
                if (entry.isFile && hasNoteExtension(entry.name, extension))
                    m_mlfname = entry.name;
            }
            const QString remote = joinRemote(client.currentDirectory(), m_mlfname);
            if (m_mlfname.isEmpty())
                outcome = TransferOutcome::NotListed;
            else if (!client.retrieve(remote, localPath) || (deleteAfter && !client.remove(remote)))
                outcome = TransferOutcome::FileMissing;
        }
    }
    finish(client);
    show(outcome);
    return outcome;
}

} // namespace nuvo
