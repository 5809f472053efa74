#pragma once

#include <QLabel>
#include <QSortFilterProxyModel>

class QAbstractItemView;
class QLineEdit;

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

// A short text inside a list that shows no entries: nothing matched the search,
// or the list is still empty and the text says how to fill it.
class EmptyListNote : public QLabel {
    Q_OBJECT
public:
    EmptyListNote(QAbstractItemView* list, QLineEdit* search, const QString& whenEmpty);

private:
    void refresh();

    QAbstractItemView* m_list;
    QLineEdit* m_search;
    QString m_whenEmpty;
};

// A search box that filters the list through a FoldedFilterModel over source.
QLineEdit* makeListSearch(const QString& objectName, QAbstractItemView* list,
                          QAbstractItemModel* source, const QString& whenEmpty = QString());

} // namespace nuvo
