#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace nuvo {

// What the product list shows: "1" products, "2" groups, "3" members of group nnup.
enum class ListingMode { Products = 1, Groups = 2, Members = 3 };

// One catalogue entry as read: what the list shows and what the listing modes test.
struct ProductEntry {
    QString text;     // imtnm
    QString price;    // imtpr, the entry's button text
    QString imtno;    // names the entry's picture, imtno + ".jpg"
    QString imtup;    // the group the entry belongs to
    QString imtcode;  // "1" product, "2" group
    QString imtcodeh; // "s": shown to customers (compact format)
    QString imtyutb;  // keyed format only
    QString imtnote;  // keyed format only
    bool keyed = false;
    // imtcode as read, for the listing modes: 1 product, 2 group, 0 anything else.
    qint8 kind = 0;
    // imtcodeh is exactly "s".
    bool marked = false;

    // The entry's hidden detail: imtno "!" imtup, and in the keyed format
    // "!" imtyutb "!" imtnote as well.
    QString detail() const;
};

// The fields a catalogue line fills.
struct CatalogueFields {
    QString imtno, imtnm, imtpr, imtup, imtcode, imtcodeh, imtnote, imtyutb;
};

// The field rule of the compact format: the text before the first "!" (empty when
// there is none); rest becomes the text after it (at most 999 characters), or
// stays whole when there is no "!".
QString cutField(QString& rest);
// Splits one compact line ("s1:group!number!price!name") into the fields.
void splitCompactLine(const QString& line, CatalogueFields& fields);

// The catalogue read once per showing: the first character of the first line
// selects the compact ("1") or keyed ("0") reader; any other reads nothing.
struct ParsedCatalogue {
    bool compact = false;
    QList<ProductEntry> entries;
};
ParsedCatalogue parseCatalogue(const QStringList& lines);

// The positions of the entries listed in the given mode, in file order. In owner
// mode every compact entry counts as shown to customers; the keyed format has no
// marker test.
QList<int> listRecords(const ParsedCatalogue& catalogue, ListingMode mode, const QString& nnup,
                       bool ownerMode);

// Both steps at once: the entries listed in the given mode.
QList<ProductEntry> listCatalogue(const QStringList& lines, ListingMode mode, const QString& nnup,
                                  bool ownerMode);

// The branch file's lines of one product: after the first line, each
// "number:price:name" whose number equals the product's, as entries of the
// branch list (text the name cut at its first "+", button text the price).
QList<ProductEntry> branchesOf(const QStringList& lines, const QString& brmtno);

// The values a tap reads back from an entry's detail.
struct ProductDetail {
    QString imtno, imtup, imtyutb, imtnote;
};
ProductDetail parseDetail(const QString& detail);

} // namespace nuvo
