/*
 * Wraps a Qt position source, made by source() on first need from an NMEA replay file or the
 * system default. Its updates and errors become the program's Position and PositionProblem values.
 * setActive starts or stops the source; problem() reports NoSource when no source could be made.
 */
#include "QtLocationSensor.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>

namespace nuvo {

QtLocationSensor::QtLocationSensor(const QString& nmeaReplay, QObject* parent)
    : QObject(parent)
    , m_nmeaReplay(nmeaReplay)
{}

QGeoPositionInfoSource* QtLocationSensor::source() const
{
    if (m_sourceMade)
        return m_source;
    // Set before trying, so a failed attempt (a file that will not open, or no default source) is
    // not retried and later calls keep returning null.
    m_sourceMade = true;
    // Needed to parent new objects from this const method, so the sensor owns the file and the
    // source.
    auto* self = const_cast<QtLocationSensor*>(this);
    if (!m_nmeaReplay.isEmpty()) {
        auto* file = new QFile(m_nmeaReplay, self);
        if (file->open(QIODevice::ReadOnly)) {
            // Simulation mode replays the log at the pace of its own timestamps.
            auto* nmea = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, self);
            nmea->setDevice(file);
            m_source = nmea;
        }
    } else {
        m_source = QGeoPositionInfoSource::createDefaultSource(self);
    }
    if (m_source) {
        connect(
            m_source, &QGeoPositionInfoSource::positionUpdated, self,
            [self](const QGeoPositionInfo& info) {
                // Fixes with invalid coordinates are dropped, as is every fix while no handler is
                // set.
                if (self->m_handler && info.coordinate().isValid())
                    self->m_handler({info.coordinate().latitude(), info.coordinate().longitude()});
            });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, self,
                [self](QGeoPositionInfoSource::Error error) {
                    switch (error) {
                    case QGeoPositionInfoSource::AccessError:
                        self->m_problem = PositionProblem::AccessDenied;
                        break;
                    case QGeoPositionInfoSource::ClosedError:
                    case QGeoPositionInfoSource::UnknownSourceError:
                        self->m_problem = PositionProblem::SourceFailed;
                        break;
                    // Other errors, such as an update timeout, leave the problem as it was.
                    default:
                        break;
                    }
                });
    }
    return m_source;
}

PositionProblem QtLocationSensor::problem() const
{
    return source() ? m_problem : PositionProblem::NoSource;
}

void QtLocationSensor::setActive(bool active)
{
    m_active = active;
    // Stopping a source never made needs no source.
    if (!active && !m_sourceMade)
        return;
    QGeoPositionInfoSource* const positions = source();
    if (!positions)
        return;
    if (active) {
        // Cleared on each start, so a problem from an earlier run does not outlive a restart.
        m_problem = PositionProblem::None;
        positions->startUpdates();
    } else
        positions->stopUpdates();
}

void QtLocationSensor::onPositionChanged(std::function<void(const Position&)> handler)
{
    m_handler = std::move(handler);
}

} // namespace nuvo
