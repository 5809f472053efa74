#pragma once

#include <QWidget>

#include <functional>

namespace nuvo {

class AppState;
class StoreExchange;
struct Platform;

// The ledger file's two buttons, for the store's owner once signed in: fetch the
// store's ledger, send the local one.
class LedgerPanel : public QWidget {
    Q_OBJECT
public:
    LedgerPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                QWidget* parent = nullptr);

public Q_SLOTS:
    void fetchLedger();
    void sendLedger();

private:
    void run(const std::function<void()>& body);

    Platform& m_platform;
    StoreExchange& m_exchange;
};

} // namespace nuvo
