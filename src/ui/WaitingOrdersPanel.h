#pragma once

#include <QWidget>

class QListWidget;

namespace nuvo {

class OrderOutbox;
class TransferWorker;
struct Platform;

// The orders that did not reach the server, listed under the cart, and the button
// that sends them; hidden while the outbox holds none.
class WaitingOrdersPanel : public QWidget {
    Q_OBJECT
public:
    WaitingOrdersPanel(Platform& platform, OrderOutbox& outbox, TransferWorker& transfers,
                       QWidget* parent = nullptr);

public Q_SLOTS:
    // "ارسال الطلبات المعلقة": one try over the outbox, its outcome said.
    void sendWaitingOrders();

private:
    void showWaiting();

    Platform& m_platform;
    OrderOutbox& m_outbox;
    TransferWorker& m_transfers;
    QListWidget* m_list = nullptr;
};

} // namespace nuvo
