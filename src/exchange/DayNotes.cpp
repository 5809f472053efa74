#include "DayNotes.h"

#include <QFileInfo>

namespace nuvo {

QString dayText(const QDateTime& day, const QLocale& locale)
{
    const QDate date = day.date();
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + u' ' +
           date.toString(QStringLiteral("yyyy MM dd"));
}

std::optional<DecodedText> readDayNotes(const QString& currentDir, const QDateTime& day)
{
    QString file = currentDir + dayText(day);
    const QString machineNamed = currentDir + dayText(day, QLocale::system());
    if (!QFileInfo::exists(file) && QFileInfo::exists(machineNamed))
        file = machineNamed;
    if (!QFileInfo::exists(file))
        return std::nullopt;
    return decodeText(readFileBytes(file));
}

void writeDayNotes(const QString& currentDir, const QDateTime& day, const QString& text,
                   TextEncoding encoding)
{
    writeLines(currentDir + dayText(day), splitLines(text), encoding);
}

} // namespace nuvo
