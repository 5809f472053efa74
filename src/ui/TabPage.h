#pragma once

#include <QWidget>

namespace nuvo {

// A tab's page that is laid out when first shown. Until then it gives the tab
// control no size of its own, so the window's first paint neither lays out nor
// loads the fonts of pages that are not on screen.
class TabPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_shown = false;
};

} // namespace nuvo
