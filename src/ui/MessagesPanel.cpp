/*
 * Lays out the note area's four message buttons and, in a separate row, the clear and logs
 * buttons. It carries out their actions on the note text kept in AppState rather than in a widget,
 * and each slot first emits coverDismissed. Transfers go through run, which hands the body to
 * runInWindow with the shared TransferWorker and the dialogs. Sent, fetched and logged notes are
 * written to the log with a clock time stamp and saved at once. Signing appends the customer's
 * signature to the note before SMS or WhatsApp.
 */
#include "MessagesPanel.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "Clock.h"
#include "Navigation.h"
#include "NoteExchange.h"
#include "PanelRun.h"
#include "Platform.h"
#include "Services.h"
#include "TextFile.h"
#include "Texts.h"
#include "UrlOpener.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace nuvo {

MessagesPanel::MessagesPanel(Platform& platform, AppState& state, NoteExchange& notes,
                             TransferWorker& transfers, const Navigation& navigation,
                             std::function<bool()> periodicSending, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_notes(notes)
    , m_transfers(transfers)
    , m_navigation(navigation)
    , m_periodicSending(std::move(periodicSending))
    , m_phone(platform, state)
{
    auto* messages = new QHBoxLayout(this);
    messages->setContentsMargins(0, 0, 0, 0);
    messages->setSpacing(4);
    // Each row gives a button's object name, caption and slot, so the loop builds and connects all
    // four alike.
    const struct {
        const char* name;
        QString caption;
        void (MessagesPanel::*slot)();
    } messageButtons[] = {
        {"SpeedButton3", texts::textMessage, &MessagesPanel::textCompany},
        {"SpeedButton4", texts::send, &MessagesPanel::sendNote},
        {"SpeedButton5", texts::receive, &MessagesPanel::receiveNote},
        {"SpeedButton6", texts::whatsApp, &MessagesPanel::openWhatsApp},
    };
    for (const auto& b : messageButtons) {
        auto* button = makeFlatButton(QString::fromLatin1(b.name), b.caption, this);
        connect(button, &QPushButton::clicked, this, b.slot);
        messages->addWidget(button);
    }

    // The tools row is a child of parent, not of the panel, so the window can lay it out apart
    // from the message buttons.
    m_toolsRow = new QWidget(parent);
    auto* tools = new QHBoxLayout(m_toolsRow);
    tools->setContentsMargins(0, 0, 0, 0);
    tools->setSpacing(4);
    auto* clearButton = makeButton(QStringLiteral("Button50"), texts::clear, m_toolsRow);
    auto* logsButton = makeButton(QStringLiteral("Button9"), texts::logs, m_toolsRow);
    connect(clearButton, &QPushButton::clicked, this, &MessagesPanel::clearNote);
    connect(logsButton, &QPushButton::clicked, this, &MessagesPanel::logNoteAndOpenReports);
    tools->addWidget(clearButton);
    tools->addWidget(logsButton);
}

void MessagesPanel::run(const std::function<void()>& body)
{
    runInWindow(this, m_transfers, *m_platform.dialogs, body);
}

QStringList MessagesPanel::noteLines() const
{
    return splitLines(m_state.noteText());
}

void MessagesPanel::logNote(const QStringList& lines)
{
    m_state.appendLog(messageLogEntry(dateTimeStamp(m_platform.clock->now()), lines));
    m_state.saveLog();
}

QString MessagesPanel::signNote()
{
    const QString signature = messageSignature(m_state.customerName());
    m_state.setNoteText(signedNote(noteLines(), signature).join(u'\n'));
    return signature;
}

void MessagesPanel::sendNote()
{
    Q_EMIT coverDismissed();
    run([this] {
        const QStringList lines = noteLines();
        if (lines.isEmpty() || (lines.size() == 1 && lines.first().isEmpty()))
            return;
        // The note is sent under the customer's mobile, and it is logged even when sending reports
        // failure.
        const Done sent = m_notes.sendNote(NoteKind::Message, m_state.customerMobile(), lines);
        // Periodic sending quiets the "sent" message only; a failure is always said.
        if (!sent.result || !m_periodicSending())
            showMessagesOf(*m_platform.dialogs, sent.messages);
        logNote(lines);
    });
}

void MessagesPanel::receiveNote()
{
    Q_EMIT coverDismissed();
    run([this] {
        const Done fetched = m_notes.fetchNote(NoteKind::Message);
        // Messages are shown whether or not the fetch worked; on failure the note text stays as it
        // was.
        showMessagesOf(*m_platform.dialogs, fetched.messages);
        if (!fetched.result)
            return;
        m_state.setNoteText(QString());
        const QStringList lines = m_notes.fetchedNote();
        m_state.setNoteText(lines.join(u'\n'));
        logNote(lines);
    });
}

void MessagesPanel::logNoteAndOpenReports()
{
    Q_EMIT coverDismissed();
    run([this] {
        const QStringList lines = noteLines();
        if (!lines.isEmpty())
            logNote(lines);
    });
    // Reports open after run whether or not a line was logged, and only if the navigation wired
    // showServices.
    if (m_navigation.showServices)
        m_navigation.showServices();
}

void MessagesPanel::clearNote()
{
    Q_EMIT coverDismissed();
    m_state.setNoteText(QString());
}

void MessagesPanel::textCompany()
{
    Q_EMIT coverDismissed();
    const QString signature = signNote();
    // From now on every SMS to the company goes to the support number.
    CompanyLogin login = m_state.companyLogin();
    login.mobile = supportNumber();
    m_state.setCompanyLogin(login);
    run([&] {
        // The SMS carries the signature alone, not the note, and goes to the support number just
        // stored.
        showMessagesOf(*m_platform.dialogs, m_phone.sendSms(login.mobile, signature).messages);
    });
}

void MessagesPanel::openWhatsApp()
{
    Q_EMIT coverDismissed();
    signNote();
    // Only the note text is changed here; the panel itself sends nothing, it only opens the
    // WhatsApp page.
    m_platform.urlOpener->open(whatsAppWebAddress());
}

} // namespace nuvo
