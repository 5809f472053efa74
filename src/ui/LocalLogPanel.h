#pragma once

#include <QWidget>

class QTextEdit;

namespace nuvo {

class AppState;
struct Platform;

// The services window's "Log File" page: the local log as it stands, and the button
// that clears it.
class LocalLogPanel : public QWidget {
    Q_OBJECT
public:
    LocalLogPanel(Platform& platform, AppState& state, QWidget* parent = nullptr);

public Q_SLOTS:
    void clearLog();

private:
    Platform& m_platform;
    AppState& m_state;
    QTextEdit* m_logView = nullptr;
};

} // namespace nuvo
