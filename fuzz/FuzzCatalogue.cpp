// Both catalogue formats, the listing modes, the branch file and an entry's detail.
#include "ProductCatalogue.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The input bytes, unchanged, are the file content.
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = nuvo::splitLines(nuvo::decodeText(bytes).text);
    // The same bytes are decoded again, so the catalogue and the branch lookup read identical
    // text.
    const nuvo::ParsedCatalogue catalogue(nuvo::decodeText(bytes).text);
    for (auto mode :
         {nuvo::ListingMode::Products, nuvo::ListingMode::Groups, nuvo::ListingMode::Members}) {
        // The last argument follows the input size's parity, so both settings are reached without
        // spending an input byte.
        for (int i : nuvo::listRecords(catalogue, mode, QStringLiteral("1"), size % 2 == 0)) {
            // Each listed record's detail is parsed both through its entry and straight from the
            // catalogue.
            nuvo::parseDetail(catalogue.entry(i).detail());
            nuvo::parseDetail(catalogue.detail(i));
            catalogue.searchKey(i);
        }
    }
    // Results are discarded; only a crash counts.
    nuvo::branchesOf(lines, QStringLiteral("12"));
    return 0;
}
