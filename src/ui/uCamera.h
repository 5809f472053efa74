#pragma once

#include <QWidget>

class QLabel;

namespace nuvo {

class AppState;
struct Platform;

// The camera window: takes a photo and shows it.
class TAccessCameraAppForm : public QWidget {
    Q_OBJECT
public:
    TAccessCameraAppForm(Platform& platform, AppState& state, QWidget* parent = nullptr);

private:
    Platform& m_platform;
    AppState& m_state;
    QLabel* imgCameraImage = nullptr;
};

} // namespace nuvo
