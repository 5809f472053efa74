/*
 * Wraps each facility module behind the program's own interface, so callers hold an FTP factory,
 * ZIP reader, camera or location sensor even when the module file is missing. Each wrapper's
 * ModuleFacility loads its module through resolveModuleEntry on first use and keeps what the
 * module made. When loading fails, calls answer as an absent facility would: false, empty, or a
 * message. FTP clients reach the module only on connectAndLogin. The location sensor keeps its
 * handler and active flag itself and passes the handler on once the module is loaded.
 */
#include "ModuleFacilities.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>

namespace nuvo {

namespace {

QString modulePath(const QString& folder, const QString& fileName)
{
    return folder + u'/' + fileName;
}

// A client that makes the module's client on its first connection. Until then
// it holds what the transfer set on it; without the module it never connects.
class DeferredFtpClient final : public FtpClient {
public:
    // Holds a reference to the factory, so the factory must outlive every client it handed out.
    DeferredFtpClient(ModuleFtpClientFactory& factory, FtpTransferType type)
        : m_factory(factory)
        , m_type(type)
    {}

    bool connectAndLogin(const FtpAccount& account) override
    {
        // The real client is made on the first connection only. When the module cannot be loaded,
        // m_real stays null and this returns false on every try. Every other call below then
        // answers false or empty.
        if (!m_real) {
            FtpClientFactory* const loaded = m_factory.loaded();
            if (!loaded)
                return false;
            m_real = loaded->create(m_type);
            // Passes on the progress and abort callbacks set before the real client existed, so a
            // transfer set up early still reports progress and can be stopped.
            m_real->setProgress(m_progress);
            m_real->setAbort(m_abort);
        }
        return m_real->connectAndLogin(account);
    }
    QString homeFolder() const override { return m_real ? m_real->homeFolder() : QString(); }
    bool changeDirectory(const QString& path) override
    {
        return m_real && m_real->changeDirectory(path);
    }
    QString currentDirectory() const override
    {
        return m_real ? m_real->currentDirectory() : QString();
    }
    bool list(QList<FtpEntry>& entries) override
    {
        // Cleared first, so a caller sees no stale entries when there is no real client.
        entries.clear();
        return m_real && m_real->list(entries);
    }
    bool retrieve(const QString& remotePath, const QString& localPath) override
    {
        return m_real && m_real->retrieve(remotePath, localPath);
    }
    bool append(const QString& localPath, const QString& remotePath) override
    {
        return m_real && m_real->append(localPath, remotePath);
    }
    bool remove(const QString& remotePath) override { return m_real && m_real->remove(remotePath); }
    bool store(const QString& localPath, const QString& remotePath) override
    {
        return m_real && m_real->store(localPath, remotePath);
    }
    bool rename(const QString& fromPath, const QString& toPath) override
    {
        return m_real && m_real->rename(fromPath, toPath);
    }
    bool removeIfPresent(const QString& remotePath) override
    {
        return m_real && m_real->removeIfPresent(remotePath);
    }
    FtpLocalFailure localFailure() const override
    {
        return m_real ? m_real->localFailure() : FtpLocalFailure();
    }
    void close() override
    {
        if (m_real)
            m_real->close();
    }
    bool isConnected() const override { return m_real && m_real->isConnected(); }
    void setProgress(FtpProgress progress) override
    {
        // Stored as well as forwarded, so a callback set before connecting reaches the client made
        // later.
        m_progress = std::move(progress);
        if (m_real)
            m_real->setProgress(m_progress);
    }
    void setAbort(FtpAbort abort) override
    {
        m_abort = std::move(abort);
        if (m_real)
            m_real->setAbort(m_abort);
    }

private:
    ModuleFtpClientFactory& m_factory;
    FtpTransferType m_type;
    std::unique_ptr<FtpClient> m_real;
    FtpProgress m_progress;
    FtpAbort m_abort;
};

} // namespace

QString moduleFolder()
{
    return QCoreApplication::applicationDirPath() + u'/' + QStringLiteral(NUVOMART_MODULE_FOLDER);
}

QFunctionPointer resolveModuleEntry(const QString& path, const char* entry, QString& problem)
{
    // The hint keeps the library mapped even after an unload, since objects it made go on running
    // its code.
    QLibrary library(path);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    QFunctionPointer function = nullptr;
    // problem is written only on failure: either the load error, or a missing entry, which points
    // to a module built against other interfaces.
    if (!library.load())
        problem = library.errorString();
    else if (!(function = library.resolve(entry)))
        problem = QStringLiteral("it has no %1: a module of another version?")
                      .arg(QString::fromLatin1(entry));
    if (!function) {
        qWarning().noquote() << QStringLiteral("nuvomart: cannot use the module %1: %2")
                                    .arg(QDir::toNativeSeparators(path), problem);
    }
    return function;
}

ModuleFtpClientFactory::ModuleFtpClientFactory(const QString& folder)
    : m_module(modulePath(folder, QStringLiteral(NUVOMART_FTP_MODULE)), moduleEntries::ftp)
{}

std::unique_ptr<FtpClient> ModuleFtpClientFactory::create(FtpTransferType type)
{
    // Returns at once without loading anything; loading waits for the client's first
    // connectAndLogin.
    return std::make_unique<DeferredFtpClient>(*this, type);
}

FtpClientFactory* ModuleFtpClientFactory::loaded()
{
    return m_module.get<moduleEntries::MakeFtp>();
}

ModuleZipReader::ModuleZipReader(const QString& folder)
    : m_module(modulePath(folder, QStringLiteral(NUVOMART_ZIP_MODULE)), moduleEntries::zip)
{}

bool ModuleZipReader::extractAll(const QString& archivePath, const QString& targetFolder,
                                 const QStringList& only)
{
    ZipReader* const reader = m_module.get<moduleEntries::MakeZip>();
    return reader && reader->extractAll(archivePath, targetFolder, only);
}

ModuleCamera::ModuleCamera(const QString& folder)
    : m_module(modulePath(folder, QStringLiteral(NUVOMART_CAMERA_MODULE)), moduleEntries::camera)
{}

Camera* ModuleCamera::camera() const
{
    return m_module.get<moduleEntries::MakeCamera>();
}

bool ModuleCamera::isPresent() const
{
    Camera* const real = camera();
    return real && real->isPresent();
}

void ModuleCamera::takePhoto(std::function<void(const QImage& photo, const QString& error)> done)
{
    if (Camera* const real = camera())
        real->takePhoto(std::move(done));
    else
        done(QImage(), QStringLiteral("The camera is unavailable: %1").arg(m_module.problem()));
}

ModuleLocationSensor::ModuleLocationSensor(const QString& nmeaReplay, const QString& folder)
    : m_nmeaReplay(nmeaReplay)
    , m_module(modulePath(folder, QStringLiteral(NUVOMART_POSITION_MODULE)),
               moduleEntries::position)
{}

LocationSensor* ModuleLocationSensor::sensor() const
{
    // The first call loads the module and hands the stored handler to what it made. m_loaded is
    // set even when loading failed, so the handler is never handed over twice.
    LocationSensor* const real = m_module.get<moduleEntries::MakePosition>(m_nmeaReplay);
    if (real && !m_loaded)
        real->onPositionChanged(m_handler);
    m_loaded = true;
    return real;
}

PositionProblem ModuleLocationSensor::problem() const
{
    LocationSensor* const real = sensor();
    // Asking for the problem loads the module; a missing module reads as NoSource.
    return real ? real->problem() : PositionProblem::NoSource;
}

void ModuleLocationSensor::setActive(bool active)
{
    m_active = active;
    // Switching off before anything was loaded loads nothing. m_active still records the request,
    // and isActive answers from it.
    if (!active && !m_loaded)
        return;
    if (LocationSensor* const real = sensor())
        real->setActive(active);
}

bool ModuleLocationSensor::isActive() const
{
    return m_active;
}

void ModuleLocationSensor::onPositionChanged(std::function<void(const Position&)> handler)
{
    m_handler = std::move(handler);
    // Before the module is loaded the handler is only stored; sensor() passes it on when it first
    // loads.
    if (m_loaded) {
        if (LocationSensor* const real = sensor())
            real->onPositionChanged(m_handler);
    }
}

} // namespace nuvo
