#include "TransferWorker.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <utility>

namespace nuvo {

namespace {

// How often the waiting thread looks for progress and for the end.
constexpr int kPollMilliseconds = 25;

qint64 steadyMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TransferWorker::TransferWorker(QObject* parent)
    : QObject(parent)
{
    // Quitting the program while a transfer runs ends the transfer first.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { cancel(true); });
}

TransferWorker::~TransferWorker()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void TransferWorker::serve()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || m_body; });
        if (!m_body)
            return;
        const std::function<void()>& body = *m_body;
        lock.unlock();
        std::exception_ptr failure;
        try {
            body();
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        m_failure = failure;
        m_body = nullptr;
        m_bodyEnded = true;
        // The handler goes on as soon as the transfer ends; the poller only reports progress.
        // The slot is named, not a lambda: Qt's event queue orders the call after this
        // thread's writes through locks ThreadSanitizer cannot see, so the waiting thread
        // reads nothing of ours that this thread made for the call.
        QMetaObject::invokeMethod(m_loop, "quit", Qt::QueuedConnection);
        m_wake.notify_all();
    }
}

void TransferWorker::run(const QString& title, const std::function<void()>& body)
{
    if (m_running)
        throw TransferBusy();
    m_running = true;
    m_state = Running;
    m_quiet = false;
    m_cleanupUntil = 0;
    m_done = 0;
    m_total = 0;
    m_fresh = false;
    m_bodyEnded = false;
    Q_EMIT started(title);

    QEventLoop loop;
    {
        const std::lock_guard lock(m_mutex);
        m_body = &body;
        m_failure = nullptr;
        m_loop = &loop;
        if (!m_thread.joinable())
            m_thread = std::thread([this] { serve(); });
    }
    m_wake.notify_all();
    QTimer poller;
    poller.setInterval(kPollMilliseconds);
    connect(&poller, &QTimer::timeout, this, &TransferWorker::poll);
    poller.start();
    loop.exec();
    poller.stop();
    poll();
    // The loop also ends when the program quits; the transfer ends with it.
    if (!m_bodyEnded)
        cancel(true);
    std::exception_ptr failure;
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return !m_body; });
        failure = std::exchange(m_failure, nullptr);
        m_loop = nullptr;
    }

    const bool wasCancelled = m_state.load() == Cancelled;
    m_state = Idle;
    m_running = false;
    Q_EMIT finished();
    if (failure)
        std::rethrow_exception(failure);
    if (wasCancelled)
        throw TransferCancelled(m_quiet.load());
}

void TransferWorker::poll()
{
    if (!m_fresh.exchange(false))
        return;
    Q_EMIT progressed(m_done.load(), m_total.load());
}

void TransferWorker::report(qint64 done, qint64 total)
{
    if (done == m_done.load() && total == m_total.load())
        return;
    m_done = done;
    m_total = total;
    m_fresh = true;
}

void TransferWorker::cancel(bool quiet)
{
    int running = Running;
    if (m_state.compare_exchange_strong(running, Cancelled))
        m_quiet = quiet;
}

bool TransferWorker::commit()
{
    int running = Running;
    return m_state.compare_exchange_strong(running, Committed) || running == Committed;
}

void TransferWorker::allowCleanup(int ms)
{
    m_cleanupUntil = steadyMilliseconds() + ms;
}

bool TransferWorker::shouldStop() const
{
    if (m_state.load() != Cancelled)
        return false;
    const qint64 until = m_cleanupUntil.load();
    return until == 0 || steadyMilliseconds() > until;
}

} // namespace nuvo
