#include "TabPage.h"

#include <utility>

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

DeferredPage::DeferredPage(const QString& name, std::function<void(QWidget* page)> build,
                           QWidget* parent)
    : TabPage(parent)
    , m_build(std::move(build))
{
    setObjectName(name);
}

void DeferredPage::build()
{
    // Taken out first: what the page's controls do while being made may ask for the page.
    if (const std::function<void(QWidget*)> build = std::exchange(m_build, nullptr))
        build(this);
}

void DeferredPage::setVisible(bool visible)
{
    // Made before it shows, so its controls show with it.
    if (visible)
        build();
    TabPage::setVisible(visible);
}

} // namespace nuvo
