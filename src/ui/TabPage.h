#pragma once

#include <QWidget>

#include <functional>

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

// A tab's page whose controls are made the first time it is shown or the window
// needs them, so that start-up makes only the page on screen.
class DeferredPage : public TabPage {
    Q_OBJECT
public:
    // build lays the page's controls out on the page it is given.
    DeferredPage(const QString& name, std::function<void(QWidget* page)> build,
                 QWidget* parent = nullptr);

    void build();
    void setVisible(bool visible) override;

private:
    std::function<void(QWidget* page)> m_build;
};

} // namespace nuvo
