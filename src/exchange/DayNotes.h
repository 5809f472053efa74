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

} // namespace nuvo
