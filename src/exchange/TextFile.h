#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nuvo {

// How a text file is stored. Files without a byte-order mark are UTF-8 when they
// decode as such, else the Arabic 8-bit code page of the stores' machines.
enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Windows1256 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

DecodedText decodeText(const QByteArray& bytes);
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Lines end at CR LF, LF or CR; a last line without a line end counts, and a
// line end at the very end does not open another, empty line.
QStringList splitLines(const QString& text);
QString joinLines(const QStringList& lines);

// Whole-file access. Both throw FileError with a message for the user.
QByteArray readFileBytes(const QString& path);
// Writes through a temporary file in the same folder that is renamed over the
// target, so a failed write leaves the old file whole.
void writeFileAtomic(const QString& path, const QByteArray& bytes);

// Reads a whole file and gives its lines.
QStringList readLines(const QString& path);
// Writes lines joined by CR LF, none after the last, in the given encoding.
void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding);

// A multi-line text buffer that loads a file whole and saves itself in the
// encoding of the last file it loaded (UTF-8 without a mark before any).
class LineBuffer {
public:
    void load(const QString& path);
    void save(const QString& path) const;

    void clear() { m_lines.clear(); }
    void append(const QString& line) { m_lines.append(line); }
    const QStringList& lines() const { return m_lines; }
    void setLines(const QStringList& lines) { m_lines = lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

private:
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace nuvo
