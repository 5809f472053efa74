#pragma once

#include "TextFile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace nuvo {

inline const QString kDirectoryArchive = QStringLiteral("actaswq.zip");
inline const QString kDirectoryFile = QStringLiteral("actaswq.json");

// The pictures that stand for a category number, named after what they show.
enum class CategoryPicture {
    None,
    AddressBook,
    Shop,
    ToDoList,
    ProductReport,
    Calendar,
    DeliveryList,
};
CategoryPicture categoryPicture(const QString& categoryNumber);

struct EntryPicture {
    enum class Kind { None, Placeholder, Category, File } kind = Kind::None;
    CategoryPicture category = CategoryPicture::None;
    QString file;
    bool operator==(const EntryPicture&) const = default;
};

// One entry of the directory list.
struct ListEntry {
    QString text;   // the name formatted with the running number
    QString number; // the record number, as a pick reads it back
    int index = 0;  // the record number as a whole number
    EntryPicture picture;
};

// The name used as a format template whose one argument is the running number:
// "%d" gives the number, "%%" one "%"; a width or precision in the directive is
// not applied; a directive that takes no integer, or a second one, fails with FileError.
QString formatEntryName(const QString& name, int n);
// A record number as a whole number; FileError when it is not one.
int toWholeNumber(const QString& text);

// Builds the category list from the directory's lines: an entry for each record
// whose "1_5" is exactly "2". Entries made before a failure stay in `entries`.
void buildCategoryList(const QStringList& lines, QList<ListEntry>& entries);

// Builds the list of stores whose "1_4" equals the category number exactly. A
// store's picture is currentDir + number + ".jpg" when that file exists.
void buildStoreList(const QStringList& lines, const QString& category, const QString& currentDir,
                    QList<ListEntry>& entries);

// The directory read once per fetch and once at start: the categories, and per
// category its stores in file order, so that a tap lists a category without
// reading the file again. Names are formatted when listed, so a bad one fails
// at the same entry as when the lines themselves are read.
class DirectoryIndex {
public:
    DirectoryIndex() = default;
    // Reads a directory file in one pass, as readLinesInto does without keeping its
    // text; only the numbers and names listed are kept, side by side in one string.
    // What was there before is replaced, and kept when reading fails.
    LinesRead read(const QString& path, qint64 limit);

    // As buildCategoryList.
    void listCategories(QList<ListEntry>& entries) const;
    // As buildStoreList, but without a look at the disk per store: an entry whose
    // number is a plain name gets its picture file, to be looked for when drawn, and
    // the category's picture to fall back on.
    void listStores(const QString& category, const QString& currentDir,
                    QList<ListEntry>& entries) const;

private:
    class Reader;
    struct Named {
        quint32 numberAt = 0, nameAt = 0;
        quint16 numberSize = 0, nameSize = 0;
    };
    struct Category {
        QString number;
        std::vector<Named> stores;
    };
    QString number(const Named& n) const { return m_names.mid(n.numberAt, n.numberSize); }
    QString name(const Named& n) const { return m_names.mid(n.nameAt, n.nameSize); }

    QString m_names;
    std::vector<Named> m_categories;
    // The stores by their category number, in file order.
    std::vector<Category> m_byCategory;
};

} // namespace nuvo
