#pragma once

#include <QTabBar>

namespace nuvo {

// Phone-like tabs along the bottom: the icon above the caption, all tabs equally wide.
class BottomTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit BottomTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace nuvo
