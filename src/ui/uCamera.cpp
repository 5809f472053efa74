/*
 * Builds the camera window: a 48-pixel bar with a centred caption and a flat square photo button,
 * above an image label that fills the rest with a scaled picture. The 350 by 567 client size is
 * the bar's 48 plus the picture's 519, with no margins or spacing between them.
 */
#include "uCamera.h"

#include "Texts.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvo {

TAccessCameraAppForm::TAccessCameraAppForm(Platform& platform, AppState& state, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
{
    setObjectName(QStringLiteral("AccessCameraAppForm"));
    setWindowTitle(texts::cameraCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint);

    auto* toolBar1 = new QWidget(this);
    toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1->setFixedHeight(48);
    auto* bar = new QHBoxLayout(toolBar1);
    bar->setContentsMargins(0, 0, 0, 0);
    auto* label1 = makeLabel(QStringLiteral("Label1"), texts::accessCamera, toolBar1);
    label1->setAlignment(Qt::AlignCenter);
    auto* btnTakePhoto =
        makeButton(QStringLiteral("btnTakePhoto"), QString(), toolBar1, QStringLiteral("camera"));
    btnTakePhoto->setAccessibleName(texts::takePhoto);
    btnTakePhoto->setToolTip(texts::takePhoto);
    btnTakePhoto->setFixedSize(48, 48);
    btnTakePhoto->setFlat(true);
    // The button sits at the right end of the bar whatever the layout direction.
    if (layoutDirection() == Qt::RightToLeft) {
        bar->addWidget(btnTakePhoto);
        bar->addWidget(label1, 1);
    } else {
        // A stretch of 1 gives the label all the spare width, so the button keeps its fixed 48 by
        // 48.
        bar->addWidget(label1, 1);
        bar->addWidget(btnTakePhoto);
    }

    imgCameraImage = new QLabel(this);
    imgCameraImage->setObjectName(QStringLiteral("imgCameraImage"));
    imgCameraImage->setAccessibleName(texts::accessCamera);
    // Scaled contents stretch the pixmap to the label's size, whatever its aspect ratio.
    imgCameraImage->setScaledContents(true);
    // At the starting size the label is 350 by 519, so the pixmap is drawn unscaled.
    imgCameraImage->setPixmap(picture(QStringLiteral("camera-design")).pixmap(QSize(350, 519)));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar1);
    layout->addWidget(imgCameraImage, 1);
    placeCentred(this, QSize(350, 567));
}

} // namespace nuvo
