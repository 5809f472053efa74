#pragma once

#include "Devices.h"
#include "UrlOpener.h"

namespace nuvo {

// Whether the desktop has a program registered for addresses of this scheme
// ("x-scheme-handler/<scheme>" in the XDG MIME associations or a desktop entry).
bool hasSchemeHandler(const QString& scheme);

// A desktop has no phone line: the dialer service is absent and SMS go nowhere.
class AbsentPhoneDialer final : public PhoneDialer {
public:
    bool isSupported() const override { return false; }
    void call(const QString&) override {}
};

class NoSmsSender final : public SmsSender {
public:
    bool isAvailable() const override { return false; }
    void send(const QString&, const QString&) override {}
};

// Calls handed to a phone-link program through "tel:" addresses, where the desktop has one.
class TelLinkDialer final : public PhoneDialer {
public:
    explicit TelLinkDialer(UrlOpener& opener)
        : m_opener(opener)
    {}
    bool isSupported() const override { return hasSchemeHandler(QStringLiteral("tel")); }
    void call(const QString& number) override;

private:
    UrlOpener& m_opener;
};

// Text messages handed over as "sms:" addresses, where the desktop has a program for them.
class SmsLinkSender final : public SmsSender {
public:
    explicit SmsLinkSender(UrlOpener& opener)
        : m_opener(opener)
    {}
    bool isAvailable() const override { return hasSchemeHandler(QStringLiteral("sms")); }
    void send(const QString& number, const QString& text) override;

private:
    UrlOpener& m_opener;
};

} // namespace nuvo
