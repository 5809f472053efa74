#pragma once

#include "Camera.h"
#include "Devices.h"
#include "FtpClient.h"
#include "ModuleEntries.h"
#include "ZipReader.h"

#include <QString>

#include <memory>
#include <mutex>
#include <utility>

namespace nuvo {

// The folder the program loads its facility modules from, found from the
// program's own folder, installed or in the build tree alike.
QString moduleFolder();

// Loads a module and resolves its entry. Null when the module is missing,
// broken or of another version; problem then says why, and the program's
// error output says it too.
QFunctionPointer resolveModuleEntry(const QString& path, const char* entry, QString& problem);

// A facility a module makes, loaded on first use and kept for the program's
// life (the module is never unloaded: what it made runs its code). Safe to
// ask for from several threads.
template <typename Facility> class ModuleFacility {
public:
    ModuleFacility(QString path, const char* entry)
        : m_path(std::move(path))
        , m_entry(entry)
    {}

    template <typename Make, typename... Args> Facility* get(const Args&... args)
    {
        std::call_once(m_once, [&] {
            if (auto make = reinterpret_cast<Make>(resolveModuleEntry(m_path, m_entry, m_problem)))
                m_made.reset(make(args...));
        });
        return m_made.get();
    }
    QString problem() const { return m_problem; }

private:
    QString m_path;
    const char* m_entry;
    std::once_flag m_once;
    std::unique_ptr<Facility> m_made;
    QString m_problem;
};

// FTP clients from the FTP module. A client is handed out at once and loads
// the module when it first connects, so a program that never transfers never
// loads it; without the module every connection fails, as an unreachable server's does.
class ModuleFtpClientFactory final : public FtpClientFactory {
public:
    explicit ModuleFtpClientFactory(const QString& folder = moduleFolder());
    std::unique_ptr<FtpClient> create(FtpTransferType type) override;
    // The module's factory; null when the module cannot be loaded.
    FtpClientFactory* loaded();

private:
    ModuleFacility<FtpClientFactory> m_module;
};

// The ZIP reader of the ZIP module; without the module no archive opens.
class ModuleZipReader final : public ZipReader {
public:
    explicit ModuleZipReader(const QString& folder = moduleFolder());
    bool extractAll(const QString& archivePath, const QString& targetFolder,
                    const QStringList& only) override;

private:
    ModuleFacility<ZipReader> m_module;
};

// The camera of the camera module; without the module there is no camera.
class ModuleCamera final : public Camera {
public:
    explicit ModuleCamera(const QString& folder = moduleFolder());
    bool isPresent() const override;
    void takePhoto(std::function<void(const QImage& photo, const QString& error)> done) override;

private:
    Camera* camera() const;
    mutable ModuleFacility<Camera> m_module;
};

// The position source of the positioning module; without the module there is
// no source. Switching off a source never switched on loads nothing.
class ModuleLocationSensor final : public LocationSensor {
public:
    explicit ModuleLocationSensor(const QString& nmeaReplay = QString(),
                                  const QString& folder = moduleFolder());
    PositionProblem problem() const override;
    void setActive(bool active) override;
    bool isActive() const override;
    void onPositionChanged(std::function<void(const Position&)> handler) override;

private:
    LocationSensor* sensor() const;

    QString m_nmeaReplay;
    mutable ModuleFacility<LocationSensor> m_module;
    mutable bool m_loaded = false;
    std::function<void(const Position&)> m_handler;
    bool m_active = false;
};

} // namespace nuvo
