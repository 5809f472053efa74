#include "TextFile.h"

#include "FileError.h"
#include "Texts.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cstring>
#include <functional>
#include <optional>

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

qsizetype countLines(QStringView text)
{
    qsizetype count = 0;
    LineCursor lines(text);
    QStringView line;
    while (lines.next(line))
        ++count;
    return count;
}

QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

namespace {

FileError tooLargeError(const QString& path, qint64 limit)
{
    return FileError(texts::fileTooLarge.arg(path).arg(limit >> 20));
}

// Opens a file to read; one over `limit` bytes is not read at all.
void openToRead(QFile& file, qint64 limit, const std::function<FileError()>& tooLarge)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(file.fileName(), file.errorString()));
    if (limit >= 0 && file.size() > limit)
        throw tooLarge();
}

QByteArray readBytes(const QString& path, qint64 limit)
{
    QFile file(path);
    const auto tooLarge = [&] { return tooLargeError(path, limit); };
    openToRead(file, limit, tooLarge);
    if (limit < 0)
        return file.readAll();
    // The size may grow while reading, or not be known (a pipe): one byte more tells.
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        throw tooLarge();
    return bytes;
}

constexpr qsizetype kPiece = qsizetype(1) << 20;

// Where a piece of encoded text can end without cutting a character in two: an
// incomplete last character waits for the next piece.
qsizetype wholeCharacters(QByteArrayView bytes, TextEncoding encoding)
{
    const qsizetype n = bytes.size();
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE) {
        qsizetype end = n & ~qsizetype(1);
        if (end >= 2) {
            const auto high = uchar(bytes[encoding == TextEncoding::Utf16LE ? end - 1 : end - 2]);
            if (high >= 0xD8 && high <= 0xDB)
                end -= 2;
        }
        return end;
    }
    if (encoding == TextEncoding::Windows1256)
        return n;
    qsizetype lead = n;
    while (lead > 0 && n - lead < 4 && (uchar(bytes[lead - 1]) & 0xC0) == 0x80)
        --lead;
    if (lead == 0)
        return n;
    const auto c = uchar(bytes[lead - 1]);
    const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return n - (lead - 1) < length ? lead - 1 : n;
}

QStringDecoder decoderFor(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE, kFlags);
    case TextEncoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE, kFlags);
    case TextEncoding::Windows1256:
        return QStringDecoder(kArabicCodePage, kFlags);
    case TextEncoding::Utf8:
    case TextEncoding::Utf8Bom:
        break;
    }
    return QStringDecoder(QStringConverter::Utf8, kFlags);
}

// Where decodePieces writes the text it decodes.
class TextSink {
public:
    virtual ~TextSink() = default;
    // Room for `count` more characters, where the next piece is decoded.
    virtual char16_t* room(qsizetype count) = 0;
    // `count` characters were decoded into the room last given.
    virtual void took(qsizetype count) = 0;
    // What was taken is void: the text starts over from its first character.
    virtual void restart() = 0;
};

// The whole text in one string sized for it up front, so the file's bytes never
// exist whole beside it.
class WholeText final : public TextSink {
public:
    WholeText(QString& text, qsizetype expected)
        : m_text(text)
    {
        m_text.resize(expected);
    }
    ~WholeText() override { m_text.truncate(m_used); }
    char16_t* room(qsizetype count) override
    {
        if (m_used + count > m_text.size())
            m_text.resize(qMax(m_used + count, m_text.size() + m_text.size() / 2));
        return reinterpret_cast<char16_t*>(m_text.data()) + m_used;
    }
    void took(qsizetype count) override { m_used += count; }
    void restart() override { m_used = 0; }

private:
    QString& m_text;
    qsizetype m_used = 0;
};

// Reads the file piece by piece and decodes each into the sink. Without a
// byte-order mark, a piece that is not UTF-8 starts it over in the Arabic code
// page. Empty when that needs a second pass the file cannot give; otherwise the
// file's encoding.
std::optional<TextEncoding> decodePieces(QFile& file, qint64 limit,
                                         const std::function<FileError()>& tooLarge,
                                         const std::function<TextSink&(TextEncoding)>& sinkFor)
{
    QByteArray piece(kPiece + 4, Qt::Uninitialized);
    qint64 total = 0;
    qsizetype held = 0; // bytes of a character cut at the end of the last piece
    const auto fill = [&] {
        qsizetype got = held;
        while (got < piece.size()) {
            const qint64 r = file.read(piece.data() + got, piece.size() - got);
            if (r < 0)
                throw FileError(QStringLiteral("Cannot read file \"%1\". %2")
                                    .arg(file.fileName(), file.errorString()));
            if (r == 0)
                break;
            got += qsizetype(r);
            total += r;
            if (limit >= 0 && total > limit)
                throw tooLarge();
        }
        return got;
    };

    qsizetype got = fill();
    const QByteArrayView first(piece.constData(), got);
    TextEncoding encoding = TextEncoding::Utf8;
    qsizetype skip = 0;
    if (first.startsWith("\xEF\xBB\xBF")) {
        encoding = TextEncoding::Utf8Bom;
        skip = 3;
    } else if (first.startsWith("\xFF\xFE")) {
        encoding = TextEncoding::Utf16LE;
        skip = 2;
    } else if (first.startsWith("\xFE\xFF")) {
        encoding = TextEncoding::Utf16BE;
        skip = 2;
    }
    TextSink& sink = sinkFor(encoding);
    for (;;) {
        const bool last = got < piece.size();
        const QByteArrayView bytes = QByteArrayView(piece.constData(), got).sliced(skip);
        const qsizetype whole = last ? bytes.size() : wholeCharacters(bytes, encoding);
        QStringDecoder decoder = decoderFor(encoding);
        char16_t* room = sink.room(decoder.requiredSpace(whole));
        sink.took(reinterpret_cast<char16_t*>(
                      decoder.appendToBuffer(reinterpret_cast<QChar*>(room), bytes.first(whole))) -
                  room);
        if (decoder.hasError() && encoding == TextEncoding::Utf8) {
            if (!file.seek(0))
                return std::nullopt;
            encoding = TextEncoding::Windows1256;
            sink.restart();
            held = 0;
            total = 0;
            got = fill();
            skip = 0;
            continue;
        }
        if (last)
            break;
        held = bytes.size() - whole;
        std::memmove(piece.data(), bytes.data() + whole, size_t(held));
        skip = 0;
        got = fill();
    }
    return encoding;
}

// The whole text of a file, read in pieces.
std::optional<DecodedText> decodeWhole(QFile& file, qint64 limit,
                                       const std::function<FileError()>& tooLarge)
{
    DecodedText decoded;
    std::optional<WholeText> whole;
    const std::optional<TextEncoding> encoding =
        decodePieces(file, limit, tooLarge, [&](TextEncoding first) -> TextSink& {
            const bool utf16 = first == TextEncoding::Utf16LE || first == TextEncoding::Utf16BE;
            // UTF-8 and the code page give at most a character per byte, UTF-16 one per two.
            const qint64 size = file.size();
            whole.emplace(decoded.text,
                          qsizetype(utf16 ? size / 2 : size) +
                              decoderFor(first).requiredSpace(qMin(qsizetype(size), kPiece + 4)));
            return *whole;
        });
    whole.reset();
    if (!encoding)
        return std::nullopt;
    decoded.encoding = *encoding;
    return decoded;
}

void giveLines(QStringView text, LineReceiver& receiver)
{
    LineCursor lines(text);
    QStringView line;
    while (lines.next(line))
        receiver.line(line);
}

// Gives the lines of each decoded piece that are whole; a line cut at the end of
// a piece (and a carriage return that may be the first half of a line break) waits
// for the next piece.
class PieceLines final : public TextSink {
public:
    explicit PieceLines(LineReceiver& receiver)
        : m_receiver(receiver)
    {}
    char16_t* room(qsizetype count) override
    {
        if (m_carry + count > m_buffer.size())
            m_buffer.resize(m_carry + count);
        return reinterpret_cast<char16_t*>(m_buffer.data()) + m_carry;
    }
    void took(qsizetype count) override
    {
        const qsizetype end = m_carry + count;
        if (count > 0)
            m_any = true;
        const QChar* text = m_buffer.constData();
        qsizetype k = end - 1;
        const auto lastBreak = [&] {
            while (k >= 0 && text[k] != u'\n' && text[k] != u'\r')
                --k;
        };
        lastBreak();
        if (k == end - 1 && k >= 0 && text[k] == u'\r') {
            --k;
            lastBreak();
        }
        const qsizetype cut = k + 1;
        giveLines(QStringView(text, cut), m_receiver);
        m_receiver.linesGone();
        std::memmove(m_buffer.data(), text + cut, size_t(end - cut) * sizeof(QChar));
        m_carry = end - cut;
    }
    void restart() override
    {
        m_carry = 0;
        m_any = false;
        m_receiver.restart();
    }
    // The last line, which no line break ends.
    void finish()
    {
        giveLines(QStringView(m_buffer.constData(), m_carry), m_receiver);
        m_carry = 0;
    }
    bool any() const { return m_any; }

private:
    LineReceiver& m_receiver;
    QString m_buffer;
    qsizetype m_carry = 0;
    bool m_any = false;
};

} // namespace

DecodedText readText(const QString& path, qint64 limit)
{
    QFile file(path);
    const auto tooLarge = [&] { return tooLargeError(path, limit); };
    openToRead(file, limit, tooLarge);
    if (!file.isSequential()) {
        if (std::optional<DecodedText> decoded = decodeWhole(file, limit, tooLarge))
            return std::move(*decoded);
    }
    file.close();
    return decodeText(readBytes(path, limit));
}

DecodedText readText(const QString& path)
{
    return readText(path, -1);
}

LinesRead readLinesInto(const QString& path, qint64 limit, LineReceiver& receiver)
{
    QFile file(path);
    const auto tooLarge = [&] { return tooLargeError(path, limit); };
    openToRead(file, limit, tooLarge);
    if (!file.isSequential()) {
        PieceLines lines(receiver);
        const std::optional<TextEncoding> encoding =
            decodePieces(file, limit, tooLarge, [&](TextEncoding) -> TextSink& { return lines; });
        if (encoding) {
            lines.finish();
            return {*encoding, !lines.any()};
        }
        receiver.restart();
    }
    file.close();
    const DecodedText decoded = decodeText(readBytes(path, limit));
    giveLines(decoded.text, receiver);
    return {decoded.encoding, decoded.text.isEmpty()};
}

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
    return splitLines(readText(path).text);
}

QStringList readLines(const QString& path, qint64 limit)
{
    return splitLines(readText(path, limit).text);
}

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding)
{
    // An empty text is an empty file, without a byte-order mark of its own.
    const QString text = joinLines(lines);
    writeFileAtomic(path, text.isEmpty() ? QByteArray() : encodeText(text, encoding));
}

void LineBuffer::load(const QString& path)
{
    DecodedText decoded = readText(path);
    m_lines = splitLines(decoded.text);
    m_encoding = decoded.encoding;
}

void LineBuffer::load(const QString& path, qint64 limit)
{
    DecodedText decoded = readText(path, limit);
    m_lines = splitLines(decoded.text);
    m_encoding = decoded.encoding;
}

void LineBuffer::save(const QString& path) const
{
    writeLines(path, m_lines, m_encoding);
}

} // namespace nuvo
