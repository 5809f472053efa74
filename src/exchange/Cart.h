#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvo {

// The cart of the shopping window: text lines "number=name=quantity=price=" and
// the seven-column grid that is always recomputed from them. Every
// change made in the grid is written back into the lines before recomputing.
class Cart {
public:
    enum Column { Sequence = 0, Name, Quantity, Price, Amount, Number, Spare, ColumnCount };

    const QStringList& lines() const { return m_lines; }
    // Rows of seven cell texts: the cart rows and one empty row, or none at all.
    const QList<QStringList>& rows() const { return m_rows; }
    int rowCount() const { return int(m_rows.size()); }
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    // Whether a grid cell may be edited: the sequence, quantity and spare columns.
    static bool isEditable(int column);
    // Whether a grid row holds a cart line (its number cell is not empty).
    bool isCartRow(int row) const { return !cell(Number, row).isEmpty(); }
    // A quantity typed into the grid as the grid shows it, a whole number of at
    // least 1; nothing when the text is not a number or would order none or less.
    static std::optional<QString> typedQuantity(const QString& text);

    // The order tab's total ("#,##0.##") and the store tab's ("general"), empty for no cart.
    const QString& totalText() const { return m_totalText; }
    const QString& generalTotalText() const { return m_generalText; }
    // Focusing the total edit empties it until the next recomputation.
    void clearTotalText() { m_totalText.clear(); }

    // Appends a line for a product; a quantity text below 2 counts as "1".
    // "=" in a name would shift the fields of the line, so it becomes "-". A
    // quantity or price that is not a number fails with FileError and adds nothing;
    // for the price the error names the product, as the store's catalogue holds it.
    void add(const QString& number, const QString& name, const QString& quantityText,
             const QString& price);
    void clear();
    // Rebuilds the lines from the grid's cells as shown, then recomputes.
    void rebuildFromGrid();

    // The quantity buttons and edit, on a grid row.
    void plus(int row);
    void minus(int row);
    // Takes the quantity typed into a row's cell; when it or the row's price is not a
    // number the grid shows the lines again and FileError tells which.
    void quantityEdited(int column, int row);
    // Drops a row from the cart.
    void deleteRow(int row);

private:
    struct Grid {
        QList<QStringList> rows;
        QString totalText;
        QString generalText;
    };
    // The grid of these lines; FileError when a quantity or price in them is not a number.
    static Grid gridOf(const QStringList& lines);
    // The lines and their grid change together, once the grid could be computed.
    void setLines(QStringList lines);

    QStringList m_lines;
    QList<QStringList> m_rows;
    QString m_totalText;
    QString m_generalText;
};

} // namespace nuvo
