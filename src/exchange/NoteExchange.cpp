/*
 * Sends and fetches note files for the current store through StoreServer. The working directory
 * holds both the staging file and the fetched note. fetchNote only downloads, and fetchedNote then
 * reads what it left in "ttmp.doc".
 */
#include "NoteExchange.h"

#include "AppState.h"
#include "FileError.h"
#include "SafeName.h"
#include "TextFile.h"
#include "Texts.h"

#include <QFile>
#include <QFileInfo>

namespace nuvo {

namespace {
const QString kFetchedNote = QStringLiteral("ttmp.doc");
}

NoteExchange::NoteExchange(AppState& state, StoreServer& server)
    : m_state(state)
    , m_server(server)
{}

Done NoteExchange::sendNote(NoteKind kind, const QString& namePart, const QStringList& lines)
{
    const QString name = noteFileName(namePart, kind, m_state.ownerMode());
    // The name is checked before the staging file is written into the working directory.
    requirePlainName(name);
    const QString staging = m_state.currentDir() + name;
    writeLines(staging, lines, TextEncoding::Utf8Bom);
    const StoreServer::UploadResult sent =
        m_server.replace(m_server.binaryClient(), FolderKind::Store, remoteStoreOf(m_state.store()),
                         staging, name, texts::sendingNote);
    if (sent.result != StoreServer::UploadOutcome::Sent)
        return {false, sent.messages};
    // The staging file is removed only after a successful send. Otherwise it stays, and the
    // server's messages are returned.
    QFile::remove(staging);
    return done(texts::sent);
}

Done NoteExchange::fetchNote(NoteKind kind)
{
    // The point is dropped, so ".ddss" becomes "ddss" for the fetch.
    const QString extension = noteExtension(kind, m_state.ownerMode()).mid(1);
    const QString path = m_state.currentDir() + kFetchedNote;
    // Only message notes pass true, asking for removal on the server once the note is saved.
    const StoreServer::TransferResult fetched = m_server.fetchLast(
        m_server.textClient(), FolderKind::Store, remoteStoreOf(m_state.store()), extension, path,
        kind == NoteKind::Message, texts::loadingNote, fileLimits::note);
    // A note saved whole whose removal on the server failed is still this fetch's note;
    // after any other failure the file on disk, if any, is an earlier fetch's.
    const TransferOutcome outcome = fetched.result;
    return {outcome == TransferOutcome::Transferred || outcome == TransferOutcome::NotListed ||
                (outcome == TransferOutcome::FileMissing && QFileInfo::exists(path)),
            fetched.messages};
}

QStringList NoteExchange::fetchedNote() const
{
    const QString path = m_state.currentDir() + kFetchedNote;
    if (!QFileInfo::exists(path))
        throw FileError(texts::noMessageWaiting);
    return readLines(path, fileLimits::note);
}

} // namespace nuvo
