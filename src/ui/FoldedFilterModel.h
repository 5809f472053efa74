#pragma once

#include <QSortFilterProxyModel>

namespace nuvo {

// Keeps the entries whose text holds what the user typed, both folded the way
// Arabic readers type (hamza forms, alef maqsura, taa marbuta, harakat, digits).
class FoldedFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FoldedFilterModel(QObject* parent = nullptr);

    void setQuery(const QString& typed);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QString m_query;
};

} // namespace nuvo
