#pragma once

#include <QTabWidget>

namespace nuvo {

// A tab control with its tabs at the bottom, 49 pixels high.
class BottomTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit BottomTabWidget(QWidget* parent = nullptr);
};

} // namespace nuvo
