#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;

namespace nuvo {

struct Platform;

// The camera window: asks for its permissions, takes a photo and shows it.
class CameraWindow : public QWidget {
    Q_OBJECT
public:
    explicit CameraWindow(Platform& platform, QWidget* parent = nullptr);

    // The three permissions asked for, by the platform's names.
    static QStringList permissions();
    // The rationale text for the permissions that need one.
    static QString rationale(const QStringList& permissions);

public Q_SLOTS:
    void takePhoto();

private:
    void showRationale(const QStringList& permissions, std::function<void()> proceed);
    void takePhotoWhenGranted(const QList<bool>& granted);
    void showPhoto(const QImage& image);

    Platform& m_platform;
    QLabel* m_photo = nullptr;
};

} // namespace nuvo
