/*
 * Tests that file transfer, unzipping, the camera and the position source work through shared
 * modules loaded from a folder. ModulePlatform builds a module-backed FTP factory and zip reader
 * from a folder, then a StoreServer on them. One test uses the modules the build put beside the
 * tests. The others use a folder arranged to be empty or to hold broken or swapped modules, and
 * expect each facility to report itself unavailable, with no file unpacked.
 */
#include "FtpServer.h"
#include "ModuleFacilities.h"
#include "Platform.h"
#include "QtPrinters.h"
#include "RecordingDialogs.h"
#include "Shown.h"
#include "StoreServer.h"
#include "TestFiles.h"
#include "ZipWriter.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// The program's own module folder, as the build put it beside the test programs.
QStringList moduleFiles()
{
    // Only *.so files are listed, sorted by name. The broken-module cases reuse these names.
    return QDir(moduleFolder()).entryList({u"*.so"_s}, QDir::Files, QDir::Name);
}

struct ModulePlatform {
    // ftp and zip are declared before platform, so they exist when their addresses are stored. The
    // StoreServer is made last, from the filled-in platform.
    explicit ModulePlatform(const FtpAccount& account, const QString& folder)
        : ftp(folder)
        , zip(folder)
    {
        platform.account = account;
        platform.ftp = &ftp;
        platform.zip = &zip;
        platform.dialogs = &dialogs;
        storeServer = std::make_unique<StoreServer>(platform);
    }
    ModuleFtpClientFactory ftp;
    ModuleZipReader zip;
    RecordingDialogs dialogs;
    Platform platform;
    std::unique_ptr<StoreServer> storeServer;

    // The directory archive fetched and unpacked into local, as the program does.
    TransferOutcome fetchDirectory(const QTemporaryDir& local)
    {
        // The root archive actaswq.zip is downloaded into local and its actaswq.json unpacked
        // there.
        return shown(dialogs, storeServer->downloadArchive(
                                  storeServer->binaryClient(), FolderKind::Root, {},
                                  u"actaswq.zip"_s, local.filePath(u"actaswq.zip"_s),
                                  local.filePath(u"actaswq.json"_s), local.path()));
    }
};

TEST(FacilityModules, TransferAndArchiveGoThroughTheLoadedModules)
{
    // Exactly four modules are expected. On failure, the folder searched is printed.
    ASSERT_EQ(moduleFiles().size(), 4) << moduleFolder().toStdString();
    FtpServer server;
    QTemporaryDir local;
    ModulePlatform modules(server.account(), moduleFolder());
    ASSERT_TRUE(
        writeZip(server.publicHtml() + u"/actaswq.zip"_s, {{u"actaswq.json"_s, "x1_1  16401"}}));
    EXPECT_EQ(modules.fetchDirectory(local), TransferOutcome::Transferred);
    EXPECT_TRUE(modules.dialogs.shown().isEmpty());
    EXPECT_EQ(fileBytes(local.filePath(u"actaswq.zip"_s)),
              fileBytes(server.publicHtml() + u"/actaswq.zip"_s));
    EXPECT_EQ(fileBytes(local.filePath(u"actaswq.json"_s)), "x1_1  16401");
    // A non-null loaded() shows the transfer really went through the loaded FTP module.
    EXPECT_NE(modules.ftp.loaded(), nullptr);
}

TEST(FacilityModules, PositionsOfARecordedRouteComeThroughThePositionModule)
{
    QTemporaryDir local;
    // In NMEA, 3443.8000 N is 34° 43.8′, which is 34 + 43.8/60 = 34.73. 03642.6000 E is 36 +
    // 42.6/60 = 36.71. These are the values checked below for the first position.
    ASSERT_TRUE(putFile(local.filePath(u"route.nmea"_s),
                        "$GPRMC,100000.00,A,3443.8000,N,03642.6000,E,0.5,45.0,121226,,,A*62\r\n"
                        "$GPRMC,100001.00,A,3443.8060,N,03642.6090,E,0.5,45.0,121226,,,A*6C\r\n"));
    ModuleLocationSensor location(local.filePath(u"route.nmea"_s), moduleFolder());
    QList<Position> positions;
    location.onPositionChanged([&](const Position& position) { positions.append(position); });
    location.setActive(true);
    EXPECT_EQ(location.problem(), PositionProblem::None);
    const QDeadlineTimer deadline(5000);
    // Events are processed in 50 ms slices until the first position arrives or 5 s pass.
    while (positions.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_FALSE(positions.isEmpty());
    EXPECT_NEAR(positions.first().latitude, 34.73, 1e-6);
    EXPECT_NEAR(positions.first().longitude, 36.71, 1e-6);
    location.setActive(false);
}

TEST(FacilityModules, AMissingOrBrokenModuleLeavesItsFacilityUnavailable)
{
    const QStringList names = moduleFiles();
    ASSERT_EQ(names.size(), 4);
    struct Case {
        const char* name;
        // Fills the module folder given; the real modules' names are at hand.
        std::function<void(const QString& folder)> arrange;
    };
    // The three folders are: empty; the real names holding bytes that are not a library; and real
    // libraries under each other's names.
    const Case cases[] = {
        {"no modules", [](const QString&) {}},
        {"not libraries",
         [&](const QString& folder) {
             for (const QString& name : names)
                 ASSERT_TRUE(putFile(folder + u"/"_s + name, "\x7f"
                                                             "ELF but nothing more"));
         }},
        {"each another module's file, without the entry asked for",
         [&](const QString& folder) {
             // The copy rotates by one: with four names, name 0 gets module 1's file, and name 3
             // gets module 0's.
             for (qsizetype i = 0; i < names.size(); ++i)
                 ASSERT_TRUE(QFile::copy(moduleFolder() + u"/"_s + names[(i + 1) % names.size()],
                                         folder + u"/"_s + names[i]));
         }},
    };
    FtpServer server;
    ASSERT_TRUE(
        writeZip(server.publicHtml() + u"/actaswq.zip"_s, {{u"actaswq.json"_s, "x1_1  16401"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        QTemporaryDir local;
        c.arrange(folder.path());
        ModulePlatform modules(server.account(), folder.path());
        // With no working FTP module, the fetch fails as NotConnected and nothing is unpacked.
        EXPECT_EQ(modules.fetchDirectory(local), TransferOutcome::NotConnected);
        EXPECT_EQ(modules.dialogs.messages(), QStringList{u"not connected."_s});
        EXPECT_FALSE(QFileInfo::exists(local.filePath(u"actaswq.json"_s)));

        ASSERT_TRUE(
            QFile::copy(server.publicHtml() + u"/actaswq.zip"_s, local.filePath(u"a.zip"_s)));
        EXPECT_FALSE(modules.zip.extractAll(local.filePath(u"a.zip"_s), local.path(), {}));
        EXPECT_FALSE(QFileInfo::exists(local.filePath(u"actaswq.json"_s)));

        ModuleCamera camera(folder.path());
        EXPECT_FALSE(camera.isPresent());
        QString error;
        bool called = false;
        // The callback is checked right after takePhoto returns, so it must be called before the
        // call returns, with a null image and an error text.
        camera.takePhoto([&](const QImage& photo, const QString& text) {
            called = true;
            EXPECT_TRUE(photo.isNull());
            error = text;
        });
        EXPECT_TRUE(called);
        EXPECT_TRUE(error.startsWith(u"The camera is unavailable: "_s)) << error.toStdString();

        // An empty route path and an unusable module folder give no source at all.
        ModuleLocationSensor location(QString(), folder.path());
        location.onPositionChanged(
            [](const Position&) { ADD_FAILURE() << "no source, no position"; });
        location.setActive(true);
        // setActive(true) still reports the sensor as active, and the lack of a source shows in
        // problem() instead.
        EXPECT_TRUE(location.isActive());
        EXPECT_EQ(location.problem(), PositionProblem::NoSource);
        location.setActive(false);
        EXPECT_FALSE(location.isActive());
    }
}

} // namespace
} // namespace nuvo::test
