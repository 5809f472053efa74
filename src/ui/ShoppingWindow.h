#pragma once

#include "Cart.h"
#include "ProductCatalogue.h"
#include "StoreExchange.h"

#include <QIcon>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QTimer;
class QToolButton;

namespace nuvo {

class AppState;
class OrderOutbox;
class OrderPanel;
class ProductDelegate;
class ProductListModel;
class StoreServer;
struct Platform;

// The shopping window: the store's product list, the cart and order, the
// details of one product with its branches, and the store's slides.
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
    int listLevel() const { return m_listLevel; }

public Q_SLOTS:
    void showGroups();
    void showAllProducts();
    void tapProduct(const QModelIndex& index);
    void pressPrice(const QModelIndex& index);
    void addToCart();
    void showPicturePanel();
    void showBranches();
    void watchVideo();
    void refreshPicture();
    void fetchSlides();
    void openSlidesTab();
    void leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool loadCatalogue();
    // The tap steps on a listed entry; false when they failed.
    bool tapEntry(int row);
    void clearDetails();
    void showAddNotice(const QString& name, const QString& quantity);
    void showCartBadge();
    void fillList();
    void addCurrentProduct();
    void showProductPicture();
    // The tapped product's picture file in the store folder.
    QString pictureFile() const { return m_product.imtno + QStringLiteral(".jpg"); }
    void fillSlides();
    QString localStoreFolder() const;
    // The size of one slide tile: the whole page of the tile list.
    QSize slideTileSize() const;
    void run(const std::function<void()>& body);

    QWidget* buildStoreTab();
    QWidget* buildDetailsTab();
    QWidget* buildSlidesTab();

    Platform& m_platform;
    AppState& m_state;
    StoreExchange m_exchange;
    Cart m_cart;
    // The store the window was opened for.
    CurrentStore m_store;

    // The catalogue and branch file names of the current store.
    QString m_catalogueFile;
    QString m_branchFile;
    std::shared_ptr<const ParsedCatalogue> m_catalogue;
    int m_listLevel = 0;
    ListingMode m_listingMode = ListingMode::Groups;
    QString m_group;
    // The product last tapped.
    bool m_tapped = false;
    // A group's entry is shown in the details but never enters the cart.
    bool m_tappedGroup = false;
    QString m_tappedName, m_tappedPrice;
    ProductDetail m_product;
    bool m_backgroundFilled = false;

    QTabWidget* m_tabs = nullptr;
    QWidget* m_storeTab = nullptr;
    OrderPanel* m_orderPanel = nullptr;
    QWidget* m_detailsTab = nullptr;
    QWidget* m_backTab = nullptr;

    QLineEdit* m_lastAdded = nullptr;
    QLineEdit* m_generalTotal = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_productList = nullptr;
    ProductListModel* m_products = nullptr;
    ProductDelegate* m_delegate = nullptr;

    QLabel* m_nameLabel = nullptr;
    QLabel* m_priceLabel = nullptr;
    QLabel* m_numberLabel = nullptr;
    QWidget* m_picturePanel = nullptr;
    QLabel* m_picture = nullptr;
    QWidget* m_branchPanel = nullptr;
    QListView* m_branchList = nullptr;
    ProductListModel* m_branches = nullptr;
    QTextEdit* m_productNote = nullptr;
    QPushButton* m_videoButton = nullptr;
    QPushButton* m_branchesButton = nullptr;
    QPushButton* m_pictureButton = nullptr;

    QListWidget* m_slideList = nullptr;
    QLabel* m_noSlides = nullptr;

    QIcon m_orderIcon;
    QLabel* m_addNotice = nullptr;
    QTimer* m_noticeTimer = nullptr;
};

} // namespace nuvo
