#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace nuvo {

// What the product list shows: "1" products, "2" groups, "3" members of one group.
enum class ListingMode { Products = 1, Groups = 2, Members = 3 };

// One catalogue entry as read: what the list shows and what the listing modes test.
struct ProductEntry {
    QString text;   // the name as listed
    QString price;  // the entry's button text
    QString number; // names the entry's picture, number + ".jpg"
    QString group;  // the number of the group the entry belongs to
    QString video;  // keyed format only
    QString note;   // keyed format only
    bool keyed = false;
    // The kind code as read, for the listing modes: 1 product, 2 group, 0 anything else.
    qint8 kind = 0;
    // The marker is exactly "s": shown to customers.
    bool marked = false;

    // What a tap reads back from the entry: number "!" group, and in the keyed format
    // "!" video "!" note as well.
    QString detail() const;
};

// The fields a catalogue line fills.
struct CatalogueFields {
    QString number, name, price, group, kind, marker, note, video;
};

// The field rule of the compact format: the text before the first "!" (empty when
// there is none); rest becomes the text after it (at most 999 characters), or
// stays whole when there is no "!".
QString cutField(QString& rest);
// Splits one compact line ("s1:group!number!price!name") into the fields.
void splitCompactLine(const QString& line, CatalogueFields& fields);

// The catalogue read once per showing: the whole decoded file, and per entry only
// where its fields lie in it, its kind and its marker. Its search keys are folded
// once, while it is read, into one buffer beside the text (an entry whose name
// folds to itself searches the name where it lies). The first character of the
// first line selects the compact ("1") or keyed ("0") reader; any other reads nothing.
class ParsedCatalogue {
public:
    ParsedCatalogue() = default;
    // Reads a whole decoded file in one pass, without a string per line.
    explicit ParsedCatalogue(QString text);
    // A list made elsewhere (the branch list), kept the same way.
    static ParsedCatalogue fromEntries(const QList<ProductEntry>& entries);

    bool compact() const { return m_compact; }
    qsizetype size() const { return qsizetype(m_records.size()); }
    ProductEntry entry(qsizetype i) const;

    QStringView text(qsizetype i) const { return view(m_records[i], Text); }
    QStringView price(qsizetype i) const { return view(m_records[i], Price); }
    QStringView number(qsizetype i) const { return view(m_records[i], Number); }
    QStringView group(qsizetype i) const { return view(m_records[i], Group); }
    QString detail(qsizetype i) const;
    qint8 kind(qsizetype i) const { return m_records[i].kind; }
    bool marked(qsizetype i) const { return m_records[i].marked; }
    // The entry's name as a search compares it (see foldForSearch).
    QStringView searchKey(qsizetype i) const;

private:
    enum Field { Text, Price, Number, Group, FieldCount };
    // Only the keyed format has these two: they are kept beside the records, so a
    // compact catalogue's products do not carry them.
    enum ExtraField { Video, Note, ExtraCount };
    struct Record {
        quint32 at[FieldCount] = {};
        quint16 size[FieldCount] = {};
        quint32 keyAt = 0;
        quint16 keySize = 0;
        qint8 kind = 0;
        bool marked : 1 = false;
        bool keyFolded : 1 = false; // the key lies in m_folded, not in m_text
    };
    struct Extras {
        quint32 at[ExtraCount] = {};
        quint16 size[ExtraCount] = {};
    };
    QStringView view(const Record& r, Field f) const
    {
        return QStringView(m_text).sliced(r.at[f], r.size[f]);
    }
    QStringView extra(qsizetype i, ExtraField f) const
    {
        const Extras& e = m_extras[size_t(i)];
        return QStringView(m_text).sliced(e.at[f], e.size[f]);
    }
    template <typename Spans> void setSpan(Spans& spans, int f, QStringView value) const;
    void add(Record& r);
    void readCompact(QStringView line);

    QString m_text;
    QString m_folded;
    std::vector<Record> m_records;
    std::vector<Extras> m_extras; // keyed format only, one per record
    bool m_compact = false;
    bool m_keyed = false;
};
ParsedCatalogue parseCatalogue(const QStringList& lines);

// The positions of the entries listed in the given mode, in file order. In owner
// mode every compact entry counts as shown to customers; the keyed format has no
// marker test.
QList<int> listRecords(const ParsedCatalogue& catalogue, ListingMode mode, const QString& group,
                       bool ownerMode);

// Both steps at once: the entries listed in the given mode.
QList<ProductEntry> listCatalogue(const QStringList& lines, ListingMode mode, const QString& group,
                                  bool ownerMode);

// The branch file's lines of one product: after the first line, each
// "number:price:name" whose number equals the product's, as entries of the
// branch list (text the name cut at its first "+", button text the price).
QList<ProductEntry> branchesOf(const QStringList& lines, const QString& productNumber);

// The values a tap reads back from an entry's detail.
struct ProductDetail {
    QString number, group, video, note;
};
ProductDetail parseDetail(const QString& detail);

} // namespace nuvo
