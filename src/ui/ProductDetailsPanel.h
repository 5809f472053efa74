#pragma once

#include "ProductCatalogue.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListView;
class QPushButton;
class QTextEdit;

namespace nuvo {

class ProductListModel;
class StoreExchange;
class TransferWorker;
struct CurrentStore;
struct Platform;

// The details tab of the shopping window: the tapped entry's picture or its
// branches, its note, name, price and number, its video, and the buttons that
// switch between picture and branches, add it to the cart and fetch its picture anew.
class ProductDetailsPanel : public QWidget {
    Q_OBJECT
public:
    // store: the store the window was opened for, whose folder holds the pictures
    // and the branch file.
    ProductDetailsPanel(Platform& platform, StoreExchange& exchange, const CurrentStore& store,
                        QWidget* parent = nullptr);

    // No entry tapped: the details say so, and the picture shows again.
    void clear();
    void showProduct(const ProductEntry& entry);

    // An entry was tapped and it is not a group: add puts it into the cart.
    bool canAdd() const { return m_tapped && !m_tappedGroup; }
    const ProductDetail& product() const { return m_product; }
    const QString& name() const { return m_name; }
    const QString& price() const { return m_price; }

public Q_SLOTS:
    void showPicturePanel();
    void showBranches();
    void watchVideo();
    void refreshPicture();

Q_SIGNALS:
    void addRequested();
    void pictureClicked();
    // The picture of the entries numbered so was fetched anew.
    void pictureRefreshed(const QString& number);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showProductPicture();
    QString pictureFile() const { return m_product.number + QStringLiteral(".jpg"); }
    void run(const std::function<void()>& body);

    Platform& m_platform;
    StoreExchange& m_exchange;
    const CurrentStore& m_store;
    bool m_tapped = false;
    // A group's entry is shown in the details but never enters the cart.
    bool m_tappedGroup = false;
    QString m_name;
    QString m_price;
    ProductDetail m_product;

    QWidget* m_picturePanel = nullptr;
    QLabel* m_picture = nullptr;
    QWidget* m_branchPanel = nullptr;
    QListView* m_branchList = nullptr;
    ProductListModel* m_branches = nullptr;
    QTextEdit* m_productNote = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_priceLabel = nullptr;
    QLabel* m_numberLabel = nullptr;
    QPushButton* m_videoButton = nullptr;
    QPushButton* m_branchesButton = nullptr;
    QPushButton* m_pictureButton = nullptr;
};

} // namespace nuvo
