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

QString NotesDay::turnTo(const QString& currentDir, const QDateTime& day)
{
    m_day = day;
    const std::optional<DecodedText> notes = readDayNotes(currentDir, day);
    if (!notes)
        return QString();
    m_encoding = notes->encoding;
    QString text = splitLines(notes->text).join(u'\n');
    // As a note area gives back its text, so that what is signed and sent before the
    // notes tab is opened is what it shows once opened.
    for (QChar& c : text) {
        switch (c.unicode()) {
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xfdd0: // a note area's frame marks
        case 0xfdd1:
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    return text;
}

void NotesDay::save(const QString& currentDir, const QString& text) const
{
    writeDayNotes(currentDir, m_day, text, m_encoding);
}

} // namespace nuvo
