/*
 * Builds a window with a bar holding a back button, a title and a photo button, above a label that
 * shows a design picture until a photo replaces it. Pressing the photo button asks the platform
 * for three permissions. The rationale callback shows the text built by rationale and then lets
 * the request go on. The result callback checks every grant and the camera's presence before
 * asking the camera for a photo, which reaches the label through showPhoto.
 */
#include "CameraWindow.h"

#include "Camera.h"
#include "Devices.h"
#include "Dialogs.h"
#include "Platform.h"
#include "Texts.h"
#include "Widgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvo {

CameraWindow::CameraWindow(Platform& platform, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
{
    setUpWindow(this, QStringLiteral("AccessCameraAppForm"), texts::cameraCaption);

    auto* toolBar = new QWidget(this);
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setFixedHeight(48);
    auto* bar = new QHBoxLayout(toolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* title = makeLabel(QStringLiteral("Label1"), texts::accessCamera, toolBar);
    title->setAlignment(Qt::AlignCenter);
    auto* takePhotoButton =
        makeButton(QStringLiteral("btnTakePhoto"), QString(), toolBar, QStringLiteral("camera"));
    takePhotoButton->setAccessibleName(texts::takePhotoName);
    takePhotoButton->setToolTip(texts::takePhotoName);
    takePhotoButton->setFixedSize(48, 48);
    takePhotoButton->setFlat(true);
    connect(takePhotoButton, &QPushButton::clicked, this, &CameraWindow::takePhoto);
    // "رجوع" closes the window, as the other windows' back tabs do.
    auto* back =
        makeFlatButton(QStringLiteral("btnBack"), texts::tabBack, toolBar, QStringLiteral("back"));
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
    // The photo button sits at the right end of the bar whatever the layout direction.
    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        bar->addWidget(takePhotoButton);
        bar->addWidget(title, 1);
        bar->addWidget(back);
    } else {
        bar->addWidget(back);
        bar->addWidget(title, 1);
        bar->addWidget(takePhotoButton);
    }

    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("imgCameraImage"));
    m_photo->setAccessibleName(texts::accessCamera);
    m_photo->setScaledContents(true);
    // Ignored lets the layout, not the pixmap's size, set the label's size, and scaled contents
    // then stretches the pixmap to fill it.
    m_photo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_photo->setPixmap(picture(QStringLiteral("camera-design")).pixmap(QSize(350, 519)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_photo, 1);
    // The 567-pixel height is the 48-pixel bar plus the picture's 519 pixels.
    placeCentred(this, QSize(350, 567));
}

QStringList CameraWindow::permissions()
{
    return {QStringLiteral("android.permission.CAMERA"),
            QStringLiteral("android.permission.READ_EXTERNAL_STORAGE"),
            QStringLiteral("android.permission.WRITE_EXTERNAL_STORAGE")};
}

QString CameraWindow::rationale(const QStringList& asked)
{
    QString message;
    // WRITE_EXTERNAL_STORAGE adds no text. With all three permissions asked, the message is the
    // camera rationale, a blank line, then the read rationale. Names not listed add nothing, so an
    // empty list yields an empty message.
    for (const QString& permission : asked) {
        if (permission == u"android.permission.CAMERA")
            message += texts::cameraRationale + QStringLiteral("\r\n\r\n");
        else if (permission == u"android.permission.READ_EXTERNAL_STORAGE")
            message += texts::readRationale;
    }
    return message;
}

void CameraWindow::takePhoto()
{
    m_platform.permissions->request(
        permissions(),
        [this](const QStringList& asked, std::function<void()> proceed) {
            showRationale(asked, std::move(proceed));
        },
        [this](const QStringList&, const QList<bool>& granted) { takePhotoWhenGranted(granted); });
}

void CameraWindow::showRationale(const QStringList& asked, std::function<void()> proceed)
{
    m_platform.dialogs->showMessage(rationale(asked));
    // Called after the message is handed to the dialogs, so the request carries on after the
    // rationale.
    proceed();
}

void CameraWindow::takePhotoWhenGranted(const QList<bool>& granted)
{
    // One flag is expected per entry of permissions(); a different count or any refusal ends here
    // with the refusal message.
    if (granted.size() != 3 || granted.contains(false)) {
        m_platform.dialogs->showMessage(texts::photoRefused);
        return;
    }
    if (!m_platform.camera->isPresent()) {
        m_platform.dialogs->showMessage(texts::noCamera);
        return;
    }
    m_platform.camera->takePhoto([this](const QImage& photo, const QString&) {
        // A null image means the camera gave no photo; the text passed alongside it is not used.
        if (photo.isNull()) {
            // The picture stays; the device's own wording of the fault means nothing to the user.
            m_platform.dialogs->showMessage(texts::photoFailed);
            return;
        }
        showPhoto(photo);
    });
}

void CameraWindow::showPhoto(const QImage& image)
{
    m_photo->setPixmap(QPixmap::fromImage(image));
}

} // namespace nuvo
