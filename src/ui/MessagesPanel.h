#pragma once

#include "PhoneContact.h"

#include <QStringList>
#include <QWidget>

#include <functional>

namespace nuvo {

class AppState;
class NoteExchange;
class TransferWorker;
struct Navigation;
struct Platform;

// The note area's messages: sent to and fetched from the current store, signed
// and handed to SMS or WhatsApp, kept in the local log, cleared. Its row of
// message buttons is the panel; the clear and logs buttons stand in the tools
// row the window lays out (toolsRow()).
class MessagesPanel : public QWidget {
    Q_OBJECT
public:
    // periodicSending tells whether positions are being sent on a timer: then a
    // note sent by hand says nothing when it arrives.
    MessagesPanel(Platform& platform, AppState& state, NoteExchange& notes,
                  TransferWorker& transfers, const Navigation& navigation,
                  std::function<bool()> periodicSending, QWidget* parent = nullptr);

    QWidget* toolsRow() const { return m_toolsRow; }

public Q_SLOTS:
    void sendNote();
    void receiveNote();
    void textCompany();
    void openWhatsApp();
    void clearNote();
    void logNoteAndOpenReports();

Q_SIGNALS:
    void coverDismissed();

private:
    void run(const std::function<void()>& body);
    QStringList noteLines() const;
    void logNote(const QStringList& lines);
    // Adds the customer's signature under the note; the signature, for sending.
    QString signNote();

    Platform& m_platform;
    AppState& m_state;
    NoteExchange& m_notes;
    TransferWorker& m_transfers;
    const Navigation& m_navigation;
    std::function<bool()> m_periodicSending;
    PhoneContact m_phone;
    QWidget* m_toolsRow = nullptr;
};

} // namespace nuvo
