/*
 * Carries out the store-level exchanges for the windows on top of StoreServer, which runs each FTP
 * transfer on its worker. Each method picks a folder kind, a remote store from remoteStoreOf and
 * local paths in the working directory or the store's folder, then turns the server's result into
 * a Done or an Outcome with messages for the user. The store comes from AppState unless a window
 * pinned one; some methods read the pinned store and others always the current one. Names are
 * checked with requirePlainName or isPlainName before they are joined into local paths.
 */
#include "StoreExchange.h"

#include "AppState.h"
#include "Catalogue.h"
#include "Clock.h"
#include "Platform.h"
#include "Profile.h"
#include "SafeName.h"
#include "Texts.h"

#include <QDir>
#include <QFileInfo>

namespace nuvo {

namespace {

// A transfer's outcome as an exchange's: done, or what the user is told.
Done transferred(const StoreServer::TransferResult& transfer)
{
    // NotListed counts as done: a file the server does not list gives no failure, and told()
    // attaches no message to it.
    return {transfer.result == TransferOutcome::Transferred ||
                transfer.result == TransferOutcome::NotListed,
            transfer.messages};
}

} // namespace

StoreExchange::StoreExchange(Platform& platform, AppState& state, StoreServer& server)
    : m_platform(platform)
    , m_state(state)
    , m_server(server)
{}

const CurrentStore& StoreExchange::store() const
{
    // The pinned store is read through the pointer on each call, so it must outlive the pin;
    // pinStore(nullptr) goes back to the current store.
    return m_pinned ? *m_pinned : m_state.store();
}

QString StoreExchange::localStoreFolder() const
{
    requirePlainName(store().storeFolder);
    // Example: working directory "/data/", folder "s12" and separator "/" give "/data/s12/".
    return m_state.currentDir() + store().storeFolder + m_state.separator();
}

QString StoreExchange::makeLocalStoreFolder()
{
    // An existing folder needs nothing; otherwise mkdir makes one level under the working
    // directory, and on failure the folder's name is returned as what to tell. An empty result
    // means the folder is there.
    const QString folder = localStoreFolder();
    if (!QFileInfo(folder).isDir() &&
        !QDir(m_state.currentDir()).mkdir(m_state.store().storeFolder))
        return m_state.store().storeFolder;
    return {};
}

std::optional<QString> StoreExchange::catalogueText() const
{
    const QString file = store().catalogueNumber + QStringLiteral(".jsn");
    // The file is the catalogue number plus ".jsn", checked as a plain name before it is joined
    // into the path.
    requirePlainName(file);
    const QString path = localStoreFolder() + file;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return readText(path, fileLimits::catalogue).text;
}

QList<ProductEntry> StoreExchange::branchesOf(const QString& productNumber) const
{
    const QString file = store().catalogueNumber + QStringLiteral("br.jsn");
    const QString path = localStoreFolder() + file;
    // Here a name that is not plain is treated like a missing file and gives no branches.
    if (!isPlainName(file) || !QFileInfo::exists(path))
        return {};
    return nuvo::branchesOf(readLines(path, fileLimits::branches), productNumber);
}

std::optional<DecodedText> StoreExchange::directoryText() const
{
    const QString path = m_state.currentDir() + kDirectoryFile;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return readText(path, fileLimits::directory);
}

std::optional<LinesRead> StoreExchange::indexDirectory(DirectoryIndex& index) const
{
    const QString path = m_state.currentDir() + kDirectoryFile;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return index.read(path, fileLimits::directory);
}

Done StoreExchange::fetchDirectory()
{
    const QString dir = m_state.currentDir();
    // The archive comes from the root folder and only the directory file is unpacked from it into
    // the working directory.
    return transferred(m_server.downloadArchive(m_server.binaryClient(), FolderKind::Root,
                                                remoteStoreOf(m_state.store()), kDirectoryArchive,
                                                dir + kDirectoryArchive, dir + kDirectoryFile, dir,
                                                {kDirectoryFile}, texts::loadingDirectory));
}

Done StoreExchange::fetchStorePicture()
{
    const QString& name = m_state.store().pictureFile;
    requirePlainName(name);
    // With the listing check, a picture the parent folder lacks ends as NotListed, which still
    // counts as done.
    return transferred(m_server.download(
        m_server.binaryClient(), FolderKind::Parent, remoteStoreOf(m_state.store()), name,
        m_state.currentDir() + name, true, texts::loadingStorePicture));
}

Outcome<std::optional<bool>> StoreExchange::checkStatus()
{
    // Nothing fetched can be kept without the local store folder.
    if (QString refused = makeLocalStoreFolder(); !refused.isEmpty())
        return {std::nullopt, {refused}};
    const QString folder = localStoreFolder();
    const StoreServer::TransferResult status =
        m_server.download(m_server.textClient(), FolderKind::Store, remoteStoreOf(m_state.store()),
                          kStatusFile, folder + kStatusFile, false, texts::checkingForUpdate);
    // The download's result does not decide this: whenever a status file is on disk afterwards it
    // is compared with the last-update file, and the transfer's messages go along either way.
    if (!QFileInfo::exists(folder + kStatusFile))
        return {std::nullopt, status.messages};
    return {storeIsUpToDate(folder + kStatusFile, folder + kLastUpdateFile), status.messages};
}

Outcome<std::optional<StoreExchange::CatalogueRead>> StoreExchange::updateCatalogue()
{
    // Number and folder come from the current store, never a pinned one; the folder path is built
    // before the folder is made, which only joins strings.
    const QString number = m_state.store().storeNumber;
    requirePlainName(number);
    const QString folder = localStoreFolder();

    if (QString refused = makeLocalStoreFolder(); !refused.isEmpty())
        return {std::nullopt, {refused}};
    const QString branches = number + QStringLiteral("br.jsn");
    Outcome<std::optional<CatalogueRead>> outcome;
    // The branch file is fetched first and the archive after it, with no early return, so both
    // transfers run even when the first fails.
    tellAlso(outcome, m_server.download(m_server.textClient(), FolderKind::Store,
                                        remoteStoreOf(m_state.store()), branches, folder + branches,
                                        false, texts::loadingProducts));

    const QString archive = number + QStringLiteral(".zip");
    const QString catalogue = number + QStringLiteral(".jsn");
    tellAlso(outcome,
             m_server.downloadArchive(m_server.binaryClient(), FolderKind::Store,
                                      remoteStoreOf(m_state.store()), archive, folder + archive,
                                      folder + catalogue, folder, {}, texts::loadingProducts));
    // Without an unpacked catalogue the outcome keeps a null result and only the transfers'
    // messages.
    if (!QFileInfo::exists(folder + catalogue))
        return outcome;

    const DecodedText read = readText(folder + catalogue, fileLimits::catalogue);
    const std::optional<CompanyRecord> company = scanCatalogue(read.text);
    // A catalogue holding a company record writes the login file instead, so the last-update file
    // is not rewritten for it; either file is written in the catalogue's own encoding.
    if (company)
        writeLines(folder + kCompanyLoginFile,
                   {company->number, company->name, company->group, company->note}, read.encoding);
    else
        writeLines(folder + kLastUpdateFile, lastUpdateLines(m_platform.clock->now().date()),
                   read.encoding);
    // The line count is taken from the decoded text just read, not from the file size.
    outcome.result = CatalogueRead{countLines(read.text), read.encoding};
    return outcome;
}

Done StoreExchange::fetchStatement(const QString& code)
{
    // The code is typed by the user: it must name a file in the working directory.
    if (!code.isEmpty())
        requirePlainName(code);
    // An empty code skips the check and fetches a file named ".html".
    const QString name = code + QStringLiteral(".html");
    return transferred(
        m_server.download(m_server.textClient(), FolderKind::Store, remoteStoreOf(m_state.store()),
                          name, m_state.currentDir() + name, false, texts::loadingStatement));
}

namespace {
const QString kLedger = QStringLiteral("gnledger.xml");
}

Done StoreExchange::refreshPicture(const QString& name)
{
    requirePlainName(name);
    return transferred(m_server.download(m_server.binaryClient(), FolderKind::Store,
                                         remoteStoreOf(store()), name, localStoreFolder() + name,
                                         true, texts::loadingPicture));
}

Done StoreExchange::fetchSlides()
{
    QStringList names;
    for (int n = 1; n <= kSlides; ++n)
        names << slideName(n);
    // All nine names go to downloadListed, which sets each local slide aside first, so a name the
    // server does not list leaves no local file once the transfer stands.
    return transferred(m_server.downloadListed(m_server.binaryClient(), FolderKind::Store,
                                               remoteStoreOf(store()), names, localStoreFolder(),
                                               texts::loadingSlides));
}

Done StoreExchange::fetchLedger()
{
    // The local ledger is replaced only by a whole one from the server.
    return transferred(m_server.downloadWhole(
        m_server.textClient(), FolderKind::Store, remoteStoreOf(m_state.store()), kLedger,
        m_state.currentDir() + kLedger, texts::loadingLedger));
}

Done StoreExchange::sendLedger()
{
    // replace uploads under a temporary name and renames it over the server's ledger; a missing
    // local ledger never connects and becomes the noLedgerToSend message.
    const StoreServer::UploadResult sent =
        m_server.replace(m_server.textClient(), FolderKind::Store, remoteStoreOf(m_state.store()),
                         m_state.currentDir() + kLedger, kLedger, texts::sendingLedger);
    if (sent.result == StoreServer::UploadOutcome::NothingToSend)
        return notDone(texts::noLedgerToSend);
    // Any result but Sent is reported as not done, with the messages the server gave.
    return {sent.result == StoreServer::UploadOutcome::Sent, sent.messages};
}

} // namespace nuvo
