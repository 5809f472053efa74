/*
 * Exports the ZIP module's versioned entry, which makes a LibZipReader with the default ZipLimits;
 * the static_assert pins its type to MakeZip.
 */
#include "LibZipReader.h"
#include "ModuleEntries.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT nuvo::ZipReader* nuvomart_make_zip_v1()
{
    static_assert(std::is_same_v<decltype(&nuvomart_make_zip_v1), nuvo::moduleEntries::MakeZip>);
    return new nuvo::LibZipReader;
}
