#include "ProductCatalogue.h"

#include "KeyedLine.h"

#include <QHash>

#include <array>

namespace nuvo {

namespace {

constexpr qsizetype kMaxRest = 999;

QStringView cutAtPlus(QStringView text)
{
    const qsizetype plus = text.indexOf(u'+');
    return plus < 0 ? text : text.first(plus);
}

// The field rule over a view: no copy of the rest is made.
QStringView cutView(QStringView& rest)
{
    const qsizetype bang = rest.indexOf(u'!');
    if (bang < 0)
        return {};
    const QStringView field = rest.first(bang);
    rest = rest.sliced(bang + 1);
    rest = rest.first(qMin(rest.size(), kMaxRest));
    return field;
}

// Markers and kinds are mostly one character: those share one string each.
QString shortText(QStringView text)
{
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> table;
        for (char16_t c = 0; c < 128; ++c)
            table[c] = QString(QChar(c));
        return table;
    }();
    if (text.size() == 1 && text.front().unicode() < 128)
        return ascii[text.front().unicode()];
    return text.toString();
}

// Group numbers, prices and kinds repeat through a catalogue: equal texts share
// one string instead of each line allocating its own.
class Interner {
public:
    QString operator()(QStringView text)
    {
        if (text.size() == 1 && text.front().unicode() < 128)
            return shortText(text);
        QString& slot = m_strings[qHash(text)];
        if (slot != text)
            slot = text.toString();
        return slot;
    }

private:
    QHash<size_t, QString> m_strings;
};

ProductEntry makeEntry(const CatalogueFields& f, bool keyed)
{
    ProductEntry e{f.imtnm,
                   f.imtpr,
                   f.imtno,
                   f.imtup,
                   f.imtcode,
                   f.imtcodeh,
                   keyed ? f.imtyutb : QString(),
                   keyed ? f.imtnote : QString(),
                   keyed};
    e.kind = f.imtcode == u"1" ? 1 : f.imtcode == u"2" ? 2 : 0;
    e.marked = f.imtcodeh == u"s";
    return e;
}

} // namespace

QString ProductEntry::detail() const
{
    QString d = imtno + u'!' + imtup;
    if (keyed)
        d += u'!' + imtyutb + u'!' + imtnote;
    return d;
}

QString cutField(QString& rest)
{
    const qsizetype bang = rest.indexOf(u'!');
    if (bang < 0)
        return QString();
    QString field = rest.left(bang);
    rest = rest.mid(bang + 1, kMaxRest);
    return field;
}

namespace {

void splitCompact(const QString& line, CatalogueFields& f, Interner& intern)
{
    const qsizetype colon = line.indexOf(u':'); // p - 1, with p counted from 1
    const qsizetype head = colon + 1 - 2;       // p - 2
    f.imtcodeh = head > 0 ? intern(QStringView(line).first(head)) : QString();
    f.imtcode = head > 0 ? intern(QStringView(line).mid(1, head)) : QString();
    QStringView rest = QStringView(line).sliced(colon + 1);
    rest = rest.first(qMin(rest.size(), kMaxRest));
    f.imtup = intern(cutView(rest));
    f.imtno = cutView(rest).toString();
    f.imtpr = intern(cutView(rest));
    f.imtnm = cutAtPlus(rest).toString();
}

} // namespace

void splitCompactLine(const QString& line, CatalogueFields& f)
{
    Interner intern;
    splitCompact(line, f, intern);
}

ParsedCatalogue parseCatalogue(const QStringList& lines)
{
    ParsedCatalogue catalogue;
    if (lines.isEmpty() || lines.first().isEmpty())
        return catalogue;
    const QChar flag = lines.first().at(0);
    CatalogueFields f;
    Interner intern;
    if (flag == u'1') {
        catalogue.compact = true;
        catalogue.entries.reserve(lines.size());
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.isEmpty())
                continue;
            splitCompact(line, f, intern);
            catalogue.entries.append(makeEntry(f, false));
        }
    } else if (flag == u'0') {
        for (const QString& text : lines) {
            if (text.isEmpty())
                continue;
            const KeyedLine line(text);
            const QStringView key = line.key();
            if (key == u"1_1") {
                f.imtno = line.value();
            } else if (key == u"1_2") {
                f.imtnm = cutAtPlus(line.value()).toString();
            } else if (key == u"1_3") {
                f.imtpr = intern(QStringView(text).mid(6, KeyedLine::kMaxValue));
            } else if (key == u"1_4") {
                f.imtup = intern(QStringView(text).mid(6, KeyedLine::kMaxValue));
            } else if (key == u"1_5") {
                f.imtcodeh = intern(QStringView(text).mid(6, 1));
                f.imtcode = intern(QStringView(text).mid(7, kMaxRest - 1));
            } else if (key == u"1_6") {
                f.imtnote = line.value();
            } else if (key == u"1_7") {
                f.imtyutb = cutAtPlus(line.value()).toString();
                catalogue.entries.append(makeEntry(f, true));
            }
        }
    }
    return catalogue;
}

QList<int> listRecords(const ParsedCatalogue& catalogue, ListingMode mode, const QString& nnup,
                       bool ownerMode)
{
    QList<int> listed;
    const bool markerTest = catalogue.compact && !ownerMode;
    for (int i = 0; i < catalogue.entries.size(); ++i) {
        const ProductEntry& e = catalogue.entries[i];
        if (markerTest && !e.marked)
            continue;
        bool match = false;
        switch (mode) {
        case ListingMode::Products:
            match = e.kind == 1;
            break;
        case ListingMode::Groups:
            match = e.kind == 2;
            break;
        case ListingMode::Members:
            match = e.imtup == nnup;
            break;
        }
        if (match)
            listed.append(i);
    }
    return listed;
}

QList<ProductEntry> listCatalogue(const QStringList& lines, ListingMode mode, const QString& nnup,
                                  bool ownerMode)
{
    const ParsedCatalogue catalogue = parseCatalogue(lines);
    QList<ProductEntry> entries;
    for (int i : listRecords(catalogue, mode, nnup, ownerMode))
        entries.append(catalogue.entries[i]);
    return entries;
}

QList<ProductEntry> branchesOf(const QStringList& lines, const QString& brmtno)
{
    QList<ProductEntry> entries;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype first = line.indexOf(u':');
        const QString number = first < 0 ? QString() : line.left(first);
        const QString rest = line.mid(first + 1, kMaxRest);
        const qsizetype second = rest.indexOf(u':');
        const QString price = second < 0 ? QString() : rest.left(second);
        const QString name = rest.mid(second + 1, kMaxRest);
        if (number == brmtno) {
            ProductEntry entry;
            entry.text = cutAtPlus(name).toString();
            entry.price = price;
            entry.imtno = number;
            entries.append(entry);
        }
    }
    return entries;
}

ProductDetail parseDetail(const QString& detail)
{
    ProductDetail d;
    QString rest = detail;
    d.imtno = cutField(rest);
    d.imtup = cutField(rest);
    d.imtyutb = cutField(rest);
    d.imtnote = rest;
    return d;
}

} // namespace nuvo
