/*
 * Paints list entries with a fixed-size picture at the left and wrapped, right-aligned text
 * filling the rest. Both rectangles come from the item's rectangle, so painting always uses the
 * same layout. The row height is fixed at construction.
 */
#include "PictureEntryDelegate.h"

#include "ListDelegates.h"

#include <QApplication>
#include <QPainter>

namespace nuvo {

namespace {
constexpr int kMargin = 6;
} // namespace

PictureEntryDelegate::PictureEntryDelegate(QSize picture, int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_picture(picture)
    , m_rowHeight(rowHeight)
{}

QRect PictureEntryDelegate::pictureRect(const QRect& item) const
{
    // The picture is centred vertically: with an item 75 high and a picture 60 high, it starts 7
    // pixels below the item's top ((75 - 60) / 2, integer division).
    return QRect(item.left() + kMargin, item.top() + (item.height() - m_picture.height()) / 2,
                 m_picture.width(), m_picture.height());
}

QRect PictureEntryDelegate::textRect(const QRect& item) const
{
    // The text starts one margin past the picture's right edge and stops one margin short of the
    // item's right edge, with 2 pixels trimmed at top and bottom.
    const int left = pictureRect(item).right() + 1 + kMargin;
    return QRect(left, item.top() + 2, item.right() - kMargin - left, item.height() - 4);
}

QSize PictureEntryDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The list gives each entry its whole width; only the height is the entry's own.
    return QSize(1, m_rowHeight);
}

void PictureEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    painter->save();
    // The style's item panel goes down first, so selection and hover backgrounds lie under the
    // picture and the text.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        icon.paint(painter, pictureRect(opt.rect), Qt::AlignCenter);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(opt.font);
    drawWrappedText(painter, textRect(opt.rect), index.data(Qt::DisplayRole).toString(),
                    Qt::AlignRight | Qt::AlignVCenter);
    painter->restore();
}

} // namespace nuvo
