/*
 * Builds the texts of one submission from the cart and given values: its file name, the word for
 * its kind, the order document's lines and the local-log record. None of these functions writes
 * anything; callers join, save or send the lines they return.
 */
#include "OrderDocument.h"

#include "Texts.h"

namespace nuvo {

QString orderFileName(OrderKind kind, const QString& mobile, const QDateTime& now)
{
    // For the 5th day at 14:07 the stamp is "05-14:07", so a sale is named "05-14:07.uml"; an
    // order ignores the stamp and uses the mobile.
    const QString stamp = now.toString(QStringLiteral("dd-HH:mm"));
    switch (kind) {
    case OrderKind::Order:
        return mobile + QStringLiteral(".htms");
    case OrderKind::Sale:
        return stamp + QStringLiteral(".uml");
    case OrderKind::Purchase:
        return stamp + QStringLiteral(".umb");
    case OrderKind::Payment:
        return stamp + QStringLiteral(".umd");
    case OrderKind::Receipt:
        return stamp + QStringLiteral(".umk");
    }
    // Reached only for a value outside the enumerators; the name is then empty.
    return QString();
}

QString orderKindWord(OrderKind kind)
{
    switch (kind) {
    case OrderKind::Order:
        return texts::kindOrder;
    case OrderKind::Sale:
        return texts::kindSale;
    case OrderKind::Purchase:
        return texts::kindPurchase;
    case OrderKind::Payment:
        return texts::kindPayment;
    case OrderKind::Receipt:
        return texts::kindReceipt;
    }
    return QString();
}

QStringList orderDocument(const Cart& cart, const OrderValues& v)
{
    QStringList lines{QStringLiteral("{"), QStringLiteral("\"items\": [")};
    // Every grid row but the last, which is always the empty row after the cart.
    for (int r = 0; r + 1 < cart.rowCount(); ++r) {
        lines << QStringLiteral("{")
              << QStringLiteral("\"sys\": { \"id\": \"%1\" },")
                     .arg(cart.cell(Cart::Number, r).trimmed())
              << QStringLiteral("\"fields\": {")
              << QStringLiteral("\"title\": \"") + v.title + QStringLiteral("\",")
              << QStringLiteral("\"price\":") + cart.cell(Cart::Quantity, r) + u','
              << QStringLiteral("\"mtup\":") + v.customerName + u','
              << QStringLiteral("\"mtrcode\":") + v.mobileOrFileName + u','
              << QStringLiteral("\"it_note\":") + v.note + u',' << QStringLiteral("}")
              << QStringLiteral("},");
    }
    // Drops the last row's "}," so the closing "}" below ends that row without a comma; with one
    // row or none no item was written, and "\"items\": [" must stay.
    if (cart.rowCount() > 1)
        lines.removeLast();
    lines << QStringLiteral("}") << QStringLiteral("]") << QStringLiteral("}");
    return lines;
}

QStringList orderLogRecord(const Cart& cart, const QString& stamp, OrderKind kind)
{
    QStringList lines{stamp, orderKindWord(kind), QStringLiteral(" ")};
    // Unlike orderDocument, this loop includes the last grid row.
    for (int r = 0; r < cart.rowCount(); ++r) {
        // A ':' inside a cell is not escaped, so such a line no longer splits into five fields.
        lines << cart.cell(Cart::Name, r).trimmed() + u':' +
                     cart.cell(Cart::Quantity, r).trimmed() + u':' +
                     cart.cell(Cart::Price, r).trimmed() + u':' +
                     cart.cell(Cart::Amount, r).trimmed() + u':' +
                     cart.cell(Cart::Number, r).trimmed();
    }
    lines << QStringLiteral(" ");
    return lines;
}

} // namespace nuvo
