#include "CartGrid.h"

#include "ListDelegates.h"
#include "Texts.h"

#include <QLabel>
#include <QScrollBar>

namespace nuvo {

CartGrid::CartGrid(QWidget* parent)
    : QTableView(parent)
{
    // The columns stand from the left in the cart's order, as the grid is laid out;
    // each cell still reads right to left.
    setLayoutDirection(Qt::LeftToRight);
    setItemDelegate(new RightToLeftTextDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_emptyText = new QLabel(texts::emptyCart, viewport());
    m_emptyText->setObjectName(QStringLiteral("EmptyCartText"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyText->setStyleSheet(QStringLiteral("color: #757575; font-size: 14pt;"));
}

void CartGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CartGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(0);
}

void CartGrid::showEmptyText(bool empty)
{
    // Shown again, it would be styled now, though the grid's tab may not be on screen.
    if (empty == m_emptyTextShown)
        return;
    m_emptyTextShown = empty;
    m_emptyText->setVisible(empty);
}

void CartGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    m_emptyText->setGeometry(viewport()->rect());
}

} // namespace nuvo
