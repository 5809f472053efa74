/*
 * Keeps a shopping cart as text lines of four "="-ended fields, and derives the shown grid and its
 * totals from them. Every change goes through setLines: adding a product, plus or minus, a typed
 * quantity, or a deleted row. setLines computes the grid first and only then stores the lines,
 * rows and totals, so a line that fails to parse leaves the previous cart as it was. A grid edit
 * is first written into a cell, then rebuildFromGrid turns the rows that still have a number back
 * into lines.
 */
#include "Cart.h"

#include "FileError.h"
#include "NumberFormat.h"
#include "Texts.h"

namespace nuvo {

namespace {

// Caps what remains of a line after each field is taken, so no later field reaches past 999
// characters.
constexpr qsizetype kMaxRest = 999;
constexpr qsizetype kMaxName = 50;

// The text before the next "=", the rest continuing after it.
QString takeField(QString& rest)
{
    // For "12=Tea=3=2.5=", successive calls give "12", "Tea", "3" and "2.5" and leave "". A line
    // with too few fields yields empty fields, which parseDecimal then rejects.
    const qsizetype eq = rest.indexOf(u'=');
    if (eq < 0) {
        QString field = rest;
        rest.clear();
        return field;
    }
    QString field = rest.left(eq);
    rest = rest.mid(eq + 1, kMaxRest);
    return field;
}

QString line(const QString& number, const QString& name, const QString& quantity,
             const QString& price)
{
    return number + u'=' + name + u'=' + quantity + u'=' + price + u'=';
}

} // namespace

QString Cart::cell(int column, int row) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount)
        return QString();
    return m_rows[row][column];
}

void Cart::setCell(int column, int row, const QString& text)
{
    if (row >= 0 && row < m_rows.size() && column >= 0 && column < ColumnCount)
        m_rows[row][column] = text;
}

bool Cart::isEditable(int column)
{
    return column == Sequence || column == Quantity || column == Spare;
}

std::optional<QString> Cart::typedQuantity(const QString& text)
{
    const std::optional<double> value = readDecimal(text);
    if (!value)
        return std::nullopt;
    const QString whole = formatWhole(*value);
    // The text is rounded before the check, so "0.4" gives "0" and is refused, while "2.6" gives
    // "3".
    if (whole.toLongLong() < 1)
        return std::nullopt;
    return whole;
}

void Cart::add(const QString& number, const QString& name, const QString& quantityText,
               const QString& price)
{
    // A price that is not a number is the store's catalogue to mend, not the customer's.
    if (!readDecimal(price))
        throw FileError(texts::productWithoutPrice.arg(name, price));
    // Any whole quantity of 1 or less, zero and negatives included, becomes "1". Text that is not
    // a whole number throws from parseWhole before anything is appended.
    const QString quantity =
        parseWhole(quantityText) < 2 ? QStringLiteral("1") : latinDigits(quantityText).trimmed();
    QString safeName = name;
    safeName.replace(u'=', u'-');
    setLines(m_lines + QStringList{line(number, safeName, quantity, price)});
}

void Cart::clear()
{
    setLines({});
}

Cart::Grid Cart::gridOf(const QStringList& lines)
{
    Grid grid;
    if (lines.isEmpty())
        return grid;
    double total = 0;
    // Quantity 3 at price 2.5 shows the amount "8", rounded, while the total adds the unrounded
    // 7.5.
    for (qsizetype r = 0; r < lines.size(); ++r) {
        QString rest = lines[r];
        QStringList row(ColumnCount);
        row[Number] = takeField(rest);
        row[Sequence] = QString::number(r + 1);
        row[Name] = takeField(rest).left(kMaxName);
        const double quantity = parseDecimal(takeField(rest));
        row[Quantity] = formatWhole(quantity);
        const double price = parseDecimal(takeField(rest));
        row[Price] = formatWhole(price);
        const double amount = quantity * price;
        row[Amount] = formatWhole(amount);
        total += amount;
        grid.rows.append(row);
    }
    // The trailing row has no number, so rebuildFromGrid never turns it into a line.
    grid.rows.append(QStringList(ColumnCount));
    grid.totalText = formatGrouped(total);
    grid.generalText = formatGeneral(total);
    return grid;
}

void Cart::setLines(QStringList lines)
{
    // The grid is computed before any member changes, so if gridOf throws, the lines and the grid
    // stay as they were.
    Grid grid = gridOf(lines);
    m_lines = std::move(lines);
    m_rows = std::move(grid.rows);
    m_totalText = std::move(grid.totalText);
    m_generalText = std::move(grid.generalText);
}

void Cart::rebuildFromGrid()
{
    QStringList lines;
    for (const QStringList& row : std::as_const(m_rows)) {
        // Rows with an empty number cell are dropped, namely the trailing row and rows cleared by
        // deleteRow, and the remaining rows are renumbered by gridOf.
        if (!row[Number].isEmpty())
            lines.append(nuvo::line(row[Number], row[Name], row[Quantity], row[Price]));
    }
    setLines(lines);
}

void Cart::plus(int row)
{
    // An out-of-range row reads as empty text, so parseDecimal throws before anything changes.
    setCell(Quantity, row, formatWhole(parseDecimal(cell(Quantity, row)) + 1));
    rebuildFromGrid();
}

void Cart::minus(int row)
{
    const double quantity = parseDecimal(cell(Quantity, row));
    // The quantity never drops below 1. At 1 the row is still recomputed.
    if (quantity > 1)
        setCell(Quantity, row, formatWhole(quantity - 1));
    rebuildFromGrid();
}

void Cart::quantityEdited(int column, int row)
{
    // Only the quantity column is meant for editing: the price and amount follow it.
    if (column != Quantity)
        return;
    const QString quantityText = cell(Quantity, row);
    const QString priceText = cell(Price, row);
    const std::optional<double> quantity = readDecimal(quantityText);
    const std::optional<double> price = readDecimal(priceText);
    if (!quantity || !price) {
        // The grid shows the cart again as its lines hold it.
        setLines(m_lines);
        throw FileError(texts::notANumber.arg(quantity ? priceText : quantityText));
    }
    setCell(Amount, row, formatWhole(*quantity * *price));
    rebuildFromGrid();
}

void Cart::deleteRow(int row)
{
    setCell(Number, row, QString());
    rebuildFromGrid();
}

} // namespace nuvo
