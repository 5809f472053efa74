#pragma once

#include <QLabel>

class QAbstractItemView;
class QLineEdit;

namespace nuvo {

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

} // namespace nuvo
