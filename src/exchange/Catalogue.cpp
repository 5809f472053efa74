#include "Catalogue.h"

#include "FileError.h"
#include "KeyedLine.h"
#include "TextFile.h"
#include "Texts.h"

namespace nuvo {

std::optional<CompanyRecord> scanCatalogue(const QStringList& lines)
{
    CompanyRecord record;
    QString kind;
    for (const QString& text : lines) {
        const KeyedLine line(text);
        const QStringView key = line.key();
        if (key == u"1_1")
            record.number = line.value();
        else if (key == u"1_2")
            record.name = line.value();
        else if (key == u"1_4")
            record.group = line.value();
        else if (key == u"1_5")
            kind = line.value();
        else if (key == u"1_6")
            record.note = line.value();
        else if (key == u"1_7" && kind == u"3")
            return record;
    }
    return std::nullopt;
}

QString loadedCaption(qsizetype lineCount)
{
    return texts::loaded + QStringLiteral(" : ") + QString::number(lineCount) + texts::linesWord;
}

QStringList lastUpdateLines(const QDate& today)
{
    return {today.toString(QStringLiteral("yyyy-MM-dd"))};
}

namespace {

QString firstLine(const QString& path)
{
    const QStringList lines = readLines(path, fileLimits::note);
    if (lines.isEmpty())
        throw FileError(QStringLiteral("List index (0) out of bounds: \"%1\" is empty").arg(path));
    return lines.first();
}

} // namespace

bool storeIsUpToDate(const QString& statusFile, const QString& lastUpdateFile)
{
    const QString cdate = firstLine(statusFile);
    const QString ldate = firstLine(lastUpdateFile);
    return cdate == ldate;
}

} // namespace nuvo
