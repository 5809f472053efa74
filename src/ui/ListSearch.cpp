#include "ListSearch.h"

#include "ArabicFold.h"
#include "Texts.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvo {

FoldedFilterModel::FoldedFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{}

void FoldedFilterModel::setQuery(const QString& typed)
{
    const QString folded = foldForSearch(typed.trimmed());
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

EmptyListNote::EmptyListNote(QAbstractItemView* list, QLineEdit* search, const QString& whenEmpty)
    : QLabel(list->viewport())
    , m_list(list)
    , m_search(search)
    , m_whenEmpty(whenEmpty)
{
    setObjectName(list->objectName() + QStringLiteral("Note"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    auto* layout = new QVBoxLayout(list->viewport());
    layout->addWidget(this);
    QAbstractItemModel* model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &EmptyListNote::refresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &EmptyListNote::refresh);
    connect(model, &QAbstractItemModel::modelReset, this, &EmptyListNote::refresh);
    connect(model, &QAbstractItemModel::layoutChanged, this, &EmptyListNote::refresh);
    if (search)
        connect(search, &QLineEdit::textChanged, this, &EmptyListNote::refresh);
    refresh();
}

void EmptyListNote::refresh()
{
    const bool searching = m_search && !m_search->text().trimmed().isEmpty();
    const QString text = searching ? texts::noResults : m_whenEmpty;
    setText(text);
    setVisible(m_list->model()->rowCount() == 0 && !text.isEmpty());
}

QLineEdit* makeListSearch(const QString& objectName, QAbstractItemView* list,
                          QAbstractItemModel* source, const QString& whenEmpty)
{
    auto* search = new QLineEdit(list->parentWidget());
    search->setObjectName(objectName);
    // The placeholder is what a screen reader announces for an empty field.
    search->setPlaceholderText(texts::search);
    search->setAccessibleName(texts::search);
    search->setClearButtonEnabled(true);
    auto* filter = new FoldedFilterModel(list);
    filter->setSourceModel(source);
    list->setModel(filter);
    QObject::connect(search, &QLineEdit::textChanged, filter, &FoldedFilterModel::setQuery);
    new EmptyListNote(list, search, whenEmpty);
    // The box stands above the list, so Tab reaches it first.
    QWidget::setTabOrder(search, list);
    return search;
}

} // namespace nuvo
