/*
 * Filters a source list by folded text: setQuery folds and stores the trimmed query, and
 * filterAcceptsRow folds each row's display text and keeps the rows that contain it.
 */
#include "FoldedFilterModel.h"

#include "ArabicFold.h"

namespace nuvo {

FoldedFilterModel::FoldedFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{}

void FoldedFilterModel::setQuery(const QString& typed)
{
    const QString folded = foldForSearch(typed.trimmed());
    // A query that folds to the same text, such as one that differs only in outer spaces, leaves
    // the filter as it is.
    if (folded == m_query)
        return;
    m_query = folded;
    invalidateRowsFilter();
}

bool FoldedFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_query.isEmpty())
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return foldForSearch(index.data(Qt::DisplayRole).toString()).contains(m_query);
}

} // namespace nuvo
