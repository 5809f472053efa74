#pragma once

#include "CurrentStore.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nuvo {

// An entry of the services window's lists: a caption and an address without scheme.
struct MenuEntry {
    QString text;
    QString detail;
};

// The store's eighteen report pages below webDomain "/" parentFolder "/" storeFolder "/";
// both separators are written even when the parent folder is empty.
QList<MenuEntry> reportsMenu(const CurrentStore& store);
// The three web tools.
QList<MenuEntry> webToolsMenu(const QString& translateHost, const QString& mapsHost,
                              const QString& exchangeRateHost);

// Whether the typed code, trimmed, signs the owner in: equal to a non-empty owner code.
bool ownerSignIn(const QString& typed, const QString& ownerCode);

// The statement grid: seven columns, row 0 the headings, a row per booking.
struct StatementGrid {
    QList<QStringList> rows;
};
// Lays the statement out from its lines: one row more than lines, none at all
// for a file without lines; empty lines and lines without a fourth "=" are
// passed over; a blank debit leaves a blank row. A debit or credit that is not a
// whole number ends the filling with FileError; the rows filled before stay.
void fillStatement(const QStringList& lines, StatementGrid& grid);
StatementGrid statementHeadings();

// The WhatsApp Web page that starts a message with the typed text: the start page's
// "/send" with the text as its "text" value, every reserved character encoded.
QString whatsAppMessageAddress(const QString& startPage, const QString& text);

// "رسالة السيد :" and the trimmed customer name.
QString messageSignature(const QString& customerName);
// "https://" + webDomain + "/" + parentFolder + "/" + storeFolder + "/" + file.
QString storeWebAddress(const CurrentStore& store, const QString& file);

} // namespace nuvo
