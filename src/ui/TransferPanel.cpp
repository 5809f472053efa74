/*
 * Covers a window with a dimmed panel while a transfer that this window owns runs. The worker's
 * started, progressed and finished signals drive begin, showProgress and end. begin acts only when
 * the worker's owner is this panel's window, and showProgress only between begin and end. While
 * active, the panel filters events for the whole application and drops input aimed at widgets
 * outside itself. It also watches its window for close, show and resize.
 */
#include "TransferPanel.h"

#include "Texts.h"
#include "TransferWorker.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvo {

namespace {

// The event kinds dropped while the panel is up; paint, timer and every other kind still pass.
bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::ContextMenu:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

TransferPanel::TransferPanel(TransferWorker& worker, QWidget* window)
    : QWidget(window)
    , m_worker(worker)
    , m_window(window)
{
    setObjectName(QStringLiteral("TransferPanel"));
    // A plain QWidget paints a style-sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    // The panel is translucent black over the window, and the box in its middle takes the window's
    // colour.
    setStyleSheet(QStringLiteral("#TransferPanel { background: rgba(0, 0, 0, 90); }"
                                 "#TransferBox { background: palette(window);"
                                 " border-radius: 6px; }"));
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("TransferBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    m_title = new QLabel(box);
    m_title->setObjectName(QStringLiteral("TransferTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_bar = new QProgressBar(box);
    m_bar->setObjectName(QStringLiteral("TransferProgress"));
    m_bytes = new QLabel(box);
    m_bytes->setObjectName(QStringLiteral("TransferBytes"));
    m_bytes->setTextFormat(Qt::PlainText);
    m_bytes->setAlignment(Qt::AlignCenter);
    m_cancel = new QPushButton(texts::cancelTransfer, box);
    m_cancel->setObjectName(QStringLiteral("TransferCancel"));
    // Cancel only asks the worker to stop; the panel stays up until the worker reports finished.
    connect(m_cancel, &QPushButton::clicked, &m_worker, [this] { m_worker.cancel(); });

    auto* inner = new QVBoxLayout(box);
    inner->addWidget(m_title);
    inner->addWidget(m_bar);
    inner->addWidget(m_bytes);
    inner->addWidget(m_cancel, 0, Qt::AlignHCenter);
    auto* outer = new QVBoxLayout(this);
    // The stretches above and below centre the box vertically, with 24 pixels kept free on each
    // side.
    outer->setContentsMargins(24, 0, 24, 0);
    outer->addStretch();
    outer->addWidget(box);
    outer->addStretch();
    hide();

    connect(&m_worker, &TransferWorker::started, this, &TransferPanel::begin);
    connect(&m_worker, &TransferWorker::progressed, this, &TransferPanel::showProgress);
    connect(&m_worker, &TransferWorker::finished, this, &TransferPanel::end);
    // The window's own events tell the panel about close, show and resize.
    m_window->installEventFilter(this);
}

TransferPanel::~TransferPanel()
{
    // Lifts the application-wide filter if the panel goes away while it is still installed.
    if (m_filtering)
        qApp->removeEventFilter(this);
}

bool TransferPanel::mine() const
{
    return m_worker.owner() == m_window;
}

void TransferPanel::begin(const QString& title)
{
    if (!mine())
        return;
    m_active = true;
    // A transfer that starts after the window closed is cancelled at once; the panel still shows
    // until end.
    if (m_windowClosed)
        m_worker.cancel(true);
    m_title->setText(title);
    // Starts as a busy bar with nothing moved.
    showProgress(0, 0);
    setGeometry(m_window->rect());
    raise();
    show();
    // Focus moves to cancel, so the keyboard input that is allowed reaches the panel.
    m_cancel->setFocus();
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
}

void TransferPanel::showProgress(qint64 done, qint64 total)
{
    if (!m_active)
        return;
    const QLocale locale;
    if (total > 0) {
        m_bar->setRange(0, 1000);
        // The bar counts in thousandths: 250 bytes done of 1000 give a bar value of 250 and the
        // text "25%".
        m_bar->setValue(int(std::clamp<qint64>(done * 1000 / total, 0, 1000)));
        m_bar->setFormat(QStringLiteral("%1%").arg(done * 100 / total));
        m_bytes->setText(texts::bytesOfTotal.arg(locale.toString(done), locale.toString(total)));
    } else {
        // An unknown size shows as a busy bar.
        m_bar->setRange(0, 0);
        m_bytes->setText(texts::bytesMoved.arg(locale.toString(done)));
    }
}

void TransferPanel::end()
{
    // No owner check here: every finished signal hides the panel and lifts the filter.
    m_active = false;
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    hide();
}

bool TransferPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::Close) {
        // The flag stays set until the window is shown again, so transfers that start meanwhile
        // are cancelled in begin.
        m_windowClosed = true;
        if (m_active)
            m_worker.cancel(true);
    }
    if (watched == m_window && event->type() == QEvent::Show)
        m_windowClosed = false;
    if (watched == m_window && event->type() == QEvent::Resize && m_active)
        setGeometry(m_window->rect());
    if (m_filtering && isInput(event->type())) {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Input meant for the panel or its children passes, and so does input for objects that are
        // not widgets; returning true drops everything else.
        if (widget && widget != this && !isAncestorOf(widget))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace nuvo
