#include "OrderSubmission.h"

#include "AppState.h"
#include "Clock.h"
#include "Dialogs.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "SafeName.h"
#include "StoreServer.h"
#include "TextFile.h"
#include "Texts.h"

#include <QFile>

namespace nuvo {

OrderSubmission::OrderSubmission(Platform& platform, AppState& state, StoreServer& server,
                                 OrderOutbox& outbox)
    : m_platform(platform)
    , m_state(state)
    , m_server(server)
    , m_outbox(outbox)
{}

OrderSubmission::Result OrderSubmission::sendOrder(OrderKind kind, Cart& cart, const QString& note,
                                                   const CurrentStore& store)
{
    const QString mobile = m_state.customerMobile();
    // An empty field would name the order ".htms", a file no store can tell apart.
    if (mobile == texts::placeholderMobile || mobile.trimmed().isEmpty())
        return Result::NoMobile;
    if (cart.lines().isEmpty())
        return Result::EmptyCart;
    requirePlainName(store.tfolder);

    const QDateTime now = m_platform.clock->now();
    const QString name = orderFileName(kind, mobile, now);
    requirePlainName(name);
    const QStringList document =
        orderDocument(cart, {cart.totalText(), m_state.customerName(), name, note});
    m_state.setNoteText(document.join(u'\n'));
    const QStringList logRecord = orderLogRecord(cart, dateTimeStamp(now), kind);
    m_state.appendLog(logRecord);
    try {
        writeLines(m_state.currentDir() + name, document, TextEncoding::Utf8Bom);
    } catch (...) {
        m_state.loadLog();
        throw;
    }

    StoreServer::UploadOutcome outcome = StoreServer::UploadOutcome::FileMissing;
    try {
        outcome = upload(name, store, cart.totalText());
    } catch (...) {
        // Cancelled: as when not sent, the record leaves the log and the file stays.
        m_state.loadLog();
        throw;
    }
    switch (outcome) {
    case StoreServer::UploadOutcome::Sent:
        m_state.saveLog();
        cart.clear();
        m_state.setNoteText(QString());
        return Result::Sent;
    case StoreServer::UploadOutcome::Exists:
        m_state.loadLog();
        return Result::Exists;
    case StoreServer::UploadOutcome::NotConnected:
    case StoreServer::UploadOutcome::DirectoryMissing:
    case StoreServer::UploadOutcome::FileMissing: {
        // The server could not take it now: the outbox sends it later, and the log
        // gets its record only then.
        m_state.loadLog();
        const QString local = m_state.currentDir() + name;
        m_outbox.keep({QString(), name, store.ltswqn, store.lcmonm, remoteStoreOf(store), now,
                       cart.totalText(), logRecord, readFileBytes(local), QDateTime()});
        QFile::remove(local);
        cart.clear();
        m_state.setNoteText(QString());
        m_platform.dialogs->showMessage(texts::orderKept);
        return Result::Kept;
    }
    case StoreServer::UploadOutcome::NothingToSend:
    case StoreServer::UploadOutcome::LocalFailure:
    case StoreServer::UploadOutcome::ListingTooLarge:
        break;
    }
    // Not sent: the record leaves the log; the order file stays for another try.
    m_state.loadLog();
    return Result::Failed;
}

StoreServer::UploadOutcome OrderSubmission::upload(const QString& name, const CurrentStore& store,
                                                   const QString& total)
{
    const QString local = m_state.currentDir() + name;
    const StoreServer::UploadOutcome outcome =
        m_server.upload(m_server.IdFTP1(), FolderKind::Store, remoteStoreOf(store), local, name,
                        true, texts::sendingOrder);
    switch (outcome) {
    case StoreServer::UploadOutcome::Sent:
        // The server holds the whole file under its name: the local copy may go.
        QFile::remove(local);
        m_platform.dialogs->showMessage(texts::orderSent + u'\n' + texts::sentToStore +
                                        store.lcmonm + u'\n' + texts::sentTotal + total);
        break;
    case StoreServer::UploadOutcome::Exists:
        // The file on the server is another one; this order stays for another try.
        m_platform.dialogs->showMessage(texts::orderExists);
        break;
    case StoreServer::UploadOutcome::NothingToSend:
    case StoreServer::UploadOutcome::NotConnected:
    case StoreServer::UploadOutcome::DirectoryMissing:
    case StoreServer::UploadOutcome::FileMissing:
    case StoreServer::UploadOutcome::LocalFailure:
    case StoreServer::UploadOutcome::ListingTooLarge:
        break;
    }
    return outcome;
}

} // namespace nuvo
