#include "FtpListing.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include <cstring>

namespace nuvo {

namespace {

QString decodeName(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString name = utf8.decode(bytes);
    if (!utf8.hasError())
        return name;
    return QString::fromLatin1(bytes);
}

bool isDotEntry(const QString& name)
{
    return name == u"." || name == u"..";
}

// "type=file;size=12;modify=20240101000000; name with blanks"
bool parseMlsdLine(QByteArrayView line, FtpEntry& entry)
{
    const qsizetype space = line.indexOf(' ');
    if (space < 0)
        return false;
    const QByteArray facts = line.first(space).toByteArray().toLower();
    entry.name = decodeName(line.sliced(space + 1));
    QByteArray type;
    for (const QByteArray& fact : facts.split(';')) {
        if (fact.startsWith("type="))
            type = fact.mid(5);
    }
    if (type.isEmpty() || type == "cdir" || type == "pdir")
        return false;
    // "OS.unix=symlink" and other platform types count as files unless they say dir.
    entry.isFile = type != "dir" && !type.endsWith("=dir");
    return true;
}

// "-rw-r--r--   1 owner group   1234 Jan 01 12:00 name with blanks"
bool parseUnixLine(QByteArrayView line, FtpEntry& entry)
{
    const char kind = line.front();
    if (line.size() < 10 || std::strchr("-dlbcps", kind) == nullptr)
        return false;
    // Skip eight blank-separated fields; after the one blank that ends the last
    // of them (the time or the year), the rest of the line is the name, so that
    // a name beginning with blanks keeps them.
    qsizetype pos = 0;
    for (int field = 0; field < 8; ++field) {
        if (field > 0) {
            while (pos < line.size() && line[pos] == ' ')
                ++pos;
        }
        while (pos < line.size() && line[pos] != ' ')
            ++pos;
    }
    if (pos + 1 >= line.size())
        return false;
    QByteArrayView name = line.sliced(pos + 1);
    if (kind == 'l') {
        const qsizetype arrow = name.indexOf(" -> ");
        if (arrow >= 0)
            name = name.first(arrow);
    }
    entry.name = decodeName(name);
    entry.isFile = kind == '-' || kind == 'l';
    return true;
}

// "12-31-20  10:00AM       <DIR>          name" or "12-31-20  10:00AM   1234 name"
bool parseDosLine(QByteArrayView line, FtpEntry& entry)
{
    static const QRegularExpression dos(QStringLiteral(
        R"(^\d{2}-\d{2}-\d{2,4}\s+\d{1,2}:\d{2}(?:[AaPp][Mm])?\s+(?:(<DIR>)\s+|\d+\s)(.*)$)"));
    const QRegularExpressionMatch m = dos.match(QString::fromLatin1(line));
    if (!m.hasMatch())
        return false;
    // The name is taken from the raw bytes so that UTF-8 names survive.
    const qsizetype nameStart = m.capturedStart(2);
    entry.name = decodeName(line.sliced(nameStart));
    entry.isFile = m.captured(1).isEmpty();
    return true;
}

} // namespace

QList<FtpEntry> parseFtpListing(const QByteArray& data, FtpListingForm form)
{
    QList<FtpEntry> entries;
    for (QByteArray line : data.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        FtpEntry entry;
        bool ok = false;
        if (form == FtpListingForm::Mlsd)
            ok = parseMlsdLine(line, entry);
        else
            ok = parseUnixLine(line, entry) || parseDosLine(line, entry);
        if (ok && !entry.name.isEmpty() && !isDotEntry(entry.name))
            entries.append(entry);
    }
    return entries;
}

} // namespace nuvo
