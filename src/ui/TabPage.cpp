#include "TabPage.h"

namespace nuvo {

QSize TabPage::sizeHint() const
{
    return m_shown ? QWidget::sizeHint() : QSize();
}

QSize TabPage::minimumSizeHint() const
{
    return m_shown ? QWidget::minimumSizeHint() : QSize();
}

void TabPage::showEvent(QShowEvent* event)
{
    if (!m_shown) {
        m_shown = true;
        // The tab control now counts this page's sizes too.
        updateGeometry();
    }
    QWidget::showEvent(event);
}

} // namespace nuvo
