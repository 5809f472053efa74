#pragma once

#include "Dialogs.h"
#include "Guard.h"
#include "TransferWorker.h"

#include <QWidget>

#include <functional>

namespace nuvo {

// Runs a panel's handler body: the panel's window owns any transfer the body
// starts, so that window's progress panel covers it, and a failure ends the body
// in the default error box.
inline void runInWindow(const QWidget* panel, TransferWorker& transfers, Dialogs& dialogs,
                        const std::function<void()>& body)
{
    const TransferWorker::Claim claim(transfers, panel->window());
    guarded(dialogs, body);
}

} // namespace nuvo
