#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvo {

// What the product list shows: "1" products, "2" groups, "3" members of group nnup.
enum class ListingMode { Products = 1, Groups = 2, Members = 3 };

// One entry of the product list.
struct ProductEntry {
    QString text;   // imtnm
    QString detail; // imtno "!" imtup ("!" imtyutb "!" imtnote in the keyed format)
    QString price;  // imtpr, the entry's button text
    QString imtno;  // names the entry's picture, imtno + ".jpg"
};

// The fields a catalogue entry fills.
struct CatalogueFields {
    QString imtno, imtnm, imtpr, imtup, imtcode, imtcodeh, imtnote, imtyutb;
};

// The field rule of the compact format: the text before the first "!" (empty when
// there is none); rest becomes the text after it (at most 999 characters), or
// stays whole when there is no "!".
QString cutField(QString& rest);
// Splits one compact line ("s1:group!number!price!name") into the fields.
void splitCompactLine(const QString& line, CatalogueFields& fields);

// Lists the catalogue lines in the given mode: the first character of the first
// line selects the compact ("1") or keyed ("0") reader; any other lists nothing.
// In owner mode every compact line counts as shown to customers.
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
