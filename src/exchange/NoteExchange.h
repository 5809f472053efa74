#pragma once

#include "NoteFiles.h"
#include "Outcome.h"
#include "StoreServer.h"

#include <QStringList>

namespace nuvo {

class AppState;

// Note files between the device and the current store's folder: staged in the
// working directory and sent so that they replace a file of the same name
// and the last one of a kind and mode fetched back.
class NoteExchange {
public:
    NoteExchange(AppState& state, StoreServer& server);

    // Writes the note's lines as the staging file (UTF-8 with a byte-order mark)
    // and sends it; once it is sent, "sent" is the message. The name part must
    // give a plain file name; nothing is written otherwise.
    Done sendNote(NoteKind kind, const QString& namePart, const QStringList& lines);

    // Fetches the last note of the kind in the device's mode into "ttmp.doc";
    // message notes are removed from the server once saved here. Not done when the
    // fetch failed (its messages say why): nothing is to be read, not even an earlier note.
    Done fetchNote(NoteKind kind);
    // The lines of the fetched note; FileError when there is none.
    QStringList fetchedNote() const;

private:
    AppState& m_state;
    StoreServer& m_server;
};

} // namespace nuvo
