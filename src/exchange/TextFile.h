#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtAlgorithms>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace nuvo {

// How a text file is stored. Files without a byte-order mark are UTF-8 when they
// decode as such, else the Arabic 8-bit code page of the stores' machines.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1256 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText decodeText(const QByteArray& bytes);
// A text that the Arabic code page cannot hold whole is encoded as UTF-8 with a
// byte-order mark instead, so no character is lost.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Lines end at CR LF, LF or CR; a last line without a line end counts, and a
// line end at the very end does not open another, empty line.
QStringList splitLines(const QString& text);
QString joinLines(const QStringList& lines);

// Where the line that starts at from ends: its first carriage return or line
// feed, or n. Eight characters are compared at a time where the processor can,
// so that neither short nor long lines pay for a search's set-up.
inline qsizetype findLineBreak(const char16_t* text, qsizetype from, qsizetype n)
{
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi16(short(u'\n'));
    const __m128i cr = _mm_set1_epi16(short(u'\r'));
    for (; i + 8 <= n; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
        const int hits =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(chunk, lf), _mm_cmpeq_epi16(chunk, cr)));
        if (hits != 0)
            return i + qCountTrailingZeroBits(uint(hits)) / 2;
    }
#endif
    for (; i < n; ++i)
        if (text[i] == u'\n' || text[i] == u'\r')
            return i;
    return n;
}

// The same lines as views into a decoded text, without a string per line.
class LineCursor {
public:
    explicit LineCursor(QStringView text)
        : m_text(text)
    {}
    // The next line into line; false once the text is used up.
    bool next(QStringView& line)
    {
        const qsizetype n = m_text.size();
        if (m_start >= n)
            return false;
        const qsizetype end = findLineBreak(m_text.utf16(), m_start, n);
        line = m_text.sliced(m_start, end - m_start);
        m_start = end + (end + 1 < n && m_text[end] == u'\r' && m_text[end + 1] == u'\n' ? 2 : 1);
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_start = 0;
};

// How many lines a decoded text has, as LineCursor cuts them.
qsizetype countLines(QStringView text);

// Size caps for the text files that come from the server, far above the
// largest real file, so that no server can exhaust the device's memory.
namespace fileLimits {
// 200 000 stores of about 300 bytes.
inline constexpr qint64 directory = qint64(64) << 20;
// A keyed catalogue of 1 000 000 products of about 250 bytes (7 lines each).
inline constexpr qint64 catalogue = qint64(256) << 20;
// An account statement of 200 000 lines.
inline constexpr qint64 statement = qint64(16) << 20;
// A branch file of 50 000 branches.
inline constexpr qint64 branches = qint64(4) << 20;
// A note (message or position) of 500 000 Arabic letters.
inline constexpr qint64 note = qint64(1) << 20;
} // namespace fileLimits

// Whole-file access. Both throw FileError with a message for the user.
QByteArray readFileBytes(const QString& path);
// The same for a file from outside: over `limit` bytes nothing is read and
// FileError says the file is too large.
QByteArray readFileBytes(const QString& path, qint64 limit);
// Writes through a temporary file in the same folder that is renamed over the
// target, so a failed write leaves the old file whole.
void writeFileAtomic(const QString& path, const QByteArray& bytes);

// Reads a whole file and decodes it as decodeText does, without holding all of
// its bytes at once. Throws as readFileBytes does.
DecodedText readText(const QString& path);
DecodedText readText(const QString& path, qint64 limit);

// Takes a text's lines one by one, as LineCursor cuts them.
class LineReceiver {
public:
    virtual ~LineReceiver() = default;
    virtual void line(QStringView line) = 0;
    // The lines given so far are void: they come again from the first, read in
    // another encoding.
    virtual void restart() = 0;
    // The lines given so far are about to be overwritten: what is still needed of
    // them must be copied now.
    virtual void linesGone() {}
};
// What readLinesInto read: the file's encoding, and whether it held any text.
struct LinesRead {
    TextEncoding encoding = TextEncoding::Utf8;
    bool empty = true;
};
// Reads a whole file as readText does and gives its lines to `receiver` a piece
// at a time instead of keeping the text. Throws as readText does.
LinesRead readLinesInto(const QString& path, qint64 limit, LineReceiver& receiver);
// Reads a whole file and gives its lines.
QStringList readLines(const QString& path);
QStringList readLines(const QString& path, qint64 limit);
// Writes lines joined by CR LF, none after the last, in the given encoding.
void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding);

// A multi-line text buffer that loads a file whole and saves itself in the
// encoding of the last file it loaded (UTF-8 without a mark before any).
class LineBuffer {
public:
    void load(const QString& path);
    // Over `limit` bytes, FileError, and the buffer keeps what it held.
    void load(const QString& path, qint64 limit);
    void save(const QString& path) const;

    void clear() { m_lines.clear(); }
    void append(const QString& line) { m_lines.append(line); }
    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    TextEncoding encoding() const { return m_encoding; }

private:
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace nuvo
