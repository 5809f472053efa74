// The keyed-line readers: category list, store list, store card, catalogue scan.
#include "Catalogue.h"
#include "CurrentStore.h"
#include "FileError.h"
#include "StoreCard.h"
#include "StoreDirectory.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = nuvo::decodeText(bytes).text;
    const QStringList lines = nuvo::splitLines(text);
    QList<nuvo::ListEntry> entries;
    // FileError is the readers' expected refusal of bad input and is ignored; any other exception
    // escapes and the fuzzer reports it.
    try {
        nuvo::buildCategoryList(lines, entries);
    } catch (const nuvo::FileError&) {
    }
    // The store list starts from an empty list rather than the category entries.
    entries.clear();
    try {
        // The folder given does not exist.
        nuvo::buildStoreList(lines, QStringLiteral("16406"), QStringLiteral("/nonexistent/"),
                             entries);
    } catch (const nuvo::FileError&) {
    }
    nuvo::CurrentStore store;
    nuvo::StoreCardTexts card;
    // mid(6) drops the first six characters of the first line; empty input passes an empty string.
    nuvo::readStoreCard(text, lines.isEmpty() ? QString() : lines.first().mid(6), QString(), store,
                        card);
    // Return values are discarded; only crashes count.
    nuvo::scanCatalogue(text);
    nuvo::countLines(text);
    return 0;
}
