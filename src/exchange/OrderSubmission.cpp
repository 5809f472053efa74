#include "OrderSubmission.h"

#include "AppState.h"
#include "Clock.h"
#include "FileError.h"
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

Outcome<OrderSubmission::Result> OrderSubmission::sendOrder(OrderKind kind, Cart& cart,
                                                            const QString& note,
                                                            const CurrentStore& store)
{
    const QString mobile = m_state.customerMobile();
    // An empty field would name the order ".htms", a file no store can tell apart.
    if (mobile == texts::placeholderMobile || mobile.trimmed().isEmpty())
        return {Result::NoMobile, {}};
    if (cart.lines().isEmpty())
        return {Result::EmptyCart, {texts::nothingToSend}};
    requirePlainName(store.storeFolder);

    const QDateTime now = m_platform.clock->now();
    const QString name = orderFileName(kind, mobile, now);
    requirePlainName(name);
    const QStringList document =
        orderDocument(cart, {cart.totalText(), m_state.customerName(), name, note});
    m_state.setNoteText(document.join(u'\n'));
    // The record enters the log only with a sent order, so a failure or a cancel leaves
    // nothing to take back out.
    const QStringList logRecord = orderLogRecord(cart, dateTimeStamp(now), kind);
    const QString local = m_state.currentDir() + name;
    writeLines(local, document, TextEncoding::Utf8Bom);

    const StoreServer::UploadResult sent = upload(name, store);
    // What the transfer itself tells comes first.
    Outcome<Result> outcome{Result::Failed, sent.messages};
    switch (sent.result) {
    case StoreServer::UploadOutcome::Sent: {
        const QString total = cart.totalText();
        m_state.appendLog(logRecord);
        m_state.saveLog();
        cart.clear();
        m_state.setNoteText(QString());
        outcome.result = Result::Sent;
        outcome.messages << texts::orderSent + u'\n' + texts::sentToStore + store.storeName +
                                u'\n' + texts::sentTotal + total;
        return outcome;
    }
    case StoreServer::UploadOutcome::Exists:
        // The file on the server is another one; this order stays for another try.
        outcome.result = Result::Exists;
        outcome.messages << texts::orderExists;
        return outcome;
    case StoreServer::UploadOutcome::NotConnected:
    case StoreServer::UploadOutcome::DirectoryMissing:
    case StoreServer::UploadOutcome::FileMissing:
        // The server could not take it now: the outbox sends it later, and the log
        // gets its record only then.
        try {
            m_outbox.keep({QString(), name, store.storeNumber, store.storeName,
                           remoteStoreOf(store), now, cart.totalText(), logRecord,
                           readFileBytes(local), QDateTime(), m_server.lastUploadAskedRename()});
        } catch (const FileError& e) {
            // The customer hears why it was not sent as well as why it was not kept.
            throw e.toldAfter(outcome.messages);
        }
        QFile::remove(local);
        cart.clear();
        m_state.setNoteText(QString());
        outcome.result = Result::Kept;
        outcome.messages << texts::orderKept;
        return outcome;
    case StoreServer::UploadOutcome::NothingToSend:
    case StoreServer::UploadOutcome::LocalFailure:
    case StoreServer::UploadOutcome::ListingTooLarge:
        break;
    }
    // Not sent: the order file stays for another try.
    return outcome;
}

StoreServer::UploadResult OrderSubmission::upload(const QString& name, const CurrentStore& store)
{
    const QString local = m_state.currentDir() + name;
    const StoreServer::UploadResult outcome =
        m_server.upload(m_server.binaryClient(), FolderKind::Store, remoteStoreOf(store), local,
                        name, true, texts::sendingOrder);
    // The server holds the whole file under its name: the local copy may go.
    if (outcome.result == StoreServer::UploadOutcome::Sent)
        QFile::remove(local);
    return outcome;
}

} // namespace nuvo
