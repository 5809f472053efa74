#pragma once

#include <functional>

namespace nuvo {

class Dialogs;

// Runs a handler body; a failure ends it and is shown in the default error box,
// running out of memory and exceptions of any type included. What the body
// changed before the failure stays as it is.
void guarded(Dialogs& dialogs, const std::function<void()>& body);

} // namespace nuvo
