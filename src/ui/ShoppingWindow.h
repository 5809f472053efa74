#pragma once

#include "Cart.h"
#include "ProductCatalogue.h"
#include "StoreExchange.h"

#include <QIcon>
#include <QWidget>

#include <functional>

class QLabel;
class QTabWidget;
class QTimer;

namespace nuvo {

class AppState;
class OrderOutbox;
class OrderPanel;
class ProductDetailsPanel;
class ProductListPanel;
class SlidesPanel;
class StoreServer;
struct Platform;

// The shopping window: the store's product list, the cart and order, the
// details of one product with its branches, and the store's slides. Each tab is a
// panel of its own; the window lays them out and carries what passes between them.
class ShoppingWindow : public QWidget {
    Q_OBJECT
public:
    ShoppingWindow(Platform& platform, AppState& state, StoreServer& server, OrderOutbox& outbox,
                   QWidget* parent = nullptr);

    // The main window's "ابدا التسوق" and "صور": names the catalogue files after
    // the current store, shows the window and starts with an empty cart; for
    // "صور", on the slides tab. Returns false when there was no catalogue to show.
    // Until it is opened again the window belongs to that store: orders, pictures,
    // slides and branches go on with it when another store is picked meanwhile.
    bool openForCurrentStore(bool slides);

    const Cart& cart() const { return m_cart; }
    // 2 while groups are listed, 1 while products are.
    int listLevel() const;

public Q_SLOTS:
    // A tap on a listed entry: its details are shown, and a group's members listed.
    void tapProduct(const QModelIndex& index);
    // A press on an entry's price: a tap on it first, then its details (a group's)
    // or into the cart (a product's).
    void pressPrice(const QModelIndex& index);
    void addToCart();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool loadCatalogue();
    // The tap steps on a listed entry; false when they failed.
    bool tapEntry(int row);
    void showAddNotice(const QString& name, const QString& quantity);
    void showCartBadge();
    void leave();
    void run(const std::function<void()>& body);

    Platform& m_platform;
    AppState& m_state;
    StoreExchange m_exchange;
    Cart m_cart;
    // The store the window was opened for.
    CurrentStore m_store;
    bool m_backgroundFilled = false;

    QTabWidget* m_tabs = nullptr;
    ProductListPanel* m_productList = nullptr;
    OrderPanel* m_orderPanel = nullptr;
    ProductDetailsPanel* m_details = nullptr;
    SlidesPanel* m_slides = nullptr;

    QIcon m_orderIcon;
    QLabel* m_addNotice = nullptr;
    QTimer* m_noticeTimer = nullptr;
};

} // namespace nuvo
