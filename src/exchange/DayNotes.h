#pragma once

#include "TextFile.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <optional>

namespace nuvo {

// The day bar's caption and the name of that day's notes file: the long day name in
// the program's language (Arabic, whatever the machine's), a blank, and the date as
// "yyyy MM dd" in Latin digits.
QString dayText(const QDateTime& day, const QLocale& locale = QLocale(QLocale::Arabic));

// The notes kept for a day in currentDir, when there are any: the file dayText
// names, or else the one named with the machine's day name, as notes saved before
// the day names were Arabic are.
std::optional<DecodedText> readDayNotes(const QString& currentDir, const QDateTime& day);
// Keeps a day's notes under dayText's name, in the given encoding.
void writeDayNotes(const QString& currentDir, const QDateTime& day, const QString& text,
                   TextEncoding encoding);

// The day whose notes are shown, and the encoding of the last day file read: a day
// without notes keeps it, and the day's notes are saved in it.
class NotesDay {
public:
    // Turns to day and gives its notes as a note area gives them back (lines ended by
    // "\n", line and paragraph separators as new lines, no-break spaces as blanks), or ""
    // when it has none.
    QString turnTo(const QString& currentDir, const QDateTime& day);
    void save(const QString& currentDir, const QString& text) const;
    const QDateTime& day() const { return m_day; }

private:
    QDateTime m_day;
    TextEncoding m_encoding = TextEncoding::Utf8;
};

} // namespace nuvo
