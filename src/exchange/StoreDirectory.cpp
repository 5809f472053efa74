/*
 * Turns the store directory into list entries for its categories and for the stores of one
 * category. Two paths lead there: buildCategoryList and buildStoreList walk lines already read on
 * every call, while DirectoryIndex reads the file once through its Reader, packs every kept number
 * and name into one string, and lists from that. Both paths make entries through makeEntry, so the
 * text, index and picture rules match, and a bad name or number throws FileError at the same entry
 * either way.
 */
#include "StoreDirectory.h"

#include "FileError.h"
#include "KeyedLine.h"
#include "SafeName.h"
#include "TextFile.h"
#include "Texts.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace nuvo {

CategoryPicture categoryPicture(const QString& n)
{
    // Only these exact category numbers have their own picture; any other string, one with blanks
    // around it included, gives None and the callers fall back to a placeholder or no picture.
    if (n == u"16401")
        return CategoryPicture::AddressBook;
    if (n == u"16402" || n == u"16404" || n == u"16405")
        return CategoryPicture::DeliveryList;
    if (n == u"16403")
        return CategoryPicture::ProductReport;
    if (n == u"16406")
        return CategoryPicture::Shop;
    if (n == u"16407")
        return CategoryPicture::ToDoList;
    if (n == u"16408")
        return CategoryPicture::Calendar;
    return CategoryPicture::None;
}

QString formatEntryName(const QString& name, int n)
{
    QString out;
    bool argumentUsed = false;
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = name.at(i);
        if (c != u'%') {
            out += c;
            continue;
        }
        // "%%" is copied as one "%" and does not use up the argument.
        if (i + 1 < size && name.at(i + 1) == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // %[-][width][.precision]d|u|x. Width and precision are read past, never
        // used: the name comes from the server, and "%9999d" would make every
        // entry ten thousand characters long.
        qsizetype j = i + 1;
        if (j < size && name.at(j) == u'-')
            ++j;
        while (j < size && name.at(j).isDigit())
            ++j;
        if (j < size && name.at(j) == u'.') {
            ++j;
            while (j < size && name.at(j).isDigit())
                ++j;
        }
        // The directive ends at the first character after an optional "-", digits and a "." with
        // digits; a "%" at the end of the name gives a null type and is refused, as is "%s" or any
        // second directive. Example: "Shop %05d" with n 7 gives "Shop 7".
        const QChar type = j < size ? name.at(j).toLower() : QChar();
        if (argumentUsed || (type != u'd' && type != u'u' && type != u'x'))
            throw FileError(
                QStringLiteral("Format '%1' invalid or incompatible with argument").arg(name));
        argumentUsed = true;
        // "x" prints n as unsigned upper-case hexadecimal, so 255 gives "FF" and -1 gives
        // "FFFFFFFF"; "u" prints it unsigned and "d" keeps the sign. The letter was lowered first,
        // so "%X" and "%D" work too.
        out += type == u'x' ? QString::number(uint(n), 16).toUpper()
                            : (type == u'u' ? QString::number(uint(n)) : QString::number(n));
        // i moves to the type letter and the loop's ++i steps past it.
        i = j;
    }
    return out;
}

int toWholeNumber(const QString& text)
{
    bool ok = false;
    // Leading blanks are trimmed before parsing but a trailing space still fails through the
    // endsWith check: " 12" gives 12, "12 " throws. A value outside int's range fails toInt and
    // throws as well.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || text.endsWith(u' '))
        throw FileError(texts::notAWholeNumber.arg(text));
    return value;
}

namespace {

ListEntry makeEntry(const QString& name, const QString& number, int n, EntryPicture picture)
{
    ListEntry entry;
    entry.text = formatEntryName(name, n);
    entry.number = number;
    // Either formatEntryName or toWholeNumber may throw here, before the caller appends, so a
    // failing record adds no entry.
    entry.index = toWholeNumber(number);
    entry.picture = std::move(picture);
    return entry;
}

} // namespace

void buildCategoryList(const QStringList& lines, QList<ListEntry>& entries)
{
    // number and name carry over between records: a "1_5" of "2" pairs with the last "1_1" and
    // "1_2" seen, even an earlier record's when its own lines are missing or come later.
    QString number, name, code;
    int n = 1;
    for (const QString& text : lines) {
        const KeyedLine line(text);
        if (line.is(u"1_1")) {
            number = line.value();
        } else if (line.is(u"1_2")) {
            name = line.value();
        } else if (line.is(u"1_5")) {
            code = line.value();
            if (code == u"2") {
                EntryPicture picture;
                picture.category = categoryPicture(number);
                picture.kind = picture.category == CategoryPicture::None
                                   ? EntryPicture::Kind::Placeholder
                                   : EntryPicture::Kind::Category;
                entries.append(makeEntry(name, number, n, picture));
                // n counts only the entries made, so the running numbers have no gaps for skipped
                // records.
                ++n;
            }
        }
    }
}

void buildStoreList(const QStringList& lines, const QString& category, const QString& currentDir,
                    QList<ListEntry>& entries)
{
    const CategoryPicture categoryPic = categoryPicture(category);
    QString number, name, parent;
    int n = 1;
    for (const QString& text : lines) {
        const KeyedLine line(text);
        if (line.is(u"1_1")) {
            number = line.value();
        } else if (line.is(u"1_2")) {
            name = line.value();
        } else if (line.is(u"1_4")) {
            parent = line.value();
            // Only an exact match counts; each matching "1_4" adds a store with the number and
            // name seen last.
            if (parent != category)
                continue;
            EntryPicture picture;
            const QString file = currentDir + number + QStringLiteral(".jpg");
            // A number that is not a plain name never leads to a file on disk; such a store, or
            // one whose file is absent, gets the category picture, or Kind::None when the category
            // has none.
            if (isPlainName(number) && QFileInfo::exists(file)) {
                picture.kind = EntryPicture::Kind::File;
                picture.file = file;
            } else if (categoryPic != CategoryPicture::None) {
                picture.kind = EntryPicture::Kind::Category;
                picture.category = categoryPic;
            }
            entries.append(makeEntry(name, number, n, picture));
            ++n;
        }
    }
}

namespace {

// Equal numbers, compared as memory rather than a character at a time.
struct SameChars {
    // Both views hold UTF-16 code units, so equal byte spans mean equal numbers; memcmp is skipped
    // for empty views, whose data pointer may be null.
    bool operator()(std::u16string_view a, std::u16string_view b) const noexcept
    {
        return a.size() == b.size() &&
               (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
    }
};

std::u16string_view charsOf(QStringView text)
{
    // QChar and char16_t are both 16-bit code units, so the view covers the same characters
    // without a copy and lives only as long as the text it points into.
    return {reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())};
}

} // namespace

// Takes the directory's lines in order into an index. A category's stores are
// found by its number through views of the numbers held in the index's
// categories, whose characters stay where they are as the list grows.
class DirectoryIndex::Reader final : public LineReceiver {
public:
    explicit Reader(DirectoryIndex& index)
        : m_index(index)
    {}

    // The first character is not looked at; characters 1 to 3 pick the key, so "1_3", "1_6" and
    // every "2_" line are dropped before a KeyedLine is built.
    void line(QStringView line) override
    {
        // Only keys "1_1", "1_2", "1_4" and "1_5" count, told apart by their characters.
        if (line.size() < 4 || line[1] != u'1' || line[2] != u'_')
            return;
        const QStringView value = KeyedLine(line).valueView();
        switch (line[3].unicode()) {
        case u'1':
            // A new number or name starts a new pair, so the copy keep() made for the old pair no
            // longer applies.
            m_number = value;
            m_kept.reset();
            break;
        case u'2':
            m_name = value;
            m_kept.reset();
            break;
        case u'4':
            // Each "1_4" adds the current record to that category's stores, so a record with two
            // "1_4" lines appears under both.
            m_index.m_byCategory[categoryOf(value)].stores.push_back(keep());
            break;
        case u'5':
            // Only a value of exactly "2" marks a category, as in buildCategoryList.
            if (value.size() == 1 && value[0] == u'2')
                m_index.m_categories.push_back(keep());
            break;
        default:
            break;
        }
    }
    void restart() override
    {
        // Starting over drops everything gathered, the map included, whose views point into the
        // old index's category numbers.
        m_index = DirectoryIndex();
        m_categories.clear();
        m_lastCategory = SIZE_MAX;
        m_number = m_name = QStringView();
        m_kept.reset();
    }
    // The record's number and name may be needed after their lines are gone.
    void linesGone() override
    {
        // m_number and m_name are views into the line buffer; copying them into owned strings and
        // pointing the views there keeps them valid for a "1_4" or "1_5" read after the buffer
        // holding "1_1" or "1_2" is gone.
        m_heldNumber = m_number.toString();
        m_heldName = m_name.toString();
        m_number = m_heldNumber;
        m_name = m_heldName;
    }
    // squeeze gives back the spare capacity left by appending every number and name.
    void finish() { m_index.m_names.squeeze(); }

private:
    size_t categoryOf(QStringView value)
    {
        auto& categories = m_index.m_byCategory;
        const std::u16string_view number = charsOf(value);
        // The last category found is tried first, so a run of stores under one category skips the
        // hash lookup.
        if (m_lastCategory != SIZE_MAX &&
            SameChars()(number, charsOf(categories[m_lastCategory].number)))
            return m_lastCategory;
        const auto found = m_categories.find(number);
        if (found != m_categories.end())
            return m_lastCategory = found->second;
        // A new category is appended and the map is keyed by a view of the stored copy, not of
        // value, which points into a line that will go.
        m_lastCategory = categories.size();
        categories.push_back({value.toString(), {}});
        m_categories.emplace(charsOf(categories.back().number), m_lastCategory);
        return m_lastCategory;
    }
    // The current record's number and name, copied into the index once.
    Named keep()
    {
        // Number and name are appended once per record however many "1_4" or "1_5" lines use them;
        // the Named holds where each sits in m_names, and number() and name() cut them out again
        // with mid.
        if (!m_kept) {
            QString& names = m_index.m_names;
            Named n;
            n.numberAt = quint32(names.size());
            n.numberSize = quint16(m_number.size());
            names += m_number;
            n.nameAt = quint32(names.size());
            n.nameSize = quint16(m_name.size());
            names += m_name;
            m_kept = n;
        }
        return *m_kept;
    }

    DirectoryIndex& m_index;
    std::unordered_map<std::u16string_view, size_t, std::hash<std::u16string_view>, SameChars>
        m_categories;
    size_t m_lastCategory = SIZE_MAX;
    QStringView m_number, m_name;
    QString m_heldNumber, m_heldName;
    std::optional<Named> m_kept;
};

LinesRead DirectoryIndex::read(const QString& path, qint64 limit)
{
    // Filling a separate index and moving it in at the end is what keeps the old one when
    // readLinesInto throws; finish() runs first so the kept string carries no spare capacity.
    DirectoryIndex fresh;
    Reader reader(fresh);
    const LinesRead read = readLinesInto(path, limit, reader);
    reader.finish();
    *this = std::move(fresh);
    return read;
}

void DirectoryIndex::listCategories(QList<ListEntry>& entries) const
{
    int n = 1;
    // Categories are listed in the order their "1_5" lines appeared, numbered from 1.
    for (const Named& c : m_categories) {
        const QString categoryNumber = number(c);
        EntryPicture picture;
        picture.category = categoryPicture(categoryNumber);
        picture.kind = picture.category == CategoryPicture::None ? EntryPicture::Kind::Placeholder
                                                                 : EntryPicture::Kind::Category;
        entries.append(makeEntry(name(c), categoryNumber, n++, picture));
    }
}

void DirectoryIndex::listStores(const QString& category, const QString& currentDir,
                                QList<ListEntry>& entries) const
{
    // A linear search by exact number; an unknown number lists nothing and leaves entries as they
    // were.
    const auto stores = std::find_if(m_byCategory.begin(), m_byCategory.end(),
                                     [&](const Category& c) { return c.number == category; });
    if (stores == m_byCategory.end())
        return;
    const CategoryPicture categoryPic = categoryPicture(category);
    int n = 1;
    entries.reserve(qsizetype(stores->stores.size()));
    for (const Named& s : stores->stores) {
        const QString storeNumber = number(s);
        EntryPicture picture;
        // The category picture is set on every entry, file entries included, so drawing has it to
        // fall back on.
        picture.category = categoryPic;
        if (isPlainName(storeNumber)) {
            picture.kind = EntryPicture::Kind::File;
            picture.file = currentDir + storeNumber + QStringLiteral(".jpg");
        } else if (categoryPic != CategoryPicture::None) {
            picture.kind = EntryPicture::Kind::Category;
        }
        entries.append(makeEntry(name(s), storeNumber, n++, picture));
    }
}

} // namespace nuvo
