#include "PhoneContact.h"

#include "AppState.h"
#include "Devices.h"
#include "Dialogs.h"
#include "Platform.h"
#include "Texts.h"

namespace nuvo {

PhoneContact::PhoneContact(Platform& platform, AppState& state)
    : m_platform(platform)
    , m_state(state)
{}

bool PhoneContact::btnMakeCallClick()
{
    return callRequest();
}

bool PhoneContact::Sendcal(const QString& number)
{
    if (!m_platform.dialer || !m_platform.dialer->isSupported()) {
        m_platform.dialogs->showMessage(texts::dialerNotSupported);
        return true;
    }
    m_state.setTelephoneNumber(number.trimmed());
    return callRequest();
}

bool PhoneContact::callRequest()
{
    if (!m_platform.dialer || !m_platform.dialer->isSupported()) {
        m_platform.dialogs->showMessage(texts::dialerNotSupported);
        return true;
    }
    if (m_state.telephoneNumber().isEmpty()) {
        m_platform.dialogs->showMessage(texts::typeANumber);
        return false;
    }
    // The platform's name of the call permission is left empty, as the request has always carried
    // it.
    m_platform.permissions->request(
        {QString()},
        [this](const QStringList&, std::function<void()> proceed) {
            m_platform.dialogs->showMessage(texts::callRationale);
            proceed();
        },
        [this](const QStringList&, const QList<bool>& granted) {
            if (granted.size() == 1 && granted.first())
                m_platform.dialer->call(m_state.telephoneNumber());
            else
                m_platform.dialogs->showMessage(texts::callRefused);
        });
    return true;
}

void PhoneContact::SendSMS(const QString& number, const QString& message)
{
    if (!m_platform.sms || !m_platform.sms->isAvailable()) {
        m_platform.dialogs->showMessage(texts::smsUnavailable);
        return;
    }
    try {
        m_platform.sms->send(number, message);
    } catch (...) {
        m_platform.dialogs->showMessage(texts::connectError);
    }
}

} // namespace nuvo
