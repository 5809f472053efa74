#pragma once

#include <QWidget>

class QTabWidget;

namespace nuvo {

class AppState;
struct Platform;

// The shopping window: product list, cart, details and slides.
class TEndrMW : public QWidget {
    Q_OBJECT
public:
    TEndrMW(Platform& platform, AppState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void TabItem4Click();

private:
    Platform& m_platform;
    AppState& m_state;
    QTabWidget* TabControl1 = nullptr;
    QWidget* TabItem4 = nullptr;
};

} // namespace nuvo
