/*
 * Sets up a tab widget whose tab bar is a BottomTabBar placed along its bottom edge.
 */
#include "BottomTabWidget.h"

#include "BottomTabBar.h"

namespace nuvo {

BottomTabWidget::BottomTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new BottomTabBar(this));
    setTabPosition(QTabWidget::South);
    setDocumentMode(true);
}

} // namespace nuvo
