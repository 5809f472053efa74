#pragma once

#include "Cart.h"
#include "OrderDocument.h"
#include "Outcome.h"
#include "StoreServer.h"

namespace nuvo {

class AppState;
class OrderOutbox;
struct Platform;

// Sends the cart as an order file into the current store's folder, with its
// record in the local log.
class OrderSubmission {
public:
    enum class Result {
        NoMobile,  // the mobile field is empty or still holds its placeholder; nothing written,
                   // and the caller offers the field
        EmptyCart, // nothing written
        Sent,      // the cart is emptied and the log saved
        Exists,    // a file of that name is already there; the cart and the local file stay
        Kept,      // the server could not be reached: the order waits in the outbox and
                   // the cart is emptied; its log record comes once it is sent
        Failed,    // this device failed; the local order file and the cart stay
    };

    OrderSubmission(Platform& platform, AppState& state, StoreServer& server, OrderOutbox& outbox);

    // note: the order note, lines joined by CR LF; store: the store the order goes to.
    // The outcome's messages are what the customer is told: the transfer's own
    // failure first, then sent, already there, kept or nothing to send.
    Outcome<Result> sendOrder(OrderKind kind, Cart& cart, const QString& note,
                              const CurrentStore& store);

private:
    StoreServer::UploadResult upload(const QString& name, const CurrentStore& store);

    Platform& m_platform;
    AppState& m_state;
    StoreServer& m_server;
    OrderOutbox& m_outbox;
};

} // namespace nuvo
