#include "QtLocationSensor.h"

#include <QFile>
#include <QGeoPositionInfoSource>
#include <QNmeaPositionInfoSource>

namespace nuvo {

QtLocationSensor::QtLocationSensor(const QString& nmeaReplay, QObject* parent)
    : QObject(parent)
{
    if (!nmeaReplay.isEmpty()) {
        auto* file = new QFile(nmeaReplay, this);
        if (file->open(QIODevice::ReadOnly)) {
            auto* nmea = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, this);
            nmea->setDevice(file);
            m_source = nmea;
        }
    } else {
        m_source = QGeoPositionInfoSource::createDefaultSource(this);
    }
    if (m_source) {
        connect(m_source, &QGeoPositionInfoSource::positionUpdated, this,
                [this](const QGeoPositionInfo& info) {
                    if (m_handler && info.coordinate().isValid())
                        m_handler({info.coordinate().latitude(), info.coordinate().longitude()});
                });
        connect(m_source, &QGeoPositionInfoSource::errorOccurred, this,
                [this](QGeoPositionInfoSource::Error error) {
                    switch (error) {
                    case QGeoPositionInfoSource::AccessError:
                        m_problem = PositionProblem::AccessDenied;
                        break;
                    case QGeoPositionInfoSource::ClosedError:
                    case QGeoPositionInfoSource::UnknownSourceError:
                        m_problem = PositionProblem::SourceFailed;
                        break;
                    default:
                        break;
                    }
                });
    }
}

PositionProblem QtLocationSensor::problem() const
{
    return m_source ? m_problem : PositionProblem::NoSource;
}

void QtLocationSensor::setActive(bool active)
{
    m_active = active;
    if (!m_source)
        return;
    if (active) {
        m_problem = PositionProblem::None;
        m_source->startUpdates();
    } else
        m_source->stopUpdates();
}

void QtLocationSensor::onPositionChanged(std::function<void(const Position&)> handler)
{
    m_handler = std::move(handler);
}

} // namespace nuvo
