#pragma once

#include "Cart.h"
#include "OrderDocument.h"
#include "OrderSubmission.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTextEdit;

namespace nuvo {

class AppState;
class CartGrid;
class CartModel;
class OrderOutbox;
class StoreServer;
struct CurrentStore;
struct Platform;

// The order tab of the shopping window: the cart grid and totals, the quantity
// buttons, the deletions, the owner panel and the order and sharing buttons.
class OrderPanel : public QWidget {
    Q_OBJECT
public:
    // store: the store whose products the window shows, where orders go.
    OrderPanel(Platform& platform, AppState& state, StoreServer& server, OrderOutbox& outbox,
               Cart& cart, const CurrentStore& store, QWidget* parent = nullptr);

    // Shows the cart as its lines are now; the current row stays.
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

Q_SIGNALS:
    // The cart's totals changed; the store tab shows the general one.
    void cartChanged();
    // An order went out: the quantity edit starts again at "1".
    void orderSent();

public:
    // The grid takes the cart when the tab is first shown: sizing its header loads
    // the header's faces, which opening the window need not wait for.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run(const std::function<void()>& body);
    void submit(OrderKind kind);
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
};

} // namespace nuvo
