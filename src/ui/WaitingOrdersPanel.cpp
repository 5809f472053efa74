/*
 * Lists the outbox's kept orders, one row each, and sends them when asked. showWaiting rebuilds
 * the whole list from the outbox, both at construction and on every changed signal. It also hides
 * the panel whenever the outbox is empty. Sending claims the transfer worker for this panel's
 * window for the length of the call and shows each message the round returns.
 */
#include "WaitingOrdersPanel.h"

#include "Guard.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "Texts.h"
#include "TransferWorker.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace nuvo {

WaitingOrdersPanel::WaitingOrdersPanel(Platform& platform, OrderOutbox& outbox,
                                       TransferWorker& transfers, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_outbox(outbox)
    , m_transfers(transfers)
{
    setObjectName(QStringLiteral("PanelWaitingOrders"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("ListWaitingOrders"));
    m_list->setAccessibleName(texts::waitingOrders);
    // Room for one order of two lines; more orders scroll.
    m_list->setFixedHeight(60);
    m_list->setWordWrap(true);
    auto* sendButton =
        makeButton(QStringLiteral("ButtonSendWaiting"), texts::sendWaitingOrders, this);
    row->addWidget(m_list, 1);
    row->addWidget(sendButton);
    connect(sendButton, &QPushButton::clicked, this, &WaitingOrdersPanel::sendWaitingOrders);
    connect(&m_outbox, &OrderOutbox::changed, this, &WaitingOrdersPanel::showWaiting);
    // Called once here, so the panel starts shown or hidden to match the outbox.
    showWaiting();
}

void WaitingOrdersPanel::showWaiting()
{
    const QList<KeptOrder> orders = m_outbox.orders();
    m_list->clear();
    for (const KeptOrder& order : orders) {
        // A null sentAt means the order has not gone yet; otherwise the row gives the hour and
        // minute it was sent.
        const QString state =
            order.sentAt.isNull()
                ? texts::orderWaiting
                : texts::orderSentAt.arg(order.sentAt.toString(QStringLiteral("HH:mm")));
        // Whether it went comes first, so a narrow row never hides it.
        m_list->addItem(state + QStringLiteral(" · ") + order.storeName + QStringLiteral(" · ") +
                        order.made.toString(QStringLiteral("MM/dd HH:mm")) + QStringLiteral(" · ") +
                        order.total);
    }
    // Nothing kept, nothing to show: the tab stays as it always was.
    setVisible(!orders.isEmpty());
}

void WaitingOrdersPanel::sendWaitingOrders()
{
    // The claim is held until the function returns, covering the whole send and its messages.
    const TransferWorker::Claim claim(m_transfers, window());
    guarded(*m_platform.dialogs, [this] {
        const OrderOutbox::Round round = m_outbox.sendWaiting(true);
        // The round's messages are shown one after another, in the order the outbox gave them.
        for (const QString& message : round.messages)
            showMessageOf(*m_platform.dialogs, message);
    });
}

} // namespace nuvo
