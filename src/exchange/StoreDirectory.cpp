#include "StoreDirectory.h"

#include "FileError.h"
#include "KeyedLine.h"
#include "SafeName.h"
#include "Texts.h"

#include <QFileInfo>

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
    QString imtno, imtnm, imtcode;
    int n = 1;
    for (const QString& text : lines) {
        const KeyedLine line(text);
        if (line.is(u"1_1")) {
            imtno = line.value();
        } else if (line.is(u"1_2")) {
            imtnm = line.value();
        } else if (line.is(u"1_5")) {
            imtcode = line.value();
            if (imtcode == u"2") {
                EntryPicture picture;
                picture.category = categoryPicture(imtno);
                picture.kind = picture.category == CategoryPicture::None
                                   ? EntryPicture::Kind::Placeholder
                                   : EntryPicture::Kind::Category;
                entries.append(makeEntry(imtnm, imtno, n, picture));
                ++n;
            }
        }
    }
}

void buildStoreList(const QStringList& lines, const QString& category, const QString& currentDir,
                    QList<ListEntry>& entries)
{
    const CategoryPicture categoryPic = categoryPicture(category);
    QString imtno, imtnm, imtup;
    int n = 1;
    for (const QString& text : lines) {
        const KeyedLine line(text);
        if (line.is(u"1_1")) {
            imtno = line.value();
        } else if (line.is(u"1_2")) {
            imtnm = line.value();
        } else if (line.is(u"1_4")) {
            imtup = line.value();
            if (imtup != category)
                continue;
            EntryPicture picture;
            const QString file = currentDir + imtno + QStringLiteral(".jpg");
            if (isPlainName(imtno) && QFileInfo::exists(file)) {
                picture.kind = EntryPicture::Kind::File;
                picture.file = file;
            } else if (categoryPic != CategoryPicture::None) {
                picture.kind = EntryPicture::Kind::Category;
                picture.category = categoryPic;
            }
            entries.append(makeEntry(imtnm, imtno, n, picture));
            ++n;
        }
    }
}

DirectoryIndex::DirectoryIndex(const QStringList& lines)
{
    QString imtno, imtnm;
    for (const QString& text : lines) {
        const KeyedLine line(text);
        const QStringView key = line.key();
        if (key == u"1_1") {
            imtno = line.value();
        } else if (key == u"1_2") {
            imtnm = line.value();
        } else if (key == u"1_4") {
            m_stores[line.value()].append({imtno, imtnm});
        } else if (key == u"1_5") {
            if (line.value() == u"2")
                m_categories.append({imtno, imtnm});
        }
    }
}

void DirectoryIndex::listCategories(QList<ListEntry>& entries) const
{
    int n = 1;
    for (const Named& c : m_categories) {
        EntryPicture picture;
        picture.category = categoryPicture(c.number);
        picture.kind = picture.category == CategoryPicture::None ? EntryPicture::Kind::Placeholder
                                                                 : EntryPicture::Kind::Category;
        entries.append(makeEntry(c.name, c.number, n++, picture));
    }
}

void DirectoryIndex::listStores(const QString& category, const QString& currentDir,
                                QList<ListEntry>& entries) const
{
    const auto stores = m_stores.constFind(category);
    if (stores == m_stores.cend())
        return;
    const CategoryPicture categoryPic = categoryPicture(category);
    int n = 1;
    entries.reserve(stores->size());
    for (const Named& s : *stores) {
        EntryPicture picture;
        picture.category = categoryPic;
        if (isPlainName(s.number)) {
            picture.kind = EntryPicture::Kind::File;
            picture.file = currentDir + s.number + QStringLiteral(".jpg");
        } else if (categoryPic != CategoryPicture::None) {
            picture.kind = EntryPicture::Kind::Category;
        }
        entries.append(makeEntry(s.name, s.number, n++, picture));
    }
}

} // namespace nuvo
