#pragma once

#include "FoldedFilterModel.h"

#include <QString>

class QAbstractItemModel;
class QAbstractItemView;
class QLineEdit;

namespace nuvo {

// Gives the search box its clear button with the first letter typed: the style reads
// the button's picture through an image plugin, which the window's opening need not load.
void offerClearButtonFromFirstLetter(QLineEdit* search);

// A search box that filters the list through a FoldedFilterModel over source; while
// the list shows nothing, an EmptyListNote says why (or whenEmpty, when given).
QLineEdit* makeListSearch(const QString& objectName, QAbstractItemView* list,
                          QAbstractItemModel* source, const QString& whenEmpty = QString());

} // namespace nuvo
