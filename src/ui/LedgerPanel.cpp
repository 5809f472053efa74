/*
 * Two buttons fetch the store's ledger or send the local one through StoreExchange. Each click
 * runs inside runInWindow over the exchange's transfer worker and shows the outcome's messages in
 * order. The panel is visible only in owner mode and follows each change of it.
 */
#include "LedgerPanel.h"

#include "AppState.h"
#include "PanelRun.h"
#include "Platform.h"
#include "StoreExchange.h"
#include "Texts.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace nuvo {

LedgerPanel::LedgerPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                         QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_exchange(exchange)
{
    setObjectName(QStringLiteral("LedgerPanel"));
    auto* buttons = new QHBoxLayout(this);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto* fetchButton = makeButton(QStringLiteral("Button5"), texts::glFromFtp, this);
    auto* sendButton = makeButton(QStringLiteral("Button10"), texts::putToFtp, this);
    buttons->addWidget(fetchButton);
    buttons->addWidget(sendButton);
    connect(fetchButton, &QPushButton::clicked, this, &LedgerPanel::fetchLedger);
    connect(sendButton, &QPushButton::clicked, this, &LedgerPanel::sendLedger);
    setVisible(state.ownerMode());
    connect(&state, &AppState::ownerModeChanged, this,
            [this, &state] { setVisible(state.ownerMode()); });
}

void LedgerPanel::run(const std::function<void()>& body)
{
    // All ledger work goes through the exchange's own transfer worker, the same one the main
    // window hands to its TransferPanel.
    runInWindow(this, m_exchange.transfers(), *m_platform.dialogs, body);
}

void LedgerPanel::fetchLedger()
{
    run([this] { showMessagesOf(*m_platform.dialogs, m_exchange.fetchLedger().messages); });
}

void LedgerPanel::sendLedger()
{
    run([this] { showMessagesOf(*m_platform.dialogs, m_exchange.sendLedger().messages); });
}

} // namespace nuvo
