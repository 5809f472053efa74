#pragma once

#include "Clock.h"
#include "Devices.h"
#include "UrlOpener.h"

#include <QStringList>

namespace nuvo::test {

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now = QDateTime(QDate(2026, 12, 9), QTime(10, 30)))
        : m_now(std::move(now))
    {}
    QDateTime now() const override { return m_now; }
    void set(const QDateTime& now) { m_now = now; }

private:
    QDateTime m_now;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    void open(const QString& address) override { opened.append(address); }
    QStringList opened;
};

// A position source driven by the test: positions arrive when the test says so,
// on the user-interface thread, as a real sensor delivers them.
class FakeLocationSensor final : public LocationSensor {
public:
    void setActive(bool active) override { m_active = active; }
    bool isActive() const override { return m_active; }
    void onPositionChanged(std::function<void(const Position&)> handler) override
    {
        m_handler = std::move(handler);
    }
    void report(double latitude, double longitude)
    {
        if (m_handler)
            m_handler({latitude, longitude});
    }

private:
    bool m_active = false;
    std::function<void(const Position&)> m_handler;
};

} // namespace nuvo::test
