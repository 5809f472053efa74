/*
 * Serves a list of ListEntry values to item views, with text, number, index and picture kind each
 * under its own role. Pictures come from category icons built once, a shared placeholder, or image
 * files loaded on first draw. Loaded files are cached by path until setEntries replaces the list.
 */
#include "EntryListModel.h"

#include "Widgets.h"

#include <QFileInfo>
#include <QPixmap>

namespace nuvo {

EntryListModel::EntryListModel(QObject* parent)
    : QAbstractListModel(parent)
{}

void EntryListModel::setEntries(QList<ListEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    // Dropped along with the entries, so a file changed or added since then is looked at again.
    m_files.clear();
    endResetModel();
}

int EntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QIcon EntryListModel::categoryIcon(CategoryPicture picture)
{
    static const QHash<CategoryPicture, QIcon> icons = {
        {CategoryPicture::AddressBook, nuvo::picture(QStringLiteral("category-addressbook"))},
        {CategoryPicture::Shop, nuvo::picture(QStringLiteral("category-shop"))},
        {CategoryPicture::ToDoList, nuvo::picture(QStringLiteral("category-todo"))},
        {CategoryPicture::ProductReport, nuvo::picture(QStringLiteral("category-report"))},
        {CategoryPicture::Calendar, nuvo::picture(QStringLiteral("category-calendar"))},
        {CategoryPicture::DeliveryList, nuvo::picture(QStringLiteral("category-delivery"))},
    };
    // A picture not in the table, None included, gives an empty icon.
    return icons.value(picture);
}

QIcon EntryListModel::placeholderIcon()
{
    static const QIcon icon = nuvo::picture(QStringLiteral("placeholder"));
    return icon;
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const ListEntry& entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return entry.text;
    case NumberRole:
        return entry.number;
    case IndexRole:
        return entry.index;
    case PictureKindRole:
        return int(entry.picture.kind);
    case Qt::TextAlignmentRole:
        // Entries align to the trailing side, which is the left in a right-to-left layout.
        return int(Qt::AlignTrailing | Qt::AlignVCenter);
    case Qt::DecorationRole:
        switch (entry.picture.kind) {
        case EntryPicture::Kind::None:
            return {};
        case EntryPicture::Kind::Placeholder:
            return placeholderIcon();
        case EntryPicture::Kind::Category:
            return categoryIcon(entry.picture.category);
        case EntryPicture::Kind::File: {
            // The file is looked for when its entry is first drawn; without it the entry
            // shows its category's picture, if it has one.
            auto it = m_files.find(entry.picture.file);
            if (it == m_files.end()) {
                QIcon icon;
                // An existing file is scaled to 50 by 40 regardless of its shape, so a 100 by 100
                // image shows at 50 by 40.
                if (QFileInfo::exists(entry.picture.file))
                    icon =
                        QIcon(QPixmap(entry.picture.file)
                                  .scaled(50, 40, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
                else if (entry.picture.category != CategoryPicture::None)
                    icon = categoryIcon(entry.picture.category);
                // An empty icon is stored too, so a missing file with no category is not looked
                // for again until setEntries.
                it = m_files.insert(entry.picture.file, icon);
            }
            return *it;
        }
        }
        return {};
    default:
        return {};
    }
}

} // namespace nuvo
