#include "OrderOutbox.h"

#include "AppState.h"
#include "Clock.h"
#include "FileError.h"
#include "Platform.h"
#include "TextFile.h"
#include "Texts.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>

#include <algorithm>

namespace nuvo {

namespace {

constexpr auto kEntryExtension = ".order";
// A kept order is a whole order document; nothing larger is read back as one.
constexpr qint64 kMaxEntryBytes = qint64(16) << 20;

QByteArray encodeEntry(const KeptOrder& order)
{
    QJsonObject o;
    o[QStringLiteral("name")] = order.name;
    o[QStringLiteral("storeNumber")] = order.storeNumber;
    o[QStringLiteral("storeName")] = order.storeName;
    o[QStringLiteral("parentFolder")] = order.folders.parentFolder;
    o[QStringLiteral("storeFolder")] = order.folders.storeFolder;
    o[QStringLiteral("made")] = order.made.toString(Qt::ISODateWithMs);
    o[QStringLiteral("total")] = order.total;
    o[QStringLiteral("logRecord")] = QJsonArray::fromStringList(order.logRecord);
    o[QStringLiteral("document")] = QString::fromLatin1(order.document.toBase64());
    o[QStringLiteral("mayBeOnServer")] = order.mayBeOnServer;
    return QJsonDocument(o).toJson();
}

bool decodeEntry(const QByteArray& bytes, KeptOrder& order)
{
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    if (!doc.isObject())
        return false;
    const QJsonObject o = doc.object();
    order.name = o.value(QStringLiteral("name")).toString();
    order.storeNumber = o.value(QStringLiteral("storeNumber")).toString();
    order.storeName = o.value(QStringLiteral("storeName")).toString();
    order.folders = {o.value(QStringLiteral("parentFolder")).toString(),
                     o.value(QStringLiteral("storeFolder")).toString()};
    order.made =
        QDateTime::fromString(o.value(QStringLiteral("made")).toString(), Qt::ISODateWithMs);
    order.total = o.value(QStringLiteral("total")).toString();
    // Entries kept before this was recorded may be on the server, as was assumed then.
    order.mayBeOnServer = o.value(QStringLiteral("mayBeOnServer")).toBool(true);
    for (const QJsonValue& line : o.value(QStringLiteral("logRecord")).toArray())
        order.logRecord << line.toString();
    const auto document =
        QByteArray::fromBase64Encoding(o.value(QStringLiteral("document")).toString().toLatin1(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!document || order.name.isEmpty())
        return false;
    order.document = *document;
    return true;
}

// Removes the outbox's working copies whatever way a try ends.
struct RemoveOnExit {
    QStringList paths;
    ~RemoveOnExit()
    {
        for (const QString& path : paths)
            QFile::remove(path);
    }
};

// Inside a handler's nested loop (a transfer's wait, a message box) a try could
// interleave with that handler's own use of the log: it waits for the main loop.
bool atMainLoop()
{
    return QThread::currentThread()->loopLevel() <= 1;
}

} // namespace

OrderOutbox::OrderOutbox(Platform& platform, AppState& state, StoreServer& server, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
    , m_state(state)
    , m_server(server)
{
    m_timer.setInterval(kRetryMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_server.transfers().isRunning() && atMainLoop())
            sendInBackground();
    });
}

void OrderOutbox::sendInBackground()
{
    // A try nobody asked for tells only of a newly found conflict, and nothing it meets
    // (a cancel at quit, a full disk) may end the program: what was not sent stays
    // kept for the next try.
    Round round;
    try {
        round = sendWaiting(false);
    } catch (...) {
        return;
    }
    for (const QString& message : std::as_const(round.messages))
        Q_EMIT backgroundMessage(message);
}

QString OrderOutbox::folder() const
{
    return m_state.currentDir() + QStringLiteral("outbox/");
}

void OrderOutbox::keep(KeptOrder order)
{
    if (!QDir().mkpath(folder()))
        throw FileError(
            QStringLiteral("Cannot create folder \"%1\".").arg(QDir::toNativeSeparators(folder())));
    // The place in line is one past the last kept order, so the order made first goes first.
    int last = 0;
    for (const QString& file : QDir(folder()).entryList(
             {QStringLiteral("*") + QLatin1String(kEntryExtension)}, QDir::Files, QDir::Name))
        last = std::max(last, file.section(u'-', 0, 0).toInt());
    order.file = QStringLiteral("%1-%2%3")
                     .arg(last + 1, 6, 10, QLatin1Char('0'))
                     .arg(order.made.toString(QStringLiteral("yyyyMMdd-HHmmss")),
                          QLatin1String(kEntryExtension));
    writeFileAtomic(folder() + order.file, encodeEntry(order));
    armTimer();
    Q_EMIT changed();
}

QList<KeptOrder> OrderOutbox::orders() const
{
    QList<KeptOrder> out;
    const QStringList files = QDir(folder()).entryList(
        {QStringLiteral("*") + QLatin1String(kEntryExtension)}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        KeptOrder order;
        try {
            // An entry that cannot be read stays on disk untouched for whoever looks.
            if (!decodeEntry(readFileBytes(folder() + file, kMaxEntryBytes), order))
                continue;
        } catch (const FileError&) {
            continue;
        }
        order.file = file;
        out << order;
    }
    return out + m_sent;
}

int OrderOutbox::waitingCount() const
{
    int count = 0;
    for (const KeptOrder& order : orders())
        count += order.sentAt.isNull() ? 1 : 0;
    return count;
}

void OrderOutbox::start()
{
    connect(&m_server.transfers(), &TransferWorker::finished, this, &OrderOutbox::afterTransfer);
    armTimer();
    if (waitingCount() > 0) {
        m_tryQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_tryQueued = false;
            if (!m_server.transfers().isRunning())
                sendInBackground();
        });
    }
}

void OrderOutbox::afterTransfer()
{
    // Only a transfer of someone else's that reached the server; one try at a time.
    if (m_inRound || m_tryQueued || !m_server.reachedServer() || waitingCount() == 0)
        return;
    m_tryQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_tryQueued = false;
        if (!m_server.transfers().isRunning() && atMainLoop())
            sendInBackground();
        else
            afterTransfer();
    });
}

void OrderOutbox::armTimer()
{
    if (waitingCount() > 0) {
        if (!m_timer.isActive())
            m_timer.start();
    } else {
        m_timer.stop();
    }
}

OrderOutbox::Round OrderOutbox::sendWaiting(bool tell)
{
    Round round;
    if (m_inRound || m_server.transfers().isRunning())
        return round;
    m_inRound = true;
    struct EndRound {
        OrderOutbox& outbox;
        ~EndRound()
        {
            outbox.m_inRound = false;
            outbox.armTimer();
            Q_EMIT outbox.changed();
        }
    } endRound{*this};

    QList<KeptOrder> waiting;
    for (const KeptOrder& order : orders()) {
        if (order.sentAt.isNull())
            waiting << order;
    }
    if (waiting.isEmpty()) {
        if (tell)
            round.messages << texts::noWaitingOrders;
        return round;
    }
    bool reachable = true;
    QStringList transfersTold;
    for (const KeptOrder& order : std::as_const(waiting)) {
        const Attempt attempt = reachable ? sendOne(order, transfersTold) : Attempt::Unreachable;
        switch (attempt) {
        case Attempt::Sent:
            markSent(order);
            ++round.sent;
            break;
        case Attempt::Conflict:
            if (tell || !m_conflictsSaid.contains(order.file))
                round.messages << texts::orderExists + order.name;
            m_conflictsSaid.insert(order.file);
            break;
        case Attempt::Unreachable:
            // The others would fail the same way; they wait for the next try.
            reachable = false;
            break;
        case Attempt::Failed:
            break;
        }
    }
    if (tell && round.sent > 0)
        round.messages << texts::waitingOrdersSent.arg(round.sent);
    // A try nobody asked for does not tell of the server's failures.
    if (tell)
        round.messages = transfersTold + round.messages;
    return round;
}

OrderOutbox::Attempt OrderOutbox::sendOne(const KeptOrder& order, QStringList& told)
{
    const QString local = folder() + order.file + QStringLiteral(".send");
    const QString theirs = folder() + order.file + QStringLiteral(".server");
    RemoveOnExit tidy{{local, theirs}};
    writeFileAtomic(local, order.document);
    // Recorded before the rename is asked for: a program killed while the server renames
    // must find the order its own at the next start, not another one.
    std::function<bool()> markAsked;
    if (!order.mayBeOnServer) {
        KeptOrder asked = order;
        asked.mayBeOnServer = true;
        markAsked = [entry = folder() + order.file, bytes = encodeEntry(asked)] {
            try {
                writeFileAtomic(entry, bytes);
                return true;
            } catch (const FileError&) {
                return false;
            }
        };
    }
    const StoreServer::UploadResult sent =
        m_server.upload(m_server.binaryClient(), FolderKind::Store, order.folders, local,
                        order.name, true, texts::sendingWaitingOrders, markAsked);
    told += sent.messages;
    switch (sent.result) {
    case StoreServer::UploadOutcome::Sent:
        return Attempt::Sent;
    case StoreServer::UploadOutcome::NotConnected:
        return Attempt::Unreachable;
    case StoreServer::UploadOutcome::Exists:
        break;
    case StoreServer::UploadOutcome::NothingToSend:
    case StoreServer::UploadOutcome::DirectoryMissing:
    case StoreServer::UploadOutcome::FileMissing:
    case StoreServer::UploadOutcome::LocalFailure:
    case StoreServer::UploadOutcome::ListingTooLarge:
        return Attempt::Failed;
    }
    // A file of that name is there: this order, sent before while its reply was lost,
    // or another one. Only the same bytes make it this one, and only when a try got
    // as far as the rename: an order that never reached the server is not there, even
    // when an earlier order of the same cart is.
    if (!order.mayBeOnServer)
        return Attempt::Conflict;
    const StoreServer::TransferResult fetched =
        m_server.downloadWhole(m_server.binaryClient(), FolderKind::Store, order.folders,
                               order.name, theirs, texts::sendingWaitingOrders);
    told += fetched.messages;
    if (fetched.result != TransferOutcome::Transferred)
        return Attempt::Failed;
    QFile file(theirs);
    if (file.size() != order.document.size())
        return Attempt::Conflict;
    if (!file.open(QIODevice::ReadOnly))
        return Attempt::Failed;
    return file.readAll() == order.document ? Attempt::Sent : Attempt::Conflict;
}

void OrderOutbox::markSent(const KeptOrder& order)
{
    KeptOrder sent = order;
    sent.sentAt = m_platform.clock->now();
    sent.document.clear();
    m_sent << sent;
    QFile::remove(folder() + order.file);
    m_conflictsSaid.remove(order.file);
    if (!order.logRecord.isEmpty()) {
        m_state.appendLog(order.logRecord);
        m_state.saveLog();
    }
}

} // namespace nuvo
