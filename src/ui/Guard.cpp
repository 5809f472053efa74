#include "Guard.h"

#include "Dialogs.h"
#include "FileError.h"
#include "Texts.h"
#include "TransferWorker.h"

#include <exception>

namespace nuvo {

void guarded(Dialogs& dialogs, const std::function<void()>& body)
{
    try {
        body();
    } catch (const TransferCancelled& e) {
        if (!e.quiet())
            dialogs.showMessage(texts::transferCancelled);
    } catch (const FileError& e) {
        dialogs.showError(e.message());
    } catch (const std::exception& e) {
        dialogs.showError(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace nuvo
