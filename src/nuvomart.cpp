#include "AppState.h"
#include "Appearance.h"
#include "BuildConfig.h"
#include "CameraWindow.h"
#include "Clock.h"
#include "DataFolder.h"
#include "DesktopDevices.h"
#include "DesktopPermissions.h"
#include "DesktopUrlOpener.h"
#include "FileError.h"
#include "FirstPaint.h"
#include "MainWindow.h"
#include "ModuleFacilities.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "QtDialogs.h"
#include "ServicesWindow.h"
#include "ShoppingWindow.h"
#include "StoreExchange.h"
#include "StoreServer.h"
#include "Texts.h"

#include <QApplication>
#include <QCommandLineParser>

#include <csignal>
#include <memory>

int main(int argc, char* argv[])
{
    // A file-size limit then fails the write with an error the program reports,
    // as a full disk does, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("nuvomart"));
    nuvo::applyAppearance(app);

    QCommandLineParser arguments;
    arguments.addHelpOption();
    const QCommandLineOption dataDir(
        QStringLiteral("data-dir"),
        QStringLiteral("Keeps the program's files in DIR instead of the per-user data folder."),
        QStringLiteral("DIR"));
    arguments.addOption(dataDir);
    arguments.process(app);

    // Transfers, archives, the camera and positions come from modules loaded on first use.
    nuvo::ModuleFtpClientFactory ftp;
    nuvo::ModuleZipReader zip;
    nuvo::QtDialogs dialogs;
    nuvo::DesktopPermissions permissions;
    nuvo::ModuleCamera camera;
    // A recorded route replaces the system's position source where one is given (the demo).
    nuvo::ModuleLocationSensor location(qEnvironmentVariable("NUVOMART_POSITION_REPLAY"));
    nuvo::DesktopUrlOpener urlOpener([&dialogs](const QString& address) {
        dialogs.showMessage(nuvo::texts::cannotOpenAddress.arg(address));
    });
    // Calls and text messages go to a phone-link program where the desktop has one.
    nuvo::TelLinkDialer dialer(urlOpener);
    nuvo::SmsLinkSender sms(urlOpener);
    nuvo::SystemClock clock;
    nuvo::Platform platform;
    platform.account = nuvo::builtInAccount();
    platform.ftp = &ftp;
    platform.zip = &zip;
    platform.dialogs = &dialogs;
    platform.urlOpener = &urlOpener;
    platform.dialer = &dialer;
    platform.sms = &sms;
    platform.location = &location;
    platform.permissions = &permissions;
    platform.camera = &camera;
    platform.clock = &clock;

    // Never the current directory: an archive from the server is unpacked here.
    QString folder;
    std::unique_ptr<QLockFile> folderLock;
    try {
        folder = nuvo::dataFolder(arguments.value(dataDir));
        folderLock = nuvo::lockDataFolder(folder);
    } catch (const nuvo::FileError& e) {
        dialogs.showError(e.message());
        return 1;
    }
    nuvo::AppState state(folder);
    nuvo::StoreServer server(platform);
    nuvo::OrderOutbox outbox(platform, state, server);

    // The main window comes first: the others read what it sets up, and each is built
    // on its first use, so start-up pays for the main window only.
    nuvo::MainWindow mainWindow(platform, state, server, outbox);
    nuvo::StoreExchange exchange(platform, state, server);
    std::unique_ptr<nuvo::ShoppingWindow> shoppingWindow;
    std::unique_ptr<nuvo::ServicesWindow> servicesWindow;
    std::unique_ptr<nuvo::CameraWindow> cameraWindow;
    mainWindow.setNavigation(
        {[&](bool slides) {
             if (!shoppingWindow)
                 shoppingWindow =
                     std::make_unique<nuvo::ShoppingWindow>(platform, state, server, outbox);
             shoppingWindow->openForCurrentStore(slides);
         },
         [&] {
             if (!servicesWindow)
                 servicesWindow = std::make_unique<nuvo::ServicesWindow>(platform, state, exchange);
             servicesWindow->show();
         },
         [&] {
             if (!cameraWindow)
                 cameraWindow = std::make_unique<nuvo::CameraWindow>(platform);
             cameraWindow->show();
         }});

    nuvo::quitAfterFirstPaintWhenAsked(&mainWindow);
    mainWindow.show();
    // Orders kept from an earlier run go as soon as the window is up.
    outbox.start();
    return app.exec();
}
