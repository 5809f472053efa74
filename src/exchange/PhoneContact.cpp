#include "PhoneContact.h"

#include "AppState.h"
#include "Devices.h"
#include "Platform.h"
#include "Texts.h"

#include <exception>

namespace nuvo {

PhoneContact::PhoneContact(Platform& platform, AppState& state)
    : m_platform(platform)
    , m_state(state)
{}

Outcome<PhoneContact::CallStart> PhoneContact::callStore(const QString& number, TellLater tell)
{
    if (!m_platform.dialer || !m_platform.dialer->isSupported())
        return {CallStart::NoDialer, {texts::dialerNotSupported}};
    m_state.setTelephoneNumber(number.trimmed());
    return callNumber(std::move(tell));
}

Outcome<PhoneContact::CallStart> PhoneContact::callNumber(TellLater tell)
{
    if (!m_platform.dialer || !m_platform.dialer->isSupported())
        return {CallStart::NoDialer, {texts::dialerNotSupported}};
    if (m_state.telephoneNumber().isEmpty())
        return {CallStart::NoNumber, {texts::typeANumber}};
    // The platform's name of the call permission is left empty: the request carries
    // none.
    m_platform.permissions->request(
        {QString()},
        [tell](const QStringList&, std::function<void()> proceed) {
            tell(texts::callRationale);
            proceed();
        },
        [this, tell](const QStringList&, const QList<bool>& granted) {
            if (granted.size() == 1 && granted.first())
                m_platform.dialer->call(m_state.telephoneNumber());
            else
                tell(texts::callRefused);
        });
    return {CallStart::Requested, {}};
}

Done PhoneContact::sendSms(const QString& number, const QString& message)
{
    if (!m_platform.sms || !m_platform.sms->isAvailable())
        return notDone(texts::smsUnavailable);
    // A service that fails reports it by throwing; anything else is a fault of ours
    // and goes on to the handler's guard.
    try {
        m_platform.sms->send(number, message);
    } catch (const std::exception&) {
        return notDone(texts::connectError);
    }
    return done();
}

} // namespace nuvo
