#include "StoreExchange.h"

#include "AppState.h"
#include "Catalogue.h"
#include "Clock.h"
#include "Dialogs.h"
#include "Platform.h"
#include "Profile.h"
#include "SafeName.h"
#include "Texts.h"

#include <QDir>
#include <QFileInfo>

namespace nuvo {

StoreExchange::StoreExchange(Platform& platform, AppState& state, StoreServer& server)
    : m_platform(platform)
    , m_state(state)
    , m_server(server)
{}

const CurrentStore& StoreExchange::store() const
{
    return m_pinned ? *m_pinned : m_state.store;
}

QString StoreExchange::localStoreFolder() const
{
    requirePlainName(store().tfolder);
    return m_state.currentDir() + store().tfolder + m_state.splsh();
}

void StoreExchange::checkLocalStoreFolder()
{
    const QString folder = localStoreFolder();
    if (!QFileInfo(folder).isDir() && !QDir(m_state.currentDir()).mkdir(m_state.store.tfolder))
        m_platform.dialogs->showMessage(m_state.store.tfolder);
}

std::optional<QStringList> StoreExchange::directoryLines(LineBuffer& workBuffer) const
{
    const QString path = m_state.currentDir() + kDirectoryFile;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    workBuffer.load(path, fileLimits::directory);
    return workBuffer.lines();
}

std::optional<DecodedText> StoreExchange::directoryText() const
{
    const QString path = m_state.currentDir() + kDirectoryFile;
    if (!QFileInfo::exists(path))
        return std::nullopt;
    return readText(path, fileLimits::directory);
}

void StoreExchange::doimportacnts()
{
    const QString dir = m_state.currentDir();
    m_server.downloadArchive(m_server.IdFTP1(), FolderKind::Root, remoteStoreOf(m_state.store),
                             kDirectoryArchive, dir + kDirectoryArchive, dir + kDirectoryFile, dir,
                             {kDirectoryFile}, texts::loadingDirectory);
}

void StoreExchange::dodownload()
{
    const QString& name = m_state.store.kmlFile;
    requirePlainName(name);
    m_server.download(m_server.IdFTP1(), FolderKind::Parent, remoteStoreOf(m_state.store), name,
                      m_state.currentDir() + name, true, texts::loadingStorePicture);
}

std::optional<bool> StoreExchange::statusCheck()
{
    checkLocalStoreFolder();
    const QString folder = localStoreFolder();
    m_server.download(m_server.IdFTP2(), FolderKind::Store, remoteStoreOf(m_state.store),
                      kStatusFile, folder + kStatusFile, false, texts::checkingForUpdate);
    if (!QFileInfo::exists(folder + kStatusFile))
        return std::nullopt;
    return storeIsUpToDate(folder + kStatusFile, folder + kLastUpdateFile);
}

std::optional<qsizetype> StoreExchange::catalogueUpdate(LineBuffer& workBuffer)
{
    const QString number = m_state.store.ltswqn;
    requirePlainName(number);
    const QString folder = localStoreFolder();

    checkLocalStoreFolder();
    const QString branches = number + QStringLiteral("br.jsn");
    m_server.download(m_server.IdFTP2(), FolderKind::Store, remoteStoreOf(m_state.store), branches,
                      folder + branches, false, texts::loadingProducts);

    checkLocalStoreFolder();
    const QString archive = number + QStringLiteral(".zip");
    const QString catalogue = number + QStringLiteral(".jsn");
    m_server.downloadArchive(m_server.IdFTP1(), FolderKind::Store, remoteStoreOf(m_state.store),
                             archive, folder + archive, folder + catalogue, folder, {},
                             texts::loadingProducts);
    if (!QFileInfo::exists(folder + catalogue))
        return std::nullopt;

    workBuffer.load(folder + catalogue, fileLimits::catalogue);
    const qsizetype lineCount = workBuffer.count();
    const std::optional<CompanyRecord> company = scanCatalogue(workBuffer.lines());
    workBuffer.clear();
    if (company) {
        workBuffer.setLines({company->number, company->name, company->group, company->note});
        workBuffer.save(folder + kCompanyLoginFile);
    } else {
        workBuffer.setLines(lastUpdateLines(m_platform.clock->now().date()));
        workBuffer.save(folder + kLastUpdateFile);
    }
    return lineCount;
}

void StoreExchange::doimportkshf(const QString& code)
{
    // The code is typed by the user: it must name a file in the working directory.
    if (!code.isEmpty())
        requirePlainName(code);
    const QString name = code + QStringLiteral(".html");
    m_server.download(m_server.IdFTP2(), FolderKind::Store, remoteStoreOf(m_state.store), name,
                      m_state.currentDir() + name, false, texts::loadingStatement);
}

namespace {
const QString kLedger = QStringLiteral("gnledger.xml");
}

void StoreExchange::refreshPicture(const QString& name)
{
    requirePlainName(name);
    m_server.download(m_server.IdFTP1(), FolderKind::Store, remoteStoreOf(store()), name,
                      localStoreFolder() + name, true, texts::loadingPicture);
}

void StoreExchange::dodownloadsld()
{
    QStringList names;
    for (int n = 1; n <= kSlides; ++n)
        names << slideName(n);
    m_server.downloadListed(m_server.IdFTP1(), FolderKind::Store, remoteStoreOf(store()), names,
                            localStoreFolder(), texts::loadingSlides);
}

void StoreExchange::openftp()
{
    // The local ledger is replaced only by a whole one from the server.
    m_server.downloadWhole(m_server.IdFTP2(), FolderKind::Store, remoteStoreOf(m_state.store),
                           kLedger, m_state.currentDir() + kLedger, texts::loadingLedger);
}

void StoreExchange::puttoftp()
{
    if (m_server.replace(m_server.IdFTP2(), FolderKind::Store, remoteStoreOf(m_state.store),
                         m_state.currentDir() + kLedger, kLedger,
                         texts::sendingLedger) == StoreServer::UploadOutcome::NothingToSend)
        m_platform.dialogs->showMessage(texts::noLedgerToSend);
}

} // namespace nuvo
