#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

class QEventLoop;

namespace nuvo {

// Ends the handler whose transfer was cancelled: nothing after the transfer runs,
// so nothing partial is read or shown. Quiet when a closing window cancelled it.
class TransferCancelled : public std::exception {
public:
    explicit TransferCancelled(bool quiet)
        : m_quiet(quiet)
    {}
    bool quiet() const { return m_quiet; }
    const char* what() const noexcept override { return "transfer cancelled"; }

private:
    bool m_quiet;
};

// A transfer asked for while another runs (the outbox sending in the background):
// the handler ends and the user is told to try again.
class TransferBusy : public std::exception {
public:
    const char* what() const noexcept override { return "another transfer is running"; }
};

// Runs one transfer at a time on a worker thread. The thread that asks waits in a
// local event loop, so its handler still reads as a sequence of steps while the
// windows repaint and a cancel button works. Progress crosses back through
// atomics and is polled, so signals are emitted and widgets touched only on the
// asking thread.
class TransferWorker : public QObject {
    Q_OBJECT
public:
    explicit TransferWorker(QObject* parent = nullptr);
    ~TransferWorker() override;

    // Asking thread.
    bool isRunning() const { return m_running; }

    // The window whose handler is running; its progress panel is the one shown.
    const QObject* owner() const { return m_owner; }
    class Claim {
    public:
        Claim(TransferWorker& worker, const QObject* owner)
            : m_worker(worker)
            , m_previous(worker.m_owner)
        {
            worker.m_owner = owner;
        }
        ~Claim() { m_worker.m_owner = m_previous; }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;

    private:
        TransferWorker& m_worker;
        const QObject* m_previous;
    };

    // Runs body on the worker thread and returns when it has ended. Throws
    // TransferCancelled when a cancel came before the body committed (see commit()),
    // and rethrows what the body threw. A call while a transfer runs (a timer tick,
    // a callback) is refused the same way, quietly.
    void run(const QString& title, const std::function<void()>& body);

    // Worker thread.
    // Whether the current step should stop now: cancelled, or a clean-up past its time.
    bool shouldStop() const;
    void report(qint64 done, qint64 total);
    // Past this point a cancel comes too late and the transfer's result stands;
    // false when a cancel came first.
    bool commit();
    bool cancelled() const { return m_state.load() == Cancelled; }
    // After a cancel, lets the transfer tidy up on the server for at most `ms`.
    void allowCleanup(int ms);

public Q_SLOTS:
    // Any thread. Aborts the running transfer at once; quiet when nothing should be said.
    void cancel(bool quiet = false);

Q_SIGNALS:
    void started(const QString& title);
    // Bytes moved so far and the size expected, 0 when unknown.
    void progressed(qint64 done, qint64 total);
    void finished();

private:
    enum State { Idle, Running, Cancelled, Committed };
    void poll();
    // The worker thread: runs each body handed to it, then waits for the next.
    void serve();

    // The thread is made with the first transfer and kept: a new thread for each
    // transfer waits longer for the processor on a busy machine than a waiting one.
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    const std::function<void()>* m_body = nullptr;
    std::exception_ptr m_failure;
    QEventLoop* m_loop = nullptr;
    bool m_stopping = false;

    bool m_running = false;
    const QObject* m_owner = nullptr;
    std::atomic<int> m_state{Idle};
    std::atomic<bool> m_quiet{false};
    std::atomic<qint64> m_cleanupUntil{0};

    // The latest progress from the worker; a pair read mid-update only shows for 25 ms.
    std::atomic<qint64> m_done{0};
    std::atomic<qint64> m_total{0};
    std::atomic<bool> m_fresh{false};
    std::atomic<bool> m_bodyEnded{false};
};

} // namespace nuvo
