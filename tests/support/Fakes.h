#pragma once

#include "Camera.h"
#include "Clock.h"
#include "Devices.h"
#include "UrlOpener.h"

#include <QStringList>

#include <deque>
#include <functional>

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
    PositionProblem problem() const override { return trouble; }
    PositionProblem trouble = PositionProblem::None;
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

// A text-message service that records what it was handed.
class RecordingSmsSender final : public SmsSender {
public:
    bool isAvailable() const override { return true; }
    void send(const QString& number, const QString& text) override { sent.append({number, text}); }
    QList<QStringList> sent;
};

// A dialer that records the numbers called.
class RecordingDialer final : public PhoneDialer {
public:
    bool isSupported() const override { return true; }
    void call(const QString& number) override { called.append(number); }
    QStringList called;
};

// Permission requests held until the test answers them, as a phone's permission
// service answers after the asking handler has returned.
class PendingPermissions final : public Permissions {
public:
    void request(const QStringList& permissions, Rationale rationale, Result result) override
    {
        asked.append(permissions);
        m_pending.push_back({permissions, std::move(rationale), std::move(result)});
    }
    // Runs the rationale step for the given permissions, then answers.
    void answer(const QList<bool>& granted, const QStringList& needRationale = {})
    {
        Pending p = std::move(m_pending.front());
        m_pending.pop_front();
        if (!needRationale.isEmpty())
            p.rationale(needRationale, [] {});
        p.result(p.permissions, granted);
    }
    bool hasPending() const { return !m_pending.empty(); }
    QList<QStringList> asked;

private:
    struct Pending {
        QStringList permissions;
        Rationale rationale;
        Result result;
    };
    std::deque<Pending> m_pending;
};

// A camera that hands over a picture drawn by the test.
class PictureCamera final : public Camera {
public:
    bool isPresent() const override { return present; }
    void takePhoto(std::function<void(const QImage&, const QString&)> done) override
    {
        done(next, next.isNull() ? QStringLiteral("no camera") : QString());
    }
    QImage next;
    bool present = true;
};

} // namespace nuvo::test
