#include "StoreDirectory.h"

#include "FileError.h"
#include "KeyedLine.h"
#include "SafeName.h"
#include "TextFile.h"
#include "Texts.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace nuvo {

CategoryPicture categoryPicture(const QString& n)
{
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
        const QChar type = j < size ? name.at(j).toLower() : QChar();
        if (argumentUsed || (type != u'd' && type != u'u' && type != u'x'))
            throw FileError(
                QStringLiteral("Format '%1' invalid or incompatible with argument").arg(name));
        argumentUsed = true;
        out += type == u'x' ? QString::number(uint(n), 16).toUpper()
                            : (type == u'u' ? QString::number(uint(n)) : QString::number(n));
        i = j;
    }
    return out;
}

int toWholeNumber(const QString& text)
{
    bool ok = false;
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
    entry.index = toWholeNumber(number);
    entry.picture = std::move(picture);
    return entry;
}

} // namespace

void buildCategoryList(const QStringList& lines, QList<ListEntry>& entries)
{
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
            if (parent != category)
                continue;
            EntryPicture picture;
            const QString file = currentDir + number + QStringLiteral(".jpg");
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

DirectoryIndex::DirectoryIndex(QStringView all)
{
    // A category's stores are found by its number through views of the numbers
    // held in m_byCategory, whose characters stay where they are as it grows.
    std::unordered_map<std::u16string_view, size_t> categories;
    size_t lastCategory = SIZE_MAX;
    QStringView number, name;
    std::optional<Named> kept; // number and name, once copied into m_names
    const auto keep = [&] {
        if (!kept) {
            Named n;
            n.numberAt = quint32(m_names.size());
            n.numberSize = quint16(number.size());
            m_names += number;
            n.nameAt = quint32(m_names.size());
            n.nameSize = quint16(name.size());
            m_names += name;
            kept = n;
        }
        return *kept;
    };
    LineCursor lines(all);
    QStringView line;
    while (lines.next(line)) {
        if (line.size() < 4)
            continue;
        const QStringView key = line.mid(1, 3);
        const QStringView value =
            line.size() > 6 ? line.mid(6, KeyedLine::kMaxValue) : QStringView();
        if (key == u"1_1") {
            number = value;
            kept.reset();
        } else if (key == u"1_2") {
            name = value;
            kept.reset();
        } else if (key == u"1_4") {
            const std::u16string_view category(reinterpret_cast<const char16_t*>(value.utf16()),
                                               size_t(value.size()));
            if (lastCategory == SIZE_MAX ||
                QStringView(m_byCategory[lastCategory].number) != value) {
                const auto found = categories.find(category);
                if (found != categories.end()) {
                    lastCategory = found->second;
                } else {
                    lastCategory = m_byCategory.size();
                    m_byCategory.push_back({value.toString(), {}});
                    const QString& held = m_byCategory.back().number;
                    categories.emplace(
                        std::u16string_view(reinterpret_cast<const char16_t*>(held.utf16()),
                                            size_t(held.size())),
                        lastCategory);
                }
            }
            m_byCategory[lastCategory].stores.push_back(keep());
        } else if (key == u"1_5") {
            if (value == u"2")
                m_categories.push_back(keep());
        }
    }
    m_names.squeeze();
}

void DirectoryIndex::listCategories(QList<ListEntry>& entries) const
{
    int n = 1;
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
