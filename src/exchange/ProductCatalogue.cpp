#include "ProductCatalogue.h"

#include "KeyedLine.h"

namespace nuvo {

namespace {

constexpr qsizetype kMaxRest = 999;

QString cutAtPlus(const QString& text)
{
    const qsizetype plus = text.indexOf(u'+');
    return plus < 0 ? text : text.left(plus);
}

bool listed(const CatalogueFields& f, ListingMode mode, const QString& nnup)
{
    switch (mode) {
    case ListingMode::Products:
        return f.imtcode == u"1";
    case ListingMode::Groups:
        return f.imtcode == u"2";
    case ListingMode::Members:
        return f.imtup == nnup;
    }
    return false;
}

} // namespace

QString cutField(QString& rest)
{
    const qsizetype bang = rest.indexOf(u'!');
    if (bang < 0)
        return QString();
    QString field = rest.left(bang);
    rest = rest.mid(bang + 1, kMaxRest);
    return field;
}

void splitCompactLine(const QString& line, CatalogueFields& f)
{
    const qsizetype colon = line.indexOf(u':'); // p - 1, with p counted from 1
    const qsizetype head = colon + 1 - 2;       // p - 2
    f.imtcodeh = head > 0 ? line.left(head) : QString();
    f.imtcode = head > 0 ? line.mid(1, head) : QString();
    QString rest = line.mid(colon + 1, kMaxRest);
    f.imtup = cutField(rest);
    f.imtno = cutField(rest);
    f.imtpr = cutField(rest);
    f.imtnm = cutAtPlus(rest);
}

QList<ProductEntry> listCatalogue(const QStringList& lines, ListingMode mode, const QString& nnup,
                                  bool ownerMode)
{
    QList<ProductEntry> entries;
    if (lines.isEmpty() || lines.first().isEmpty())
        return entries;
    const QChar flag = lines.first().at(0);
    CatalogueFields f;
    if (flag == u'1') {
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.isEmpty())
                continue;
            splitCompactLine(line, f);
            if (ownerMode)
                f.imtcodeh = QStringLiteral("s");
            if (f.imtcodeh == u"s" && listed(f, mode, nnup))
                entries.append({f.imtnm, f.imtno + u'!' + f.imtup, f.imtpr, f.imtno});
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
                f.imtnm = cutAtPlus(line.value());
            } else if (key == u"1_3") {
                f.imtpr = line.value();
            } else if (key == u"1_4") {
                f.imtup = line.value();
            } else if (key == u"1_5") {
                f.imtcodeh = text.mid(6, 1);
                f.imtcode = text.mid(7, kMaxRest - 1);
            } else if (key == u"1_6") {
                f.imtnote = line.value();
            } else if (key == u"1_7") {
                f.imtyutb = cutAtPlus(line.value());
                if (listed(f, mode, nnup))
                    entries.append({f.imtnm,
                                    f.imtno + u'!' + f.imtup + u'!' + f.imtyutb + u'!' + f.imtnote,
                                    f.imtpr, f.imtno});
            }
        }
    }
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
        if (number == brmtno)
            entries.append({cutAtPlus(name), QString(), price, number});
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
