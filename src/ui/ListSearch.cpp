#include "ListSearch.h"

#include "EmptyListNote.h"
#include "Texts.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace nuvo {

void offerClearButtonFromFirstLetter(QLineEdit* search)
{
    QObject::connect(search, &QLineEdit::textChanged, search, [search](const QString& text) {
        if (!text.isEmpty())
            search->setClearButtonEnabled(true);
    });
}

QLineEdit* makeListSearch(const QString& objectName, QAbstractItemView* list,
                          QAbstractItemModel* source, const QString& whenEmpty)
{
    auto* search = new QLineEdit(list->parentWidget());
    search->setObjectName(objectName);
    // The placeholder is what a screen reader announces for an empty field.
    search->setPlaceholderText(texts::search);
    search->setAccessibleName(texts::search);
    offerClearButtonFromFirstLetter(search);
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
