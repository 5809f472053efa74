#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvo {

inline const QString kStatusFile = QStringLiteral("stdates.txt");
inline const QString kLastUpdateFile = QStringLiteral("lstfldat.txt");

// The first catalogue record whose "1_5" is exactly "3".
struct CompanyRecord {
    QString number;
    QString name;
    QString group;
    QString note;
    bool operator==(const CompanyRecord&) const = default;
};

// Scans a catalogue's keyed lines, as read and decoded; each "1_7" closes a record.
std::optional<CompanyRecord> scanCatalogue(QStringView text);

// The caption after a catalogue update of lineCount lines.
QString loadedCaption(qsizetype lineCount);

// The lines of the last-update file for a given day: "yyyy-MM-dd".
QStringList lastUpdateLines(const QDate& today);

// The status check: the first line of the fetched status file against the first
// line of the last-update file. Reading a missing or empty file fails with FileError.
bool storeIsUpToDate(const QString& statusFile, const QString& lastUpdateFile);

} // namespace nuvo
