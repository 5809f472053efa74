#pragma once

#include "Cart.h"
#include "OrderDocument.h"
#include "OrderSubmission.h"

#include <QAbstractTableModel>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QSlider;
class QTableView;
class QTextEdit;

namespace nuvo {

class AppState;
class StoreServer;
struct Platform;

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
    // A cell was edited; its row is to be recomputed.
    void edited(int column, int row);

private:
    Cart& m_cart;
};

// The order tab of the shopping window: the cart grid and totals, the quantity
// buttons, the deletions, the owner panel and the order and sharing buttons.
class OrderPanel : public QWidget {
    Q_OBJECT
public:
    OrderPanel(Platform& platform, AppState& state, StoreServer& server, Cart& cart,
               QWidget* parent = nullptr);

    // Shows the cart as its lines are now (after dosinvc).
    void refresh();
    // Sets the columns' headers and widths, as each showing does.
    void setGridColumns();
    void setStamp(const QString& text);

public Q_SLOTS:
    void TMSFMXGrid1SelectCell(const QModelIndex& index);
    void TMSFMXGrid1EditingDone(int column, int row);
    void Button7MouseUp();
    void Button11MouseUp();
    void TMSFMXSpeedButton4MouseUp();
    void Button9MouseUp();
    void ScaleTrackChange(int value);
    void Button8Click();
    void Button17Click();
    void Button15Click();
    void Button14Click();
    void Button13Click();
    void Button26Click();
    void Button3Click();

Q_SIGNALS:
    // The cart's totals changed; the store tab shows the general one.
    void cartChanged();
    // An order went out: the quantity edit starts again at "1".
    void orderSent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& body);
    void dowinv(OrderKind kind);
    void askDelete(int which);

    Platform& m_platform;
    AppState& m_state;
    Cart& m_cart;
    OrderSubmission m_submission;
    CartModel* m_model = nullptr;
    int tACol = 0;
    int tARow = 0;
    int ondlt = 0;

    QWidget* ControlRoot = nullptr;
    QTableView* TMSFMXGrid1 = nullptr;
    QLineEdit* TMSFMXEdit12 = nullptr;
    QTextEdit* Memo5 = nullptr;
    QWidget* Panel3 = nullptr;
    QSlider* ScaleTrack = nullptr;
    QLineEdit* TMSFMXEdit9 = nullptr;
};

} // namespace nuvo
