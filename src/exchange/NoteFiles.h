#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nuvo {

// The kind of note the next upload or fetch concerns.
enum class NoteKind { Message = 1, ProfilePosition = 2, StorePosition = 3 };

// "." + the kind letters (dd, gg, nn) + the mode letters (dd, or ss in owner mode).
QString noteExtension(NoteKind kind, bool ownerMode);
// The name part followed by the extension, the name part exactly as given.
QString noteFileName(const QString& namePart, NoteKind kind, bool ownerMode);
// Whether a listed name's extension, everything after its first point, is `extension`
// (given without its point), letter case included.
bool hasNoteExtension(const QString& name, const QString& extension);

// The date-time stamp of notes and log entries: the date "yyyy_MM_dd", a blank
// and the locale's long time; at exactly midnight the date alone.
QString dateTimeStamp(const QDateTime& now);

// A latitude or longitude in the "en-US" general form with 8 significant digits,
// always in fixed-point form (never "1E-6").
QString positionText(double degrees);

// A position line "latitude-longitude" split at its first "-": the latitude before
// it, at most 20 characters after it. A line that starts with a negative latitude
// splits at the first "-" that follows a digit instead, so "-33.5-36.2" gives
// -33.5 and 36.2.
struct PositionTexts {
    QString latitude;
    QString longitude;
};
PositionTexts splitPositionLine(const QString& line);

// The map address for a position: base + "/maps?q=" + latitude + "," + longitude,
// the value percent-encoded.
QString mapLink(const QString& base, const PositionTexts& position);
// A text as the value of a query parameter: every character but letters, digits
// and "-._~" percent-encoded, so "+", "&", "#" and "=" arrive as typed.
QString queryValue(const QString& value);

// The five lines of a location record, or the two of a periodic position note.
QStringList locationRecord(const QString& latitude, const QString& longitude, const QString& stamp,
                           const QString& name, const QString& mobile, const QString& address);
QStringList periodicPositionNote(const QString& latitude, const QString& longitude,
                                 const QString& stamp);

// A log entry of the messages panel: the stamp, a line of one blank, the note's lines.
QStringList messageLogEntry(const QString& stamp, const QStringList& noteLines);
// A note signed for sending by hand: its lines, an empty line and the signature.
QStringList signedNote(QStringList noteLines, const QString& signature);

} // namespace nuvo
