#include "RightToLeftTextDelegate.h"

namespace nuvo {

void RightToLeftTextDelegate::initStyleOption(QStyleOptionViewItem* option,
                                              const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    // The cell's place follows the grid's direction; only the reading order changes.
    option->displayAlignment = QStyle::visualAlignment(option->direction, option->displayAlignment);
    option->direction = Qt::RightToLeft;
}

} // namespace nuvo
