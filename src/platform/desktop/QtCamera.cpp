/*
 * Takes one photo per call with a capture session built for that call. The camera starts and the
 * capture fires once it reports ready. The first image or error from either the capture or the
 * camera ends the session and reaches done.
 */
#include "QtCamera.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>

#include <memory>

namespace nuvo {

bool QtCamera::isPresent() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

void QtCamera::takePhoto(std::function<void(const QImage& photo, const QString& error)> done)
{
    if (QMediaDevices::videoInputs().isEmpty()) {
        done(QImage(), QStringLiteral("No camera was found on this device."));
        return;
    }
    // One capture session per photo; it removes itself once the photo or an error arrived.
    auto* session = new QMediaCaptureSession(this);
    auto* camera = new QCamera(QMediaDevices::defaultVideoInput(), session);
    auto* capture = new QImageCapture(session);
    session->setCamera(camera);
    session->setImageCapture(capture);
    // Shared by the copies of finish in every handler, so only the first image or error reaches
    // done. Later signals, such as an error after the image, are ignored.
    auto finished = std::make_shared<bool>(false);
    auto finish = [session, camera, done, finished](const QImage& image, const QString& error) {
        if (*finished)
            return;
        *finished = true;
        camera->stop();
        // The camera and capture are children of the session, so deleting it removes all three,
        // along with the connections that use it as context.
        session->deleteLater();
        done(image, error);
    };
    connect(capture, &QImageCapture::readyForCaptureChanged, session, [capture](bool ready) {
        if (ready)
            capture->capture();
    });
    connect(capture, &QImageCapture::imageCaptured, session,
            [finish](int, const QImage& image) { finish(image, QString()); });
    connect(capture, &QImageCapture::errorOccurred, session,
            [finish](int, QImageCapture::Error, const QString& text) { finish(QImage(), text); });
    connect(camera, &QCamera::errorOccurred, session,
            [finish](QCamera::Error, const QString& text) { finish(QImage(), text); });
    camera->start();
}

} // namespace nuvo
