#include "MainWindowFixture.h"

#include "CameraWindow.h"
#include "Texts.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

class CameraWindow : public MainWindowFixture {
protected:
    CameraWindow()
    {
        platform.permissions = &permissions;
        platform.camera = &camera;
        state = std::make_unique<AppState>(dir.path());
        window = std::make_unique<nuvo::CameraWindow>(platform);
    }
    QLabel* picture() const
    {
        return window->findChild<QLabel*>(QString::fromLatin1(ui::kCameraPhoto));
    }
    PendingPermissions permissions;
    PictureCamera camera;
    std::unique_ptr<nuvo::CameraWindow> window;
};

TEST_F(CameraWindow, PermissionsRationaleAndThePhoto)
{
    // Rationale lines are joined by a blank line made of two CRLFs; a permission with no rationale
    // text gives an empty string.
    EXPECT_EQ(nuvo::CameraWindow::rationale(
                  {u"android.permission.CAMERA"_s, u"android.permission.READ_EXTERNAL_STORAGE"_s}),
              u"The app needs to access the camera to take a photo\r\n\r\n"
              u"The app needs to read a photo file from your device"_s);
    EXPECT_EQ(nuvo::CameraWindow::rationale({u"android.permission.WRITE_EXTERNAL_STORAGE"_s}),
              QString());

    window->show();
    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(ui::kTakePhotoButton)),
                      Qt::LeftButton);
    ASSERT_EQ(permissions.asked.size(), 1);
    EXPECT_EQ(permissions.asked[0], nuvo::CameraWindow::permissions());
    // The cache key identifies the pixmap on the label, so an unchanged key shows that a refusal
    // left the picture alone.
    const qint64 design = picture()->pixmap().cacheKey();
    // One refusal among the three is enough for nothing to be taken.
    permissions.answer({true, true, false});
    EXPECT_EQ(
        dialogs.messages(),
        QStringList{u"Cannot take a photo because the required permissions are not all granted"_s});
    EXPECT_EQ(picture()->pixmap().cacheKey(), design);

    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    camera.next = photo;
    window->takePhoto();
    // The write permission is listed for a rationale, so its empty text is shown before the photo
    // appears.
    permissions.answer({true, true, true}, {u"android.permission.WRITE_EXTERNAL_STORAGE"_s});
    EXPECT_EQ(dialogs.messages().last(), QString()) << "the write permission's rationale is empty";
    EXPECT_EQ(picture()->pixmap().toImage().pixel(10, 10), QColor(Qt::darkGreen).rgb());
    // Hiding and showing again must not put the design picture back.
    window->hide();
    window->show();
    EXPECT_EQ(picture()->pixmap().toImage().pixel(10, 10), QColor(Qt::darkGreen).rgb());

    // Without a camera, or when the camera fails: an Arabic message, and the picture stays.
    camera.next = QImage();
    dialogs.clear();
    window->takePhoto();
    permissions.answer({true, true, true});
    camera.present = false;
    window->takePhoto();
    permissions.answer({true, true, true});
    EXPECT_EQ(dialogs.messages(), QStringList({texts::photoFailed, texts::noCamera}));
    EXPECT_EQ(picture()->pixmap().toImage().pixel(10, 10), QColor(Qt::darkGreen).rgb());

    QTest::mouseClick(window->findChild<QPushButton*>(QString::fromLatin1(ui::kCameraBackButton)),
                      Qt::LeftButton);
    EXPECT_FALSE(window->isVisible()) << "\"رجوع\" closes the window";
}

} // namespace
} // namespace nuvo::test
