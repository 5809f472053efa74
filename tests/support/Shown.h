#pragma once

#include "Dialogs.h"
#include "Outcome.h"

namespace nuvo::test {

// Shows an outcome's messages as a window does, and gives its result, so a test of
// the exchange layer reads what the user would be told from its recorded dialogs.
template <typename Result> Result shown(Dialogs& dialogs, const Outcome<Result>& outcome)
{
    for (const QString& message : outcome.messages)
        dialogs.showMessage(message);
    return outcome.result;
}

} // namespace nuvo::test
