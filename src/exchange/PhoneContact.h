#pragma once

#include "Outcome.h"

#include <QString>

#include <functional>

namespace nuvo {

class AppState;
struct Platform;

// Calls and text messages: the call request through the platform's dialer after
// the call permission, and the SMS hand-over. The number to call is shared state:
// the services window shows it and the store card's call writes it.
class PhoneContact {
public:
    // How a call request ended at once; the permission's answer comes later.
    enum class CallStart { Requested, NoDialer, NoNumber };
    // Shows a message that arrives after the requesting handler returned.
    using TellLater = std::function<void(const QString& message)>;

    PhoneContact(Platform& platform, AppState& state);

    // Calls the number to call as it stands.
    Outcome<CallStart> callNumber(TellLater tell);
    // The store card's call: the number, trimmed, becomes the number to call first.
    Outcome<CallStart> callStore(const QString& number, TellLater tell);
    // Hands a text message to the platform; a failure says "connect error.".
    Done sendSms(const QString& number, const QString& message);

private:
    Platform& m_platform;
    AppState& m_state;
};

} // namespace nuvo
