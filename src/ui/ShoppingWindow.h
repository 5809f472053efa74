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
    int grop() const { return m_grop; }

public Q_SLOTS:
    void Button12Click();
    void Button4Click();
    void ListViewBottomDetailItemClick(const QModelIndex& index);
    void ListViewBottomDetailButtonClick(const QModelIndex& index);
    void Button6Click();
    void TabItem2Click();
    void Button18Click();
    void Button19Click();
    void Button16Click();
    void Button22MouseUp();
    void Image2MouseUp();
    void ImCapturedClick();
    void TabItem4Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool FormShow();
    // The tap steps on a listed entry; false when they failed.
    bool tapEntry(int row);
    void clearDetails();
    void showAddNotice(const QString& name, const QString& quantity);
    void showCartBadge();
    void fillList();
    void addCurrentProduct();
    void showPicturePanel();
    void showProductPicture();
    void dorunsld();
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
    QString ltswqn;
    QString ltswqnbr;
    std::shared_ptr<const ParsedCatalogue> m_catalogue;
    int m_grop = 0;
    ListingMode m_slctflag = ListingMode::Groups;
    QString nnup;
    // The product last tapped.
    bool m_tapped = false;
    // A group's entry is shown in the details but never enters the cart.
    bool m_tappedGroup = false;
    QString str11, str12, str13;
    ProductDetail m_product;
    QString brmtno;
    QString kmlFile;
    bool m_backgroundFilled = false;

    QTabWidget* TabControl1 = nullptr;
    QWidget* TabItem1 = nullptr;
    OrderPanel* TabItem3 = nullptr;
    QWidget* TabItem2 = nullptr;
    QWidget* TabItem4 = nullptr;

    QLineEdit* TMSFMXEdit1 = nullptr;
    QLineEdit* TMSFMXEdit2 = nullptr;
    QLineEdit* TMSFMXEdit3 = nullptr;
    QPushButton* Button21 = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* ListViewBottomDetail = nullptr;
    ProductListModel* m_products = nullptr;
    ProductDelegate* m_delegate = nullptr;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QWidget* CalloutPanel1 = nullptr;
    QLabel* ImCaptured = nullptr;
    QWidget* CalloutPanel2 = nullptr;
    QListView* ListView1 = nullptr;
    ProductListModel* m_branches = nullptr;
    QTextEdit* Memo6 = nullptr;
    QPushButton* Button13 = nullptr;
    QPushButton* Button18 = nullptr;
    QPushButton* Button19 = nullptr;

    QListWidget* TMSFMXTileList2 = nullptr;
    QLabel* m_noSlides = nullptr;

    QIcon m_orderIcon;
    QLabel* m_addNotice = nullptr;
    QTimer* m_noticeTimer = nullptr;
};

} // namespace nuvo
