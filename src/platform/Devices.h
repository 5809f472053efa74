#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvo {

struct Position {
    double latitude = 0;
    double longitude = 0;
};

// Why a position source gives no position.
enum class PositionProblem { None, NoSource, AccessDenied, SourceFailed };

// A position source; positions arrive on the user-interface thread.
class LocationSensor {
public:
    virtual ~LocationSensor() = default;
    // What keeps positions from coming; None while the source works (a fix may be pending).
    virtual PositionProblem problem() const = 0;
    virtual void setActive(bool active) = 0;
    virtual bool isActive() const = 0;
    virtual void onPositionChanged(std::function<void(const Position&)> handler) = 0;
};

// The platform's phone-dialer service; absent on a desktop platform.
class PhoneDialer {
public:
    virtual ~PhoneDialer() = default;
    virtual bool isSupported() const = 0;
    virtual void call(const QString& number) = 0;
};

class SmsSender {
public:
    virtual ~SmsSender() = default;
    // Whether text messages can leave this device at all.
    virtual bool isAvailable() const { return true; }
    virtual void send(const QString& number, const QString& text) = 0;
};

// Permission requests. The rationale callback may show an explanation before the
// request goes on; results arrive after the requesting handler returned.
class Permissions {
public:
    virtual ~Permissions() = default;
    using Rationale =
        std::function<void(const QStringList& permissions, std::function<void()> proceed)>;
    using Result = std::function<void(const QStringList& permissions, const QList<bool>& granted)>;
    virtual void request(const QStringList& permissions, Rationale rationale, Result result) = 0;
};

} // namespace nuvo
