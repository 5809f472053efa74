#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace nuvo {

// The day bar's caption and the name of that day's notes file: the long day name in
// the program's language (Arabic, whatever the machine's), a blank, and the date as
// "yyyy MM dd" in Latin digits.
QString dayText(const QDateTime& day, const QLocale& locale = QLocale(QLocale::Arabic));

} // namespace nuvo
