#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace nuvo {

class AppState;
struct Platform;

// The position tab's controls: the sensor's switch, the last position it gave,
// and where maps open.
class SensorPanel : public QWidget {
    Q_OBJECT
public:
    SensorPanel(Platform& platform, AppState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void turnOn();
    void switchSensor(bool on);
    void showPosition();

private:
    Platform& m_platform;
    AppState& m_state;
    QCheckBox* m_sensorSwitch = nullptr;
    QLabel* m_latitude = nullptr;
    QLabel* m_longitude = nullptr;
};

} // namespace nuvo
