#pragma once

#include "FtpClient.h"

namespace nuvo {

class Camera;
class Clock;
class Dialogs;
class LocationSensor;
class Permissions;
class PhoneDialer;
class SmsSender;
class UrlOpener;
class ZipReader;

// Every outside facility the windows and operations use. The program fills it
// with the real implementations; tests fill it with local servers and fakes.
// It owns nothing: whoever builds it keeps the parts alive.
struct Platform {
    FtpAccount account;
    FtpClientFactory* ftp = nullptr;
    ZipReader* zip = nullptr;
    Dialogs* dialogs = nullptr;
    UrlOpener* urlOpener = nullptr;
    LocationSensor* location = nullptr;
    PhoneDialer* dialer = nullptr;
    SmsSender* sms = nullptr;
    Permissions* permissions = nullptr;
    Camera* camera = nullptr;
    Clock* clock = nullptr;
    // The tick of periodic position sending; tests pass a short one.
    int timerIntervalMs = 1000;
};

} // namespace nuvo
