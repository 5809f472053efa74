/*
 * Reads a product catalogue text in one of two formats into small records that hold only offsets
 * and sizes into one owned string, and answers listing, detail and search queries over them. The
 * constructor walks the lines; the first character of the first line picks the compact or the
 * keyed reader. Compact lines are cut at once by readCompact. Keyed lines set fields on a running
 * record that is only committed, together with its video and note, when a key 7 line arrives.
 * Every record passes through add, which folds its name for search. Because all spans point into
 * m_text, that string must not change once spans are set. The free functions build ProductEntry
 * and ProductDetail values from string lists, and they filter entries by listing mode.
 */
#include "ProductCatalogue.h"

#include "ArabicFold.h"
#include "KeyedLine.h"
#include "TextFile.h"

namespace nuvo {

namespace {

// After each cut the rest is capped to this many characters, so every field cut from it stays
// short enough for a record's 16-bit size.
constexpr qsizetype kMaxRest = 999;

// A catalogue's fields are a few characters long: a plain scan finds their end
// sooner than a general search sets itself up.
qsizetype findInField(QStringView text, char16_t c)
{
    const char16_t* const begin = text.utf16();
    const char16_t* const end = begin + text.size();
    for (const char16_t* at = begin; at != end; ++at)
        if (*at == c)
            return at - begin;
    // Gives -1 when the character is absent, as indexOf does, and callers test for that with "<
    // 0".
    return -1;
}

// A name ends at its first "+". For example "Tea+x" gives "Tea", and a text without "+" is
// returned whole.
QStringView cutAtPlus(QStringView text)
{
    const qsizetype plus = findInField(text, u'+');
    return plus < 0 ? text : text.first(plus);
}

// The field rule over a view: no copy of the rest is made.
QStringView cutView(QStringView& rest)
{
    // For example, rest "g!12!5!Tea" returns "g" and leaves rest as "12!5!Tea". Without a "!" the
    // view comes back empty and rest is left untouched, so the next cut reads the same text.
    const qsizetype bang = findInField(rest, u'!');
    if (bang < 0)
        return {};
    const QStringView field = rest.first(bang);
    rest = rest.sliced(bang + 1);
    // The cap is applied again after every cut, as cutField does with mid.
    rest = rest.first(qMin(rest.size(), kMaxRest));
    return field;
}

} // namespace

// For example, number "12" and group "3" give "12!3". A keyed entry with video "v" and note "n"
// gives "12!3!v!n". parseDetail splits this form back into its parts.
QString ProductEntry::detail() const
{
    QString d = number + u'!' + group;
    if (keyed)
        d += u'!' + video + u'!' + note;
    return d;
}

// This is the QString form of the same rule cutView follows. mid both drops the "!" and caps the
// rest at kMaxRest.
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
    // For "s1:g!12!5!Tea" the colon is at index 2, so head is 1, the marker is "s" and the kind is
    // "1". A colon at index 1 or none at all (-1) makes head 0 or negative, which leaves both
    // empty; with no colon the rest is the whole line.
    const qsizetype colon = line.indexOf(u':'); // p - 1, with p counted from 1
    const qsizetype head = colon + 1 - 2;       // p - 2
    f.marker = head > 0 ? line.first(head) : QString();
    f.kind = head > 0 ? line.mid(1, head) : QString();
    QStringView rest = QStringView(line).sliced(colon + 1);
    rest = rest.first(qMin(rest.size(), kMaxRest));
    // Group, number and price are cut in that order, and the name is whatever remains up to "+". A
    // missing "!" empties only that field.
    f.group = cutView(rest).toString();
    f.number = cutView(rest).toString();
    f.price = cutView(rest).toString();
    f.name = cutAtPlus(rest).toString();
}

// The offset is a pointer difference from m_text's data, so value must be a view into m_text. An
// empty view is stored at offset 0 because it may carry no data pointer. The callers' caps keep
// the size within quint16.
template <typename Spans>
void ParsedCatalogue::setSpan(Spans& spans, int f, QStringView value) const
{
    // Every field is cut to at most 999 characters, so its size fits.
    spans.at[f] = value.isEmpty() ? 0 : quint32(value.data() - m_text.constData());
    spans.size[f] = quint16(value.size());
}

// The folded name is appended to m_folded. If folding changed nothing, the append is undone and
// the key reuses the name's own span in m_text, so m_folded holds only names that differ. r is
// copied into m_records, so the running keyed record can be reused afterwards.
void ParsedCatalogue::add(Record& r)
{
    const QStringView name = view(r, Text);
    // This is where the folded name will start, which is also its offset if it is kept.
    const qsizetype before = m_folded.size();
    appendFoldedForSearch(name, m_folded);
    const QStringView folded = QStringView(m_folded).sliced(before);
    if (folded == name) {
        m_folded.truncate(before);
        r.keyFolded = false;
        r.keyAt = r.at[Text];
        r.keySize = r.size[Text];
    } else {
        r.keyFolded = true;
        r.keyAt = quint32(before);
        r.keySize = quint16(folded.size());
    }
    m_records.push_back(r);
}

// Works like splitCompactLine but on views, with no strings made. The entry is marked only when
// the marker is exactly "s". A kind code of "1" or "2" is kept, and anything else becomes 0.
void ParsedCatalogue::readCompact(QStringView line)
{
    Record r;
    const qsizetype colon = findInField(line, u':'); // p - 1, with p counted from 1
    const qsizetype head = colon + 1 - 2;            // p - 2
    // The marker is the text before p - 2, the kind code the p - 2 characters from the second.
    r.marked = head > 0 && line.first(head) == u"s";
    const QStringView code = head > 0 ? line.mid(1, head) : QStringView();
    r.kind = code == u"1" ? 1 : code == u"2" ? 2 : 0;
    QStringView rest = line.sliced(colon + 1);
    rest = rest.first(qMin(rest.size(), kMaxRest));
    setSpan(r, Group, cutView(rest));
    setSpan(r, Number, cutView(rest));
    setSpan(r, Price, cutView(rest));
    setSpan(r, Text, cutAtPlus(rest));
    add(r);
}

// m_text is moved in and owned here, and every span points into it. An empty first line, or a
// first character other than "1" or "0", reads no records. The compact first line is a header and
// is skipped, while the keyed first line goes on to be read like any other.
ParsedCatalogue::ParsedCatalogue(QString text)
    : m_text(std::move(text))
{
    const qsizetype n = m_text.size();
    bool first = true;
    // A product costs its record: keep it small.
    static_assert(sizeof(Record) == 32);
    // The keyed format keeps a field until a later entry sets it again.
    Record keyed;
    // This is kept across entries in the same way as the running record.
    Extras extras;
    LineCursor lines(m_text);
    QStringView line;
    while (lines.next(line)) {
        if (first) {
            first = false;
            if (line.isEmpty())
                break;
            m_compact = line.front() == u'1';
            m_keyed = line.front() == u'0';
            if (!m_compact && !m_keyed)
                break;
            // Reserves space from a guessed line length of 24 characters (compact) or 48 (keyed).
            // For example, 4800 keyed characters reserve 101 records.
            m_records.reserve(size_t(n / (m_compact ? 24 : 48)) + 1);
            if (m_keyed)
                m_extras.reserve(m_records.capacity());
            if (m_compact)
                continue;
        }
        if (line.isEmpty())
            continue;
        if (m_compact) {
            readCompact(line);
            continue;
        }
        // A line shorter than 4 characters cannot hold a key and is skipped.
        if (line.size() < 4)
            continue;
        // The keys run from "1_1" to "1_7": their last character tells them apart.
        const bool known = line[1] == u'1' && line[2] == u'_';
        const QStringView value =
            line.size() > 6 ? line.mid(6, KeyedLine::kMaxValue) : QStringView();
        // A line that is not a known key switches on 0, falls to the default and is ignored.
        switch (known ? line[3].unicode() : 0) {
        case u'1':
            setSpan(keyed, Number, value);
            break;
        case u'2':
            setSpan(keyed, Text, cutAtPlus(value));
            break;
        case u'3':
            setSpan(keyed, Price, value);
            break;
        case u'4':
            setSpan(keyed, Group, value);
            break;
        case u'5': {
            // The marker is the value's first character, the kind code the rest.
            const QStringView code = line.mid(7, kMaxRest - 1);
            keyed.kind = code == u"1" ? 1 : code == u"2" ? 2 : 0;
            keyed.marked = line.mid(6, 1) == u"s";
            break;
        }
        case u'6':
            setSpan(extras, Note, value);
            break;
        // Key 7 commits the entry. Pushing the extras and then adding the record keeps m_extras
        // and m_records index-aligned, and an entry without a key 7 line is never stored.
        case u'7':
            setSpan(extras, Video, cutAtPlus(value));
            m_extras.push_back(extras);
            add(keyed);
            break;
        default:
            break;
        }
    }
    // Releases the spare capacity left over from the appends and truncations in add.
    m_folded.squeeze();
}

// Concatenates every entry's fields into one text, in the order text, price, number, group, video,
// note, and makes spans over it. Whether the catalogue is keyed comes from the first entry only.
// m_compact stays false, so listRecords applies no marker test.
ParsedCatalogue ParsedCatalogue::fromEntries(const QList<ProductEntry>& entries)
{
    QString text;
    for (const ProductEntry& e : entries)
        text += e.text + e.price + e.number + e.group + e.video + e.note;
    ParsedCatalogue catalogue;
    catalogue.m_text = std::move(text);
    catalogue.m_keyed = !entries.isEmpty() && entries.first().keyed;
    qsizetype at = 0;
    // at advances by the full value size while the span is capped at 0xFFFF, so later spans stay
    // aligned. For example, text "Tea" then price "5" give Text at 0 with size 3 and Price at 3
    // with size 1.
    const auto take = [&](auto& spans, int field, const QString& value) {
        const qsizetype size = qMin(value.size(), qsizetype(0xFFFF));
        catalogue.setSpan(spans, field, QStringView(catalogue.m_text).sliced(at, size));
        at += value.size();
    };
    for (const ProductEntry& e : entries) {
        Record r;
        take(r, Text, e.text);
        take(r, Price, e.price);
        take(r, Number, e.number);
        take(r, Group, e.group);
        Extras extras;
        take(extras, Video, e.video);
        take(extras, Note, e.note);
        if (catalogue.m_keyed)
            catalogue.m_extras.push_back(extras);
        r.kind = e.kind;
        r.marked = e.marked;
        catalogue.add(r);
    }
    return catalogue;
}

// Video and note are read only when the catalogue is keyed, because m_extras is empty otherwise.
ProductEntry ParsedCatalogue::entry(qsizetype i) const
{
    const Record& r = m_records[i];
    ProductEntry e;
    e.text = view(r, Text).toString();
    e.price = view(r, Price).toString();
    e.number = view(r, Number).toString();
    e.group = view(r, Group).toString();
    e.keyed = m_keyed;
    if (m_keyed) {
        e.video = extra(i, Video).toString();
        e.note = extra(i, Note).toString();
    }
    e.kind = r.kind;
    e.marked = r.marked;
    return e;
}

// Gives the same form as ProductEntry::detail. The reserve fits the unkeyed length exactly.
QString ParsedCatalogue::detail(qsizetype i) const
{
    const Record& r = m_records[i];
    QString d;
    d.reserve(r.size[Number] + r.size[Group] + 2);
    d += view(r, Number);
    d += u'!';
    d += view(r, Group);
    if (m_keyed) {
        d += u'!';
        d += extra(i, Video);
        d += u'!';
        d += extra(i, Note);
    }
    return d;
}

QStringView ParsedCatalogue::searchKey(qsizetype i) const
{
    const Record& r = m_records[i];
    // keyFolded picks the buffer that keyAt and keySize refer to.
    return QStringView(r.keyFolded ? m_folded : m_text).sliced(r.keyAt, r.keySize);
}

// Joins the lines into one text so the constructor can read the file in a single pass.
ParsedCatalogue parseCatalogue(const QStringList& lines)
{
    return ParsedCatalogue(lines.join(u'\n'));
}

QList<int> listRecords(const ParsedCatalogue& catalogue, ListingMode mode, const QString& group,
                       bool ownerMode)
{
    QList<int> listed;
    // Only a compact catalogue outside owner mode skips entries that are not marked.
    const bool markerTest = catalogue.compact() && !ownerMode;
    const int size = int(catalogue.size());
    for (int i = 0; i < size; ++i) {
        if (markerTest && !catalogue.marked(i))
            continue;
        bool match = false;
        switch (mode) {
        case ListingMode::Products:
            match = catalogue.kind(i) == 1;
            break;
        case ListingMode::Groups:
            match = catalogue.kind(i) == 2;
            break;
        case ListingMode::Members:
            // The group is compared as text with the given group.
            match = catalogue.group(i) == group;
            break;
        }
        if (match)
            listed.append(i);
    }
    return listed;
}

// Parses the lines and then copies out each entry that listRecords returns.
QList<ProductEntry> listCatalogue(const QStringList& lines, ListingMode mode, const QString& group,
                                  bool ownerMode)
{
    const ParsedCatalogue catalogue = parseCatalogue(lines);
    QList<ProductEntry> entries;
    for (int i : listRecords(catalogue, mode, group, ownerMode))
        entries.append(catalogue.entry(i));
    return entries;
}

QList<ProductEntry> branchesOf(const QStringList& lines, const QString& productNumber)
{
    QList<ProductEntry> entries;
    // The first line is skipped. For "12:5:Big+x" the number is "12", the price is "5" and the
    // text is "Big". Without a first colon the number is empty and the whole line counts as the
    // rest. Without a second colon the price is empty and the name is the whole rest.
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
        if (number == productNumber) {
            ProductEntry entry;
            entry.text = cutAtPlus(name).toString();
            entry.price = price;
            entry.number = number;
            entries.append(entry);
        }
    }
    return entries;
}

// For example, "12!3!v!n" gives number "12", group "3", video "v" and note "n". The note takes
// everything left after the third "!".
ProductDetail parseDetail(const QString& detail)
{
    ProductDetail d;
    QString rest = detail;
    d.number = cutField(rest);
    d.group = cutField(rest);
    d.video = cutField(rest);
    d.note = rest;
    return d;
}

} // namespace nuvo
