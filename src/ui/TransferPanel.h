#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace nuvo {

class TransferWorker;

// The progress panel a window shows over itself while a transfer its handler
// started runs: what moves, bytes and percentage (a busy bar when the size is
// unknown), and a cancel button. While it is up, input anywhere but the panel is
// dropped, not kept for later; closing the window cancels the transfer.
class TransferPanel : public QWidget {
    Q_OBJECT
public:
    TransferPanel(TransferWorker& worker, QWidget* window);
    ~TransferPanel() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void begin(const QString& title);
    void showProgress(qint64 done, qint64 total);
    void end();
    bool mine() const;

    TransferWorker& m_worker;
    QWidget* m_window;
    QLabel* m_title;
    QProgressBar* m_bar;
    QLabel* m_bytes;
    QPushButton* m_cancel;
    bool m_filtering = false;
    bool m_active = false;
    // Closed and not shown again: its handler's later transfers end at once.
    bool m_windowClosed = false;
};

} // namespace nuvo
