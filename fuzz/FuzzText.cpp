// Text decoding and line splitting over any bytes.
#include "TextFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const nuvo::DecodedText decoded = nuvo::decodeText(bytes);
    const QStringList lines = nuvo::splitLines(decoded.text);
    // Lines never hold a line end, and writing them back reads back the same lines,
    // but for an empty last line: with no line end after the last line it cannot show.
    for (const QString& line : lines)
        if (line.contains(u'\r') || line.contains(u'\n'))
            __builtin_trap();
    // Text the decoder had to repair (lone surrogates) cannot come back byte for byte.
    if (!decoded.text.isValidUtf16())
        return 0;
    QStringList expected = lines;
    while (!expected.isEmpty() && expected.last().isEmpty())
        expected.removeLast();
    const QByteArray again = nuvo::encodeText(nuvo::joinLines(lines), nuvo::TextEncoding::Utf8Bom);
    QStringList back = nuvo::splitLines(nuvo::decodeText(again).text);
    while (!back.isEmpty() && back.last().isEmpty())
        back.removeLast();
    if (back != expected)
        __builtin_trap();
    return 0;
}
