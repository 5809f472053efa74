#pragma once

#include <QString>

namespace nuvo {

class Camera;
class FtpClientFactory;
class LocationSensor;
class ZipReader;

// What each facility module exports: one C function that makes the facility.
// The names carry a version, so a module left over from a build whose
// interfaces differ is not found instead of being called wrongly.
namespace moduleEntries {

using MakeFtp = FtpClientFactory* (*)();
using MakeZip = ZipReader* (*)();
using MakeCamera = Camera* (*)();
using MakePosition = LocationSensor* (*)(const QString& nmeaReplay);

inline constexpr char ftp[] = "nuvomart_make_ftp_v1";
inline constexpr char zip[] = "nuvomart_make_zip_v1";
inline constexpr char camera[] = "nuvomart_make_camera_v1";
inline constexpr char position[] = "nuvomart_make_position_v1";

} // namespace moduleEntries
} // namespace nuvo
