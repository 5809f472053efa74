// Both catalogue formats, the listing modes, the branch file and an entry's detail.
#include "ProductCatalogue.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = nuvo::splitLines(nuvo::decodeText(bytes).text);
    const nuvo::ParsedCatalogue catalogue = nuvo::parseCatalogue(lines);
    for (auto mode :
         {nuvo::ListingMode::Products, nuvo::ListingMode::Groups, nuvo::ListingMode::Members}) {
        for (int i : nuvo::listRecords(catalogue, mode, QStringLiteral("1"), size % 2 == 0)) {
            const nuvo::ProductEntry& entry = catalogue.entries.at(i);
            nuvo::parseDetail(entry.detail());
        }
    }
    nuvo::branchesOf(lines, QStringLiteral("12"));
    return 0;
}
