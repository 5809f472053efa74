#pragma once

#include <QStyledItemDelegate>

namespace nuvo {

// Draws grid cells in a grid laid out left to right, each cell's text read right to
// left: column order and alignments stay as the grid places them, and an Arabic name
// with a Latin word or a number in it reads from its start at the right.
class RightToLeftTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace nuvo
