/*
 * Paints product entries with the picture at the left, the price at the right and the name wrapped
 * between them. The price is drawn either as a rounded button or as plain text. Mouse releases are
 * split between the price box and the rest of the entry using the same buttonRect that painting
 * uses, so the pressable area matches what is drawn.
 */
#include "ProductDelegate.h"

#include "ListDelegates.h"
#include "ProductListModel.h"
#include "Widgets.h"

#include <QMouseEvent>
#include <QPainter>

namespace nuvo {

// A 70 by 32 box near the item's right edge, centred vertically: for an item spanning x = 0 to 399
// it spans x = 323 to 392.
QRect ProductDelegate::buttonRect(const QRect& item)
{
    // At the right of the entry, whatever the layout direction.
    return QRect(item.right() - 76, item.top() + (item.height() - 32) / 2, 70, 32);
}

QSize ProductDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // The list gives each entry its whole width; only the height is the entry's own.
    return QSize(1, kRowHeight);
}

void ProductDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    painter->save();
    const QRect r = option.rect;
    const QPalette& pal = option.palette;
    // A selected entry gets a pale tint of the highlight colour rather than the full highlight,
    // and every entry ends with a thin separator line at its bottom.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(r, pal.color(QPalette::Highlight).lighter(180));
    painter->setPen(pal.color(QPalette::Midlight));
    painter->drawLine(r.bottomLeft(), r.bottomRight());

    // Picture at the left, price at the right and the name between them aligned
    // to the right, in any layout direction.
    const QRect button = buttonRect(r);
    const QRect picture(r.left() + 6, r.top() + (r.height() - m_picture.height()) / 2,
                        m_picture.width(), m_picture.height());
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!icon.isNull())
        icon.paint(painter, picture);

    painter->setRenderHint(QPainter::Antialiasing);
    if (m_priceIsButton) {
        painter->setPen(pal.color(QPalette::Mid));
        painter->setBrush(pal.color(QPalette::Button));
        painter->drawRoundedRect(button, 6, 6);
        painter->setPen(pal.color(QPalette::ButtonText));
    } else {
        painter->setPen(pal.color(QPalette::Text));
    }
    painter->drawText(button, Qt::AlignCenter, index.data(ProductListModel::PriceRole).toString());

    // The name starts 8 pixels past the picture and ends 8 pixels before the price box, hence the
    // 16 taken from the gap between them.
    const QRect text(picture.right() + 8, r.top() + 2, button.left() - picture.right() - 16,
                     r.height() - 4);
    painter->setPen(pal.color(QPalette::Text));
    drawWrappedText(painter, text, index.data(Qt::DisplayRole).toString(),
                    Qt::AlignRight | Qt::AlignVCenter);
    painter->restore();
}

bool ProductDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // Only a left-button release is handled and consumed. When the price is plain text, the whole
    // entry counts as a tap. Every other event goes to the base delegate.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (m_priceIsButton && buttonRect(option.rect).contains(mouse->position().toPoint()))
                Q_EMIT buttonClicked(index);
            else
                Q_EMIT tapped(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace nuvo
