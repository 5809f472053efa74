/*
 * Turns number texts with Latin, Arabic-Indic or Persian digits into doubles, and doubles into the
 * cart's display forms: whole, grouped with at most two decimals, and general. Parsing fails with
 * FileError through parseDecimal and parseWhole, or gives an empty optional through readDecimal.
 */
#include "NumberFormat.h"

#include "FileError.h"
#include "Texts.h"

#include <QLocale>

#include <cmath>

namespace nuvo {

namespace {

// Rounds half away from zero to the given number of decimals.
double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

QString groupThousands(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so
        // "1234567" gives "1,234,567".
        if (i > 0 && (n - i) % 3 == 0)
            out += u',';
        out += digits.at(i);
    }
    return out;
}

} // namespace

QString formatWhole(double value)
{
    const double rounded = std::round(value);
    // This also catches -0.0, as from -0.3, so no "-0" is shown.
    if (rounded == 0)
        return QStringLiteral("0");
    return QString::number(rounded, 'f', 0);
}

QString formatGrouped(double value)
{
    // 1234.5 gives "1234.50", trimmed to "1234.5", then "1,234.5". The value 5 gives "5".
    const double rounded = roundTo(value, 2);
    QString text = QString::number(std::fabs(rounded), 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    const qsizetype point = text.indexOf(u'.');
    const QString whole = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point);
    // A value like -0.001 rounds to "0" and gets no sign.
    const bool negative = rounded < 0 && text != u"0";
    return (negative ? QStringLiteral("-") : QString()) + groupThousands(whole) + fraction;
}

QString formatGeneral(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

QString latinDigits(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        // Both digit ranges map by offset to 0-9, and the Arabic decimal separator becomes a
        // point.
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            c = QChar(u'0' + (u - 0x0660));
        else if (u >= 0x06F0 && u <= 0x06F9)
            c = QChar(u'0' + (u - 0x06F0));
        else if (u == 0x066B)
            c = u'.';
    }
    return out;
}

std::optional<double> readDecimal(const QString& text)
{
    bool ok = false;
    // The C locale fixes the point as the decimal separator.
    const double value = QLocale::c().toDouble(latinDigits(text).trimmed(), &ok);
    // Infinities and NaN count as not a number.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double parseDecimal(const QString& text)
{
    const std::optional<double> value = readDecimal(text);
    if (!value)
        throw FileError(texts::notANumber.arg(text));
    return *value;
}

long long parseWhole(const QString& text)
{
    bool ok = false;
    // Decimals such as "2.5" fail here.
    const long long value = latinDigits(text).trimmed().toLongLong(&ok);
    if (!ok)
        throw FileError(texts::notAWholeNumber.arg(text));
    return value;
}

} // namespace nuvo
