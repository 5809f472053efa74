/*
 * Lays a label over a list's viewport that shows when the model has no rows. It shows one text
 * while a search is typed and another otherwise, and re-checks on every row change, reset, layout
 * change or search edit.
 */
#include "EmptyListNote.h"

#include "Texts.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvo {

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
    // The list must already have its model, since only this model's signals are connected.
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
    // An empty whenEmpty text keeps the note hidden until a search is typed.
    setVisible(m_list->model()->rowCount() == 0 && !text.isEmpty());
}

} // namespace nuvo
