/*
 * Exports the camera module's versioned entry, which makes a QtCamera; the static_assert pins its
 * type to MakeCamera.
 */
#include "ModuleEntries.h"
#include "QtCamera.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT nuvo::Camera* nuvomart_make_camera_v1()
{
    static_assert(
        std::is_same_v<decltype(&nuvomart_make_camera_v1), nuvo::moduleEntries::MakeCamera>);
    return new nuvo::QtCamera;
}
