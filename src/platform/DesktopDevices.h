#pragma once

#include "Devices.h"

namespace nuvo {

// A desktop has no phone line: the dialer service is absent and SMS go nowhere.
class AbsentPhoneDialer final : public PhoneDialer {
public:
    bool isSupported() const override { return false; }
    void call(const QString&) override {}
};

class NoSmsSender final : public SmsSender {
public:
    void send(const QString&, const QString&) override {}
};

} // namespace nuvo
