#pragma once

#include "Devices.h"

#include <QObject>

class QGeoPositionInfoSource;

namespace nuvo {

// The location sensor on Qt Positioning: the system's default position source,
// or an NMEA log replayed in real time, as the demo and tests use. The source is
// made when it is first needed, so start-up does not load the positioning plugins.
class QtLocationSensor final : public QObject, public LocationSensor {
    Q_OBJECT
public:
    // With an empty replay path the system's default source is used, when it has one.
    explicit QtLocationSensor(const QString& nmeaReplay = QString(), QObject* parent = nullptr);

    void setActive(bool active) override;
    bool isActive() const override { return m_active; }
    void onPositionChanged(std::function<void(const Position&)> handler) override;
    PositionProblem problem() const override;

private:
    QGeoPositionInfoSource* source() const;

    QString m_nmeaReplay;
    mutable bool m_sourceMade = false;
    mutable QGeoPositionInfoSource* m_source = nullptr;
    std::function<void(const Position&)> m_handler;
    bool m_active = false;
    PositionProblem m_problem = PositionProblem::None;
};

} // namespace nuvo
