/*
 * Turns any exception that escapes a handler body into a message box or an error box, and shows an
 * outcome's messages while skipping empty ones.
 */
#include "Guard.h"

#include "Dialogs.h"
#include "FileError.h"
#include "Texts.h"
#include "TransferWorker.h"

#include <exception>
#include <new>

namespace nuvo {

void guarded(Dialogs& dialogs, const std::function<void()>& body)
{
    try {
        body();
    } catch (const TransferBusy&) {
        dialogs.showMessage(texts::transferBusy);
    } catch (const TransferCancelled& e) {
        if (!e.quiet())
            dialogs.showMessage(texts::transferCancelled);
    } catch (const FileError& e) {
        // The messages the operation gathered before it failed are shown first, then the error
        // itself.
        showMessagesOf(dialogs, e.toldBefore());
        dialogs.showError(e.message());
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so it has to be caught before the general
        // clause to get its own text.
        dialogs.showError(texts::outOfMemory);
    } catch (const std::exception& e) {
        dialogs.showError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        // Nothing may leave a handler: Qt's event loop cannot carry it.
        dialogs.showError(texts::unexpectedFailure);
    }
}

void showMessageOf(Dialogs& dialogs, const QString& message)
{
    if (!message.isEmpty())
        dialogs.showMessage(message);
}

void showMessagesOf(Dialogs& dialogs, const QStringList& messages)
{
    for (const QString& message : messages)
        showMessageOf(dialogs, message);
}

} // namespace nuvo
