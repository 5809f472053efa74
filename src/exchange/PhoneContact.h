#pragma once

#include <QString>

namespace nuvo {

class AppState;
struct Platform;

// Calls and text messages: the call request through the platform's dialer after
// the call permission, and the SMS hand-over. The number to call is shared state:
// the services window shows it and the store card's call writes it.
class PhoneContact {
public:
    PhoneContact(Platform& platform, AppState& state);

    // The call picture: calls the number as typed. Returns false when the number
    // was empty, so the caller can put the focus on the number field.
    bool btnMakeCallClick();
    // The store card's call: the number, trimmed, becomes the number to call first.
    bool Sendcal(const QString& number);
    // Hands a text message to the platform; a failure shows "connect error.".
    void SendSMS(const QString& number, const QString& message);

private:
    bool callRequest();

    Platform& m_platform;
    AppState& m_state;
};

} // namespace nuvo
