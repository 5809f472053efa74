#pragma once

#include "Cart.h"

#include <QAbstractTableModel>

namespace nuvo {

// The cart grid over a cart: seven text columns, the quantity column editable.
class CartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit CartModel(Cart& cart, QObject* parent = nullptr);
    void reset();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

Q_SIGNALS:
    // The customer typed this text into a cell; the cart takes it only once checked.
    void typed(int column, int row, const QString& text);

private:
    Cart& m_cart;
};

} // namespace nuvo
