#pragma once

#include "StoreServer.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace nuvo {

class AppState;
struct Platform;

// An order (or owner record) that did not reach the server, as the outbox keeps it.
struct KeptOrder {
    QString file;        // the entry's own file in the outbox folder
    QString name;        // the order's file name in the store folder
    QString storeNumber; // the directory's store number
    QString storeName;
    RemoteStore folders;
    QDateTime made;
    QString total;
    QStringList logRecord; // appended to the local log once the order is on the server
    QByteArray document;   // the exact bytes the store receives
    QDateTime sentAt;      // null while the order waits
    // Whether a try asked the server to rename the order into place and had no
    // answer: only then can a file of its name on the server be this order.
    bool mayBeOnServer = false;
};

// Orders that could not be sent, one file per order in "outbox/" of the data
// folder, and the procedure that sends them when the server can be reached: at
// start, after another transfer reached the server, every few minutes while any
// wait, and when the customer asks. An order is never sent twice: a file of its
// name already on the server is compared with the kept one.
class OrderOutbox : public QObject {
    Q_OBJECT
public:
    OrderOutbox(Platform& platform, AppState& state, StoreServer& server,
                QObject* parent = nullptr);

    QString folder() const;

    // Writes the order into the outbox (atomically) and gives it its place in line.
    void keep(KeptOrder order);

    // Waiting orders in the order they were made, then those sent during this run.
    QList<KeptOrder> orders() const;
    int waitingCount() const;

    struct Round {
        int sent = 0; // sent now, or found already on the server
        // What the customer is told of the round, in the order it happened.
        QStringList messages;
    };
    // One try over every waiting order. With tell, the round's messages give the
    // transfers' failures first, then every conflict and the outcome; without, only
    // a newly found conflict is said. Skipped while a transfer runs.
    Round sendWaiting(bool tell);

    // Tries once now and arms the timer and the try after other transfers.
    void start();

    static constexpr int kRetryMilliseconds = 3 * 60 * 1000;
    void setRetryInterval(int ms) { m_timer.setInterval(ms); }

Q_SIGNALS:
    void changed();
    // A try nobody asked for found something the customer must hear of.
    void backgroundMessage(const QString& message);

private:
    enum class Attempt { Sent, Conflict, Failed, Unreachable };
    // The transfers' failure messages are added to `told`.
    Attempt sendOne(const KeptOrder& order, QStringList& told);
    void markSent(const KeptOrder& order);
    void armTimer();
    void afterTransfer();
    void sendInBackground();

    Platform& m_platform;
    AppState& m_state;
    StoreServer& m_server;
    QTimer m_timer;
    QList<KeptOrder> m_sent;
    QSet<QString> m_conflictsSaid;
    bool m_inRound = false;
    bool m_tryQueued = false;
};

} // namespace nuvo
