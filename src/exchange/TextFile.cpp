#include "TextFile.h"

#include "FileError.h"
#include "Texts.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace nuvo {

namespace {

constexpr const char* kArabicCodePage = "windows-1256";
// The byte-order mark is taken off here; a U+FEFF after it is text and stays.
constexpr auto kFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

QString decodeWith(QStringDecoder decoder, QByteArrayView bytes)
{
    return decoder.decode(bytes);
}

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {decodeWith(QStringDecoder(QStringConverter::Utf8, kFlags),
                           QByteArrayView(bytes).sliced(3)),
                TextEncoding::Utf8Bom};
    if (bytes.startsWith("\xFF\xFE"))
        return {decodeWith(QStringDecoder(QStringConverter::Utf16LE, kFlags),
                           QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16LE};
    if (bytes.startsWith("\xFE\xFF"))
        return {decodeWith(QStringDecoder(QStringConverter::Utf16BE, kFlags),
                           QByteArrayView(bytes).sliced(2)),
                TextEncoding::Utf16BE};

    QStringDecoder utf8(QStringConverter::Utf8, kFlags);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return {text, TextEncoding::Utf8};
    return {decodeWith(QStringDecoder(kArabicCodePage, kFlags), bytes), TextEncoding::Windows1256};
}

QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return text.toUtf8();
    case TextEncoding::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder encoder(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(encoder.encode(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder encoder(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(encoder.encode(text));
    }
    case TextEncoding::Windows1256: {
        // The code page lacks Arabic-Indic digits, Persian letters and emoji; the
        // encoder would write byte 0x1A for them. A text that does not come back
        // whole is written as UTF-8 with a mark instead, which every reader here accepts.
        QStringEncoder encoder(kArabicCodePage);
        QByteArray bytes = encoder.encode(text);
        if (encoder.hasError() ||
            decodeWith(QStringDecoder(kArabicCodePage, kFlags), bytes) != text)
            return encodeText(text, TextEncoding::Utf8Bom);
        return bytes;
    }
    }
    return text.toUtf8();
}

QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

namespace {

QByteArray readBytes(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    const auto tooLarge = [&] { return FileError(texts::fileTooLarge.arg(path).arg(limit >> 20)); };
    if (limit < 0)
        return file.readAll();
    if (file.size() > limit)
        throw tooLarge();
    // The size may grow while reading, or not be known (a pipe): one byte more tells.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        throw tooLarge();
    return bytes;
}

} // namespace

QByteArray readFileBytes(const QString& path)
{
    return readBytes(path, -1);
}

QByteArray readFileBytes(const QString& path, qint64 limit)
{
    return readBytes(path, limit);
}

void writeFileAtomic(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk) shows in write()'s count instead
    // of being lost in a final flush that reports success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(
            QStringLiteral("Cannot create file \"%1\". %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw FileError(
            QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
}

QStringList readLines(const QString& path)
{
    return splitLines(decodeText(readFileBytes(path)).text);
}

QStringList readLines(const QString& path, qint64 limit)
{
    return splitLines(decodeText(readFileBytes(path, limit)).text);
}

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    // An empty text is an empty file, without a byte-order mark of its own.
    const QString text = joinLines(lines);
    writeFileAtomic(path, text.isEmpty() ? QByteArray() : encodeText(text, encoding));
}

void LineBuffer::load(const QString& path)
{
    DecodedText decoded = decodeText(readFileBytes(path));
    m_lines = splitLines(decoded.text);
    m_encoding = decoded.encoding;
}

void LineBuffer::load(const QString& path, qint64 limit)
{
    DecodedText decoded = decodeText(readFileBytes(path, limit));
    m_lines = splitLines(decoded.text);
    m_encoding = decoded.encoding;
}

void LineBuffer::save(const QString& path) const
{
    writeLines(path, m_lines, m_encoding);
}

} // namespace nuvo
