/*
 * Exports the positioning module's versioned entry, which makes a QtLocationSensor that replays
 * nmeaReplay when it is not empty; the static_assert pins its type to MakePosition.
 */
#include "ModuleEntries.h"
#include "QtLocationSensor.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT nuvo::LocationSensor* nuvomart_make_position_v1(const QString& nmeaReplay)
{
    static_assert(
        std::is_same_v<decltype(&nuvomart_make_position_v1), nuvo::moduleEntries::MakePosition>);
    return new nuvo::QtLocationSensor(nmeaReplay);
}
