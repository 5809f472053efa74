#pragma once

#include <QStyledItemDelegate>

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

} // namespace nuvo
