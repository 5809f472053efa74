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

CameraWindow::CameraWindow(Platform& platform, AppState&, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
{
    setUpWindow(this, QStringLiteral("AccessCameraAppForm"), texts::cameraCaption);

    auto* toolBar1 = new QWidget(this);
    toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1->setFixedHeight(48);
    auto* bar = new QHBoxLayout(toolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* label1 = makeLabel(QStringLiteral("Label1"), texts::accessCamera, toolBar1);
    label1->setAlignment(Qt::AlignCenter);
    auto* btnTakePhoto =
        makeButton(QStringLiteral("btnTakePhoto"), QString(), toolBar1, QStringLiteral("camera"));
    btnTakePhoto->setAccessibleName(texts::takePhotoName);
    btnTakePhoto->setToolTip(texts::takePhotoName);
    btnTakePhoto->setFixedSize(48, 48);
    btnTakePhoto->setFlat(true);
    connect(btnTakePhoto, &QPushButton::clicked, this, &CameraWindow::btnTakePhotoClick);
    // "رجوع" closes the window, as the other windows' back tabs do.
    auto* back =
        makeFlatButton(QStringLiteral("btnBack"), texts::tabBack, toolBar1, QStringLiteral("back"));
    connect(back, &QPushButton::clicked, this, &QWidget::hide);
    // The photo button sits at the right end of the bar whatever the layout direction.
    if (QApplication::layoutDirection() == Qt::RightToLeft) {
        bar->addWidget(btnTakePhoto);
        bar->addWidget(label1, 1);
        bar->addWidget(back);
    } else {
        bar->addWidget(back);
        bar->addWidget(label1, 1);
        bar->addWidget(btnTakePhoto);
    }

    imgCameraImage = new QLabel(this);
    imgCameraImage->setObjectName(QStringLiteral("imgCameraImage"));
    imgCameraImage->setAccessibleName(texts::accessCamera);
    imgCameraImage->setScaledContents(true);
    imgCameraImage->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imgCameraImage->setPixmap(picture(QStringLiteral("camera-design")).pixmap(QSize(350, 519)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar1);
    layout->addWidget(imgCameraImage, 1);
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
    for (const QString& permission : asked) {
        if (permission == u"android.permission.CAMERA")
            message += texts::cameraRationale + QStringLiteral("\r\n\r\n");
        else if (permission == u"android.permission.READ_EXTERNAL_STORAGE")
            message += texts::readRationale;
    }
    return message;
}

void CameraWindow::btnTakePhotoClick()
{
    m_platform.permissions->request(
        permissions(),
        [this](const QStringList& asked, std::function<void()> proceed) {
            DisplayRationale(asked, std::move(proceed));
        },
        [this](const QStringList& asked, const QList<bool>& granted) {
            TakePicturePermissionRequestResult(asked, granted);
        });
}

void CameraWindow::DisplayRationale(const QStringList& asked, std::function<void()> proceed)
{
    m_platform.dialogs->showMessage(rationale(asked));
    proceed();
}

void CameraWindow::TakePicturePermissionRequestResult(const QStringList&,
                                                      const QList<bool>& granted)
{
    if (granted.size() != 3 || granted.contains(false)) {
        m_platform.dialogs->showMessage(texts::photoRefused);
        return;
    }
    if (!m_platform.camera->isPresent()) {
        m_platform.dialogs->showMessage(texts::noCamera);
        return;
    }
    m_platform.camera->takePhoto([this](const QImage& photo, const QString&) {
        if (photo.isNull()) {
            // The picture stays; the device's own wording of the fault means nothing to the user.
            m_platform.dialogs->showMessage(texts::photoFailed);
            return;
        }
        TakePhotoFromCameraAction1DidFinishTaking(photo);
    });
}

void CameraWindow::TakePhotoFromCameraAction1DidFinishTaking(const QImage& image)
{
    imgCameraImage->setPixmap(QPixmap::fromImage(image));
}

} // namespace nuvo
