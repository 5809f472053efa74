#include "NoteFiles.h"

#include <QLocale>
#include <QUrl>

#include <cmath>

namespace nuvo {

QString noteExtension(NoteKind kind, bool ownerMode)
{
    QString letters;
    switch (kind) {
    case NoteKind::Message:
        letters = QStringLiteral("dd");
        break;
    case NoteKind::ProfilePosition:
        letters = QStringLiteral("gg");
        break;
    case NoteKind::StorePosition:
        letters = QStringLiteral("nn");
        break;
    }
    return u'.' + letters + (ownerMode ? QStringLiteral("ss") : QStringLiteral("dd"));
}

QString noteFileName(const QString& namePart, NoteKind kind, bool ownerMode)
{
    return namePart + noteExtension(kind, ownerMode);
}

bool hasNoteExtension(const QString& name, const QString& extension)
{
    const qsizetype point = name.indexOf(u'.');
    return point >= 0 && QStringView(name).sliced(point + 1) == extension;
}

QString dateTimeStamp(const QDateTime& now)
{
    const QString date = now.toString(QStringLiteral("yyyy_MM_dd"));
    if (now.time() == QTime(0, 0))
        return date;
    // The locale's long time, without the time zone that Qt's long format adds.
    QString timeFormat = QLocale::system().timeFormat(QLocale::LongFormat);
    timeFormat.remove(u't');
    return date + u' ' + QLocale::system().toString(now.time(), timeFormat.trimmed());
}

QString positionText(double degrees)
{
    if (degrees == 0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(degrees);
    QString text = QLocale(QLocale::English, QLocale::UnitedStates).toString(degrees, 'g', 8);
    text.remove(u',');
    // Never exponent notation: its "-" in "1E-6" would be read as the separator
    // of the position line. Small and large values get their eight digits in fixed form.
    if (text.contains(u'e', Qt::CaseInsensitive))
        text = QString::number(degrees, 'f',
                               qBound(0, 8 - 1 - int(std::floor(std::log10(magnitude))), 340));
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

PositionTexts splitPositionLine(const QString& line)
{
    qsizetype dash = line.indexOf(u'-');
    // An exponent's sign, as older notes wrote "1E-6", is no separator either.
    while (dash > 0 && line.at(dash - 1).toUpper() == u'E' && dash + 1 < line.size() &&
           line.at(dash + 1).isDigit())
        dash = line.indexOf(u'-', dash + 1);
    if (dash == 0) {
        // A negative latitude: its own sign is not the separator.
        dash = -1;
        for (qsizetype i = 1; i < line.size(); ++i) {
            if (line.at(i) == u'-' && line.at(i - 1).isDigit()) {
                dash = i;
                break;
            }
        }
    }
    if (dash < 0)
        return {QString(), line.left(20)};
    return {line.left(dash), line.mid(dash + 1, 20)};
}

QString mapLink(const QString& base, const PositionTexts& position)
{
    QString link = base;
    while (link.endsWith(u'/'))
        link.chop(1);
    // The position comes from a fetched note: encoded, it cannot add parameters or a fragment.
    const QByteArray value =
        QUrl::toPercentEncoding(position.latitude + u',' + position.longitude, ",");
    return link + QStringLiteral("/maps?q=") + QString::fromLatin1(value);
}

QString queryValue(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QStringList locationRecord(const QString& latitude, const QString& longitude, const QString& stamp,
                           const QString& name, const QString& mobile, const QString& address)
{
    return {latitude + u'-' + longitude, stamp, name, mobile, address};
}

QStringList periodicPositionNote(const QString& latitude, const QString& longitude,
                                 const QString& stamp)
{
    return {latitude + u'-' + longitude, stamp};
}

QStringList messageLogEntry(const QString& stamp, const QStringList& noteLines)
{
    return QStringList{stamp, QStringLiteral(" ")} + noteLines;
}

QStringList signedNote(QStringList noteLines, const QString& signature)
{
    noteLines << QString() << signature;
    return noteLines;
}

} // namespace nuvo
