#pragma once

#include "ProductCatalogue.h"
#include "StoreDirectory.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QListView;

namespace nuvo {

class AppState;
class ProductDelegate;
class ProductListModel;
class TransferWorker;
struct Platform;

// The store tab of the shopping window: the quantity to add, the product last added
// and the cart's total above the groups and all-products buttons, the search box
// and the product list. A tap or a press on an entry's price is handed on; what it
// does with the details and the cart is the window's.
class ProductListPanel : public QWidget {
    Q_OBJECT
public:
    // At the group level a tap on a group lists its members; at the product level a
    // tap shows the entry's details only.
    enum Level { NoLevel = 0, ProductLevel = 1, GroupLevel = 2 };

    ProductListPanel(Platform& platform, const AppState& state, TransferWorker& transfers,
                     QWidget* parent = nullptr);

    // A new showing: the catalogue's groups are listed.
    void setCatalogue(std::shared_ptr<const ParsedCatalogue> catalogue, const QString& folder,
                      CategoryPicture category);
    void clear();
    int listLevel() const { return m_level; }
    ProductEntry entry(int row) const;
    // Lists the members of the group numbered so, at the product level.
    void openGroup(const QString& group);
    // The picture of the entries numbered so is looked for again.
    void forgetPicture(const QString& number);

    QString quantityText() const;
    void resetQuantity();
    void setLastAdded(const QString& name);
    void setGeneralTotal(const QString& text);

public Q_SLOTS:
    void showGroups();
    void showAllProducts();

Q_SIGNALS:
    void tapped(const QModelIndex& index);
    void pricePressed(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();
    void run(const std::function<void()>& body);

    Platform& m_platform;
    const AppState& m_state;
    TransferWorker& m_transfers;
    std::shared_ptr<const ParsedCatalogue> m_catalogue;
    Level m_level = NoLevel;
    ListingMode m_listingMode = ListingMode::Groups;
    // The group whose members are listed in ListingMode::Members.
    QString m_group;

    QLineEdit* m_generalTotal = nullptr;
    QLineEdit* m_lastAdded = nullptr;
    QLineEdit* m_quantity = nullptr;
    QLineEdit* m_search = nullptr;
    QListView* m_productList = nullptr;
    ProductListModel* m_products = nullptr;
    ProductDelegate* m_delegate = nullptr;
};

} // namespace nuvo
