#pragma once

#include "Cart.h"
#include "OrderDocument.h"
#include "OrderSubmission.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTextEdit;

namespace nuvo {

class AppState;
class OrderOutbox;
class StoreServer;
struct CurrentStore;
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
    // The customer typed this text into a cell; the cart takes it only once checked.
    void typed(int column, int row, const QString& text);

private:
    Cart& m_cart;
};

// The cart grid: an editor still open can be committed before a cart action, and
// an empty cart says so where its rows would be.
class CartGrid : public QTableView {
    Q_OBJECT
public:
    explicit CartGrid(QWidget* parent = nullptr);
    // Hands the open editor's text to the model and closes the editor.
    void commitOpenEditor();
    void showEmptyText(bool empty);
    // Scrolls up and down only: the columns past the tab's edge are not for reading.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_emptyText = nullptr;
};

// The order tab of the shopping window: the cart grid and totals, the quantity
// buttons, the deletions, the owner panel and the order and sharing buttons.
class OrderPanel : public QWidget {
    Q_OBJECT
public:
    // store: the store whose products the window shows, where orders go.
    OrderPanel(Platform& platform, AppState& state, StoreServer& server, OrderOutbox& outbox,
               Cart& cart, const CurrentStore& store, QWidget* parent = nullptr);

    // Shows the cart as its lines are now (after recompute); the current row stays.
    void refresh();
    // Takes a quantity still being typed into the grid before any cart action; false
    // when it was refused, and the action should not go on.
    bool commitEdit();
    // Sets the columns' headers and widths, as each showing does.
    void setGridColumns();
    void setStamp(const QString& text);

public Q_SLOTS:
    void increaseQuantity();
    void decreaseQuantity();
    void deleteLine();
    void deleteOrder();
    void zoom(int value);
    void sendOrder();
    void sendSale();
    void sendPurchase();
    void sendPayment();
    void sendReceipt();
    void openWhatsApp();
    void sendTextMessage();
    // "ارسال الطلبات المعلقة": one try over the outbox, its outcome said.
    void sendWaitingOrders();

Q_SIGNALS:
    // The cart's totals changed; the store tab shows the general one.
    void cartChanged();
    // An order went out: the quantity edit starts again at "1".
    void orderSent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& body);
    void submit(OrderKind kind);
    void showWaiting();
    void askDelete(bool wholeOrder);
    void cellTyped(int column, int row, const QString& text);
    // Takes the typed cell into the cart; false when its quantity was refused.
    bool takeTypedCell();
    // The grid's current row, however it became current; the first row when none is.
    int currentRow() const;

    Platform& m_platform;
    AppState& m_state;
    Cart& m_cart;
    const CurrentStore& m_store;
    OrderOutbox& m_outbox;
    OrderSubmission m_submission;
    TransferWorker& m_transfers;
    CartModel* m_model = nullptr;
    // A cell's typed text waiting to be taken, with the number of its row's product.
    struct TypedCell {
        int column;
        int row;
        QString number;
        QString text;
    };
    std::optional<TypedCell> m_typed;

    QWidget* m_content = nullptr;
    CartGrid* m_grid = nullptr;
    QLineEdit* m_total = nullptr;
    QTextEdit* m_note = nullptr;
    QWidget* m_ownerPanel = nullptr;
    QSlider* m_zoom = nullptr;
    QLineEdit* m_stamp = nullptr;
    QWidget* m_waitingPanel = nullptr;
    QListWidget* m_waitingList = nullptr;
};

} // namespace nuvo
