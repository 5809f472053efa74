#pragma once

#include <QWidget>

class QTabWidget;

namespace nuvo {

class AppState;
struct Platform;

// The services window: owner sign-in, reports, statements, calls and the local log.
class TPhoneDialerForm : public QWidget {
    Q_OBJECT
public:
    TPhoneDialerForm(Platform& platform, AppState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void TabItem3Click();

private:
    Platform& m_platform;
    AppState& m_state;
    QTabWidget* TabControl1 = nullptr;
    QWidget* TabItem3 = nullptr;
};

} // namespace nuvo
