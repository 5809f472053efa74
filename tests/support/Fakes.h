#pragma once

#include "Clock.h"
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

} // namespace nuvo::test
