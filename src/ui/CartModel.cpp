/*
 * Presents a Cart as a flat table model: the row count and cells come from the cart. Edits are not
 * written back to the cart but passed on through the typed signal. reset lets views re-read
 * everything after the cart has changed elsewhere.
 */
#include "CartModel.h"

#include "Texts.h"

namespace nuvo {

namespace {

QString headerText(int column)
{
    switch (column) {
    case Cart::Sequence:
        return texts::columnSequence;
    case Cart::Name:
        return texts::columnName;
    case Cart::Quantity:
        return texts::columnQuantity;
    case Cart::Price:
        return texts::columnPrice;
    case Cart::Amount:
        return texts::columnAmount;
    default:
        // Any column without a case gets an empty header.
        return QString();
    }
}

} // namespace

CartModel::CartModel(Cart& cart, QObject* parent)
    : QAbstractTableModel(parent)
    , m_cart(cart)
{}

void CartModel::reset()
{
    // Nothing changes between the two calls: the cart is changed outside the model, and the reset
    // makes views drop and re-read all rows.
    beginResetModel();
    endResetModel();
}

int CartModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cart.rowCount();
}

int CartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Cart::ColumnCount;
}

QVariant CartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_cart.cell(index.column(), index.row());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeading | Qt::AlignVCenter);
    return {};
}

bool CartModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !Cart::isEditable(index.column()))
        return false;
    // The cart is left as it is here; returning true lets the view treat the edit as committed.
    Q_EMIT typed(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags CartModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && Cart::isEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant CartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headerText(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace nuvo
