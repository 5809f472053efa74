// The account statement's lines into the statement grid.
#include "FileError.h"
#include "Services.h"
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList lines = nuvo::splitLines(nuvo::decodeText(bytes).text);
    // The grid starts from its heading row.
    nuvo::StatementGrid grid = nuvo::statementHeadings();
    try {
        nuvo::fillStatement(lines, grid);
    } catch (const nuvo::FileError&) {
    }
    // Whether or not fillStatement threw, each line must add one row below the headings: 3 lines
    // give 4 rows. Empty input is not checked.
    if (!lines.isEmpty() && grid.rows.size() != lines.size() + 1)
        __builtin_trap();
    return 0;
}
