#pragma once

#include <QStyledItemDelegate>

namespace nuvo {

// Draws an entry: its picture, its text wrapped and centred, and its price as a
// button at the right; a press on the button is told apart from a tap on the entry.
class ProductDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kRowHeight = 75;
    static QRect buttonRect(const QRect& item);

    // Whether the price is drawn and pressed as a button; otherwise it is plain text.
    void setPriceIsButton(bool button) { m_priceIsButton = button; }
    // The picture's size, stretched into it; 70 by 60 unless set.
    void setPictureSize(QSize size) { m_picture = size; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

Q_SIGNALS:
    // A mouse release on an entry: on its price button, or anywhere else.
    void buttonClicked(const QModelIndex& index);
    void tapped(const QModelIndex& index);

private:
    bool m_priceIsButton = true;
    QSize m_picture{70, 60};
};

} // namespace nuvo
