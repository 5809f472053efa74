#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace nuvo {

// The day bar's caption and the name of that day's notes file: the locale's long
// day name, a blank, and the date as "yyyy MM dd" in Latin digits.
QString dayText(const QDateTime& day, const QLocale& locale);

} // namespace nuvo
