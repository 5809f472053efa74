#include "Cart.h"

#include "FileError.h"
#include "NumberFormat.h"

namespace nuvo {

namespace {

constexpr qsizetype kMaxRest = 999;
constexpr qsizetype kMaxName = 50;

// The text before the next "=", the rest continuing after it.
QString takeField(QString& rest)
{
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
    double value = 0;
    try {
        value = parseDecimal(text);
    } catch (const FileError&) {
        return std::nullopt;
    }
    const QString whole = formatWhole(value);
    if (whole.toLongLong() < 1)
        return std::nullopt;
    return whole;
}

void Cart::add(const QString& number, const QString& name, const QString& quantityText,
               const QString& price)
{
    const QString quantity =
        parseWhole(quantityText) < 2 ? QStringLiteral("1") : latinDigits(quantityText).trimmed();
    QString safeName = name;
    safeName.replace(u'=', u'-');
    m_lines.append(line(number, safeName, quantity, price));
    try {
        recompute();
    } catch (...) {
        // A price that is not a number never enters the cart.
        m_lines.removeLast();
        recompute();
        throw;
    }
}

void Cart::clear()
{
    m_lines.clear();
    recompute();
}

void Cart::recompute()
{
    m_rows.clear();
    if (m_lines.isEmpty()) {
        m_totalText.clear();
        m_generalText.clear();
        return;
    }
    // Each row is read whole before it is shown, so a failure leaves no half row.
    QList<QStringList> rows;
    double total = 0;
    QString totalText;
    for (qsizetype r = 0; r < m_lines.size(); ++r) {
        QString rest = m_lines[r];
        QStringList row(ColumnCount);
        row[Number] = takeField(rest);
        row[Sequence] = QString::number(r + 1);
        row[Name] = takeField(rest).left(kMaxName);
        const double rqnt = parseDecimal(takeField(rest));
        row[Quantity] = formatWhole(rqnt);
        const double rprc = parseDecimal(takeField(rest));
        row[Price] = formatWhole(rprc);
        const double rtot = rqnt * rprc;
        row[Amount] = formatWhole(rtot);
        total += rtot;
        totalText = formatGrouped(total);
        rows.append(row);
    }
    rows.append(QStringList(ColumnCount));
    m_rows = rows;
    m_totalText = totalText;
    m_generalText = formatGeneral(total);
}

void Cart::rebuildFromGrid()
{
    QStringList lines;
    for (const QStringList& row : std::as_const(m_rows)) {
        if (!row[Number].isEmpty())
            lines.append(nuvo::line(row[Number], row[Name], row[Quantity], row[Price]));
    }
    m_lines = lines;
    recompute();
}

void Cart::plus(int row)
{
    setCell(Quantity, row, formatWhole(parseDecimal(cell(Quantity, row)) + 1));
    rebuildFromGrid();
}

void Cart::minus(int row)
{
    const double quantity = parseDecimal(cell(Quantity, row));
    if (quantity > 1)
        setCell(Quantity, row, formatWhole(quantity - 1));
    rebuildFromGrid();
}

void Cart::quantityEdited(int column, int row)
{
    // Only the quantity column is meant for editing: the price and amount follow it.
    if (column != Quantity)
        return;
    double quantity = 0;
    double price = 0;
    try {
        quantity = parseDecimal(cell(Quantity, row));
        price = parseDecimal(cell(Price, row));
    } catch (...) {
        // The grid shows the cart again as its lines hold it.
        recompute();
        throw;
    }
    setCell(Amount, row, formatWhole(quantity * price));
    rebuildFromGrid();
}

void Cart::deleteRow(int row)
{
    setCell(Number, row, QString());
    rebuildFromGrid();
}

} // namespace nuvo
