/*
 * Reads a downloaded catalogue for its company record, and compares two stamp files to tell
 * whether the store's data is current. scanCatalogue walks keyed lines without copying them.
 * storeIsUpToDate compares the first line of each stamp file, and lastUpdateLines gives the local
 * one's content.
 */
#include "Catalogue.h"

#include "FileError.h"
#include "KeyedLine.h"
#include "TextFile.h"
#include "Texts.h"

namespace nuvo {

std::optional<CompanyRecord> scanCatalogue(QStringView text)
{
    // Views into the text until the record is found: no string per line.
    QStringView number, name, group, kind, note;
    LineCursor lines(text);
    QStringView line;
    while (lines.next(line)) {
        // The keys run from "1_1" to "1_7": their last character tells them apart.
        if (line.size() < 4 || line[1] != u'1' || line[2] != u'_')
            continue;
        // The same value slice as KeyedLine: from position 7, at most 999 characters.
        const QStringView value =
            line.size() > 6 ? line.mid(6, KeyedLine::kMaxValue) : QStringView();
        // Values are not reset between records, so a record lacking a key carries the previous
        // record's value. "1_3" and unknown keys are ignored.
        switch (line[3].unicode()) {
        case u'1':
            number = value;
            break;
        case u'2':
            name = value;
            break;
        case u'4':
            group = value;
            break;
        case u'5':
            kind = value;
            break;
        case u'6':
            note = value;
            break;
        case u'7':
            // The views become strings only here, for the record returned.
            if (kind == u"3")
                return CompanyRecord{number.toString(), name.toString(), group.toString(),
                                     note.toString()};
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

QString loadedCaption(qsizetype lineCount)
{
    return texts::loaded + QStringLiteral(" : ") + QString::number(lineCount) + texts::linesWord;
}

QStringList lastUpdateLines(const QDate& today)
{
    // The status file's first line must be in this same form, because the comparison is exact
    // text.
    return {today.toString(QStringLiteral("yyyy-MM-dd"))};
}

namespace {

QString firstLine(const QString& path)
{
    const QStringList lines = readLines(path, fileLimits::note);
    // An empty file has no first line to compare, so it fails instead of counting as out of date.
    if (lines.isEmpty())
        throw FileError(QStringLiteral("List index (0) out of bounds: \"%1\" is empty").arg(path));
    return lines.first();
}

} // namespace

bool storeIsUpToDate(const QString& statusFile, const QString& lastUpdateFile)
{
    const QString serverStamp = firstLine(statusFile);
    const QString lastUpdateStamp = firstLine(lastUpdateFile);
    return serverStamp == lastUpdateStamp;
}

} // namespace nuvo
