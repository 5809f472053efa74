// The cart and the order document fed with hostile names, quantities, prices and notes.
#include "Cart.h"
#include "FileError.h"
#include "OrderDocument.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList parts = text.split(u'\x1f');
    nuvo::Cart cart;
    for (qsizetype i = 0; i + 3 < parts.size(); i += 4) {
        try {
            cart.add(parts[i], parts[i + 1], parts[i + 2], parts[i + 3]);
        } catch (const nuvo::FileError&) {
        }
    }
    try {
        cart.plus(0);
        cart.minus(0);
        cart.deleteRow(1);
    } catch (const nuvo::FileError&) {
    }
    const QStringList doc = nuvo::orderDocument(
        cart, {cart.totalText(), parts.value(0), parts.value(1), parts.value(2)});
    // Ten lines per cart row and four around them; five for an empty cart.
    const qsizetype rows = cart.lines().size();
    if (doc.size() != (rows > 0 ? 10 * rows + 4 : 5))
        __builtin_trap();
    nuvo::orderLogRecord(cart, QStringLiteral("stamp"), nuvo::OrderKind::Order);
    return 0;
}
