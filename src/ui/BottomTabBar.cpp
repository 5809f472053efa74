/*
 * Draws a strip of equal-width tabs, each with its icon centred near the top and its caption
 * below. tabSizeHint splits the parent's width evenly, and paintEvent draws every tab itself
 * rather than using the base class's drawing. Both rely on the same kTabHeight and kTabIconSize.
 */
#include "BottomTabBar.h"

#include <QPainter>

namespace nuvo {

namespace {
constexpr int kTabHeight = 49;
constexpr int kTabIconSize = 22;
} // namespace

BottomTabBar::BottomTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setExpanding(true);
    // No base line is drawn here, because paintEvent draws its own line along the top edge.
    setDrawBase(false);
    setElideMode(Qt::ElideRight);
    setIconSize(QSize(kTabIconSize, kTabIconSize));
}

QSize BottomTabBar::tabSizeHint(int index) const
{
    // Floored at 1 so that an empty bar does not divide by zero; with 370 pixels across and four
    // tabs, each tab asks for 92.
    const int n = qMax(1, count());
    const int available = parentWidget() ? parentWidget()->width() : width();
    Q_UNUSED(index);
    return QSize(qMax(40, available / n), kTabHeight);
}

QSize BottomTabBar::minimumTabSizeHint(int index) const
{
    Q_UNUSED(index);
    return QSize(40, kTabHeight);
}

void BottomTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette pal = palette();
    painter.fillRect(rect(), pal.color(QPalette::Window));
    painter.setPen(pal.color(QPalette::Mid));
    painter.drawLine(rect().topLeft(), rect().topRight());
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool selected = i == currentIndex();
        if (selected) {
            painter.fillRect(r.adjusted(2, 1, -2, 0), pal.color(QPalette::Highlight).lighter(185));
            painter.fillRect(QRect(r.left() + 6, r.top() + 1, r.width() - 12, 3),
                             pal.color(QPalette::Highlight));
        }
        const QRect iconRect(r.center().x() - kTabIconSize / 2, r.top() + 4, kTabIconSize,
                             kTabIconSize);
        tabIcon(i).paint(&painter, iconRect, Qt::AlignCenter,
                         isTabEnabled(i) ? QIcon::Normal : QIcon::Disabled);
        // The selected caption stands out by its colour and the tab's fill; a bold face
        // would be one more face to load before the first paint.
        painter.setPen(selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::WindowText));
        // For a tab whose rect runs from row 0 to row 48, the icon ends at row 25, so the caption
        // box starts at row 26 and is 48 - 25 - 1 = 22 rows high.
        const QRect textRect(r.left() + 2, iconRect.bottom() + 1, r.width() - 4,
                             r.bottom() - iconRect.bottom() - 1);
        const QString text = fontMetrics().elidedText(tabText(i), Qt::ElideRight, textRect.width());
        painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

} // namespace nuvo
