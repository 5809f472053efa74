#include "ProductListModel.h"

#include "ArabicFold.h"
#include "EntryListModel.h"
#include "ListDelegates.h"
#include "Widgets.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <string>

namespace nuvo {

namespace {

// A product without a picture of its own never shows the shop's house, which
// stands for a store, nor an empty place: it gets a neutral picture instead.
QIcon pictureWithoutFile(CategoryPicture category)
{
    if (category == CategoryPicture::Shop || category == CategoryPicture::None)
        return picture(QStringLiteral("no-picture"));
    return EntryListModel::categoryIcon(category);
}

// Whether key holds query (not empty). Names are short and a query's first letter
// rarely repeats in them, so looking for that letter and comparing the rest there
// costs far less per entry than a general substring search.
bool holds(QStringView key, QStringView query)
{
    const qsizetype rest = query.size() - 1;
    if (key.size() <= rest)
        return false;
    const char16_t first = query.front().unicode();
    const char16_t* const more = query.utf16() + 1;
    const char16_t* at = key.utf16();
    const char16_t* const last = at + (key.size() - rest);
    while ((at = std::char_traits<char16_t>::find(at, size_t(last - at), first))) {
        if (std::char_traits<char16_t>::compare(at + 1, more, size_t(rest)) == 0)
            return true;
        ++at;
    }
    return false;
}

// The positions among from whose search keys hold query, in the same order.
QVector<int> holding(const ParsedCatalogue& all, const QVector<int>& from, QStringView query)
{
    QVector<int> found(from.size());
    int* out = found.data();
    for (int i : from) {
        if (holds(all.searchKey(i), query))
            *out++ = i;
    }
    found.resize(out - found.data());
    return found;
}

} // namespace

ProductListModel::ProductListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_all(std::make_shared<const ParsedCatalogue>())
{}

void ProductListModel::setCatalogue(std::shared_ptr<const ParsedCatalogue> all,
                                    const QString& folder, CategoryPicture category)
{
    beginResetModel();
    m_all = std::move(all);
    m_folder = folder;
    m_categoryIcon = pictureWithoutFile(category);
    m_pictures.clear();
    m_listed.clear();
    m_visible.clear();
    endResetModel();
}

void ProductListModel::setListed(QList<int> listed)
{
    m_listed = std::move(listed);
    const QString query = m_filter;
    m_filter.clear();
    applyFilter(query, false);
}

void ProductListModel::setEntries(QList<ProductEntry> entries, const QString& folder,
                                  CategoryPicture category)
{
    QList<int> listed(entries.size());
    for (int i = 0; i < listed.size(); ++i)
        listed[i] = i;
    setCatalogue(std::make_shared<const ParsedCatalogue>(ParsedCatalogue::fromEntries(entries)),
                 folder, category);
    setListed(std::move(listed));
}

void ProductListModel::clear()
{
    setEntries({}, m_folder, CategoryPicture::None);
}

void ProductListModel::setFilter(const QString& query)
{
    applyFilter(foldForSearch(query), true);
}

void ProductListModel::applyFilter(const QString& query, bool keepIfSame)
{
    QVector<int> visible;
    if (query.isEmpty())
        visible = m_listed;
    else if (!m_filter.isEmpty() && query.startsWith(m_filter))
        // The query only grew: what it still finds is among what it found before.
        visible = holding(*m_all, m_visible, query);
    else
        visible = holding(*m_all, m_listed, query);
    m_filter = query;
    // A letter that leaves the same entries listed leaves the list as it is: a
    // reset would lay out every row again and drop the current entry.
    if (keepIfSame && visible == m_visible)
        return;
    beginResetModel();
    m_visible = std::move(visible);
    endResetModel();
}

void ProductListModel::forgetPicture(const QString& number)
{
    for (auto it = m_pictures.begin(); it != m_pictures.end();) {
        if (m_all->number(it.key()) == number)
            it = m_pictures.erase(it);
        else
            ++it;
    }
    for (int row = 0; row < m_visible.size(); ++row) {
        if (m_all->number(m_visible[row]) == number)
            Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
    }
}

QModelIndex ProductListModel::index(int row, int column, const QModelIndex& parent) const
{
    // The list view asks for every row's index while it lays them out.
    if (parent.isValid() || column != 0 || row < 0 || row >= m_visible.size())
        return {};
    return createIndex(row, 0);
}

int ProductListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_visible.size());
}

QVariant ProductListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_visible.size())
        return {};
    const int i = m_visible[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_all->text(i).toString();
    case DetailRole:
        return m_all->detail(i);
    case PriceRole:
        return m_all->price(i).toString();
    case Qt::DecorationRole: {
        auto it = m_pictures.find(i);
        if (it == m_pictures.end()) {
            const QStringView number = m_all->number(i);
            const QString file = m_folder + number.toString() + QStringLiteral(".jpg");
            QIcon icon = m_categoryIcon;
            if (!number.isEmpty() && QFileInfo::exists(file)) {
                const QPixmap pixmap(file);
                if (!pixmap.isNull())
                    icon = QIcon(
                        pixmap.scaled(70, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
            it = m_pictures.insert(i, icon);
        }
        return *it;
    }
    default:
        return {};
    }
}

} // namespace nuvo
