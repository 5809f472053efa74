#pragma once

#include "NoteFiles.h"
#include "StoreServer.h"

#include <QStringList>

namespace nuvo {

class AppState;
struct Platform;

// Note files between the device and the current store's folder: staged in the
// working directory and sent so that they replace a file of the same name
// (douploadnt), and the last one of a kind and mode fetched back (doimportdcmn).
class NoteExchange {
public:
    NoteExchange(Platform& platform, AppState& state, StoreServer& server);

    // Writes the note's lines as the staging file (UTF-8 with a byte-order mark)
    // and sends it. quiet: no "sent" message, as while periodic sending is on.
    // The name part must give a plain file name; nothing is written otherwise.
    void sendNote(NoteKind kind, const QString& namePart, const QStringList& lines, bool quiet);

    // Fetches the last note of the kind in the device's mode into "ttmp.doc";
    // message notes are removed from the server once saved here. False when the
    // fetch failed and said so: nothing is to be read, not even an earlier note.
    bool doimportdcmn(NoteKind kind);
    // The lines of the fetched note; FileError when there is none.
    QStringList fetchedNote() const;

    NoteKind gupflg() const { return m_gupflg; }

private:
    Platform& m_platform;
    AppState& m_state;
    StoreServer& m_server;
    NoteKind m_gupflg = NoteKind::Message;
};

} // namespace nuvo
