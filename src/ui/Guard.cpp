#include "Guard.h"

#include "Dialogs.h"
#include "FileError.h"

#include <exception>

namespace nuvo {

void guarded(Dialogs& dialogs, const std::function<void()>& body)
{
    try {
        body();
    } catch (const FileError& e) {
        dialogs.showError(e.message());
    } catch (const std::exception& e) {
        dialogs.showError(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace nuvo
