#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace nuvo {

class Dialogs;

// Runs a handler body; a failure ends it and is shown in the default error box,
// running out of memory and exceptions of any type included. What the body
// changed before the failure stays as it is.
void guarded(Dialogs& dialogs, const std::function<void()>& body);

// Shows what an operation tells the user, when it tells anything.
void showMessageOf(Dialogs& dialogs, const QString& message);
// Shows each of an outcome's messages, in order.
void showMessagesOf(Dialogs& dialogs, const QStringList& messages);

} // namespace nuvo
