#pragma once

#include "Cart.h"
#include "NoteFiles.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace nuvo {

// What a submission sends: an order, or in owner mode a sale, purchase, payment
// or receipt record.
enum class OrderKind { Order = 1, Sale, Purchase, Payment, Receipt };

// The file name of a submission: mobile + ".htms" for an order; the time stamp
// "dd-hh:nn" and the kind's extension for the owner's records.
QString orderFileName(OrderKind kind, const QString& mobile, const QDateTime& now);
// The word the local log records for the kind.
QString orderKindWord(OrderKind kind);

// The values one order document carries besides the grid.
struct OrderValues {
    QString title;            // the order tab's total edit at that moment
    QString customerName;     // the customer name field
    QString mobileOrFileName; // the mobile field: during a submission, the order file name
    QString note;             // the order note, lines joined by CR LF
};

// The order document: two opening lines, ten lines for each cart
// row of the grid, two closing lines. Values are written unescaped.
QStringList orderDocument(const Cart& cart, const OrderValues& values);

// The local-log record of a submission: the stamp, the kind word, a blank line,
// one line per grid row (the empty row too), a blank line.
QStringList orderLogRecord(const Cart& cart, const QString& stamp, OrderKind kind);

} // namespace nuvo
