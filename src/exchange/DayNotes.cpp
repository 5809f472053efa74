#include "DayNotes.h"

namespace nuvo {

QString dayText(const QDateTime& day, const QLocale& locale)
{
    const QDate date = day.date();
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + u' ' +
           date.toString(QStringLiteral("yyyy MM dd"));
}

} // namespace nuvo
