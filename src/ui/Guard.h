#pragma once

#include <functional>

namespace nuvo {

class Dialogs;

// Runs a handler body; a failure ends it and is shown in the default error box.
// What the body changed before the failure stays as it is.
void guarded(Dialogs& dialogs, const std::function<void()>& body);

} // namespace nuvo
