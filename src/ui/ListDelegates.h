#pragma once

#include <QStyledItemDelegate>

class QAbstractScrollArea;
class QLabel;

namespace nuvo {

// A list entry as the phone lists show it, whatever the window's direction: the
// picture at the left, the text aligned to the right, wrapped and vertically centred.
class PictureEntryDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    PictureEntryDelegate(QSize picture, int rowHeight, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // Where the picture and the text of an entry occupying `item` are drawn.
    QRect pictureRect(const QRect& item) const;
    QRect textRect(const QRect& item) const;

    QSize m_picture;
    int m_rowHeight;
};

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

// Draws text within a rectangle, right to left, wrapped at word boundaries or, for a
// word longer than the line, anywhere; lines that do not fit the height are dropped.
void drawWrappedText(QPainter* painter, const QRect& rect, const QString& text,
                     Qt::Alignment alignment);

// A short grey text in the middle of a list, grid or browser, shown while it holds
// nothing. The caller shows and hides it; it follows the view's size and takes no input.
QLabel* addEmptyText(QAbstractScrollArea* view, const QString& objectName, const QString& text);

} // namespace nuvo
