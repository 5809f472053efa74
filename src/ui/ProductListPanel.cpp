/*
 * Builds the store tab's widgets and keeps the product list model in step with a listing state:
 * the catalogue held, the level, the listing mode and the open group. setCatalogue, showGroups,
 * showAllProducts and openGroup set that state and then call fillList, which asks listRecords for
 * the catalogue positions to show and hands them to the model. The search box narrows those
 * positions through the model's setFilter. Taps, price presses and list activations go out as the
 * panel's own signals. The two button slots go through run, which holds a transfer claim on the
 * window while the body runs under guarded.
 */
#include "ProductListPanel.h"

#include "AppState.h"
#include "Guard.h"
#include "ListSearch.h"
#include "Platform.h"
#include "ProductDelegate.h"
#include "ProductListModel.h"
#include "Texts.h"
#include "TransferWorker.h"
#include "Widgets.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvo {

ProductListPanel::ProductListPanel(Platform& platform, const AppState& state,
                                   TransferWorker& transfers, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_transfers(transfers)
{
    setObjectName(QStringLiteral("TabItem1"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(3);

    auto* editBar = new QHBoxLayout;
    m_generalTotal = new QLineEdit(this);
    m_generalTotal->setObjectName(QStringLiteral("TMSFMXEdit2"));
    m_generalTotal->setAccessibleName(texts::total);
    m_generalTotal->setFixedWidth(65);
    m_generalTotal->setAlignment(Qt::AlignCenter);
    m_lastAdded = new QLineEdit(texts::dash, this);
    m_lastAdded->setObjectName(QStringLiteral("TMSFMXEdit1"));
    m_lastAdded->setAccessibleName(texts::lastProduct);
    m_lastAdded->setAlignment(Qt::AlignCenter);
    // Routes this edit's events through eventFilter below; without it the Return, Enter, Up and
    // Down keys would reach the edit.
    m_lastAdded->installEventFilter(this);
    m_quantity = new QLineEdit(QStringLiteral("1"), this);
    m_quantity->setObjectName(QStringLiteral("TMSFMXEdit3"));
    m_quantity->setAccessibleName(texts::quantity);
    m_quantity->setFixedWidth(51);
    m_quantity->setAlignment(Qt::AlignCenter);
    // The quantity sits at the right and the total at the left, whatever the direction.
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    // A right-to-left box places its first widget at the right, so there the quantity goes first;
    // left to right, the total goes first and the quantity last, again ending at the right.
    editBar->addWidget(rtl ? m_quantity : m_generalTotal);
    editBar->addWidget(m_lastAdded, 1);
    editBar->addWidget(rtl ? m_generalTotal : m_quantity);
    column->addLayout(editBar);

    auto* listButtons = new QHBoxLayout;
    auto* groupsButton =
        makeButton(QStringLiteral("Button20"), texts::groups, this, QStringLiteral("groups"));
    auto* allProductsButton = makeButton(QStringLiteral("Button4"), texts::allProducts, this,
                                         QStringLiteral("all-products"));
    // The same swap for the buttons: groups ends at the left and all products at the right in
    // either direction.
    listButtons->addWidget(rtl ? allProductsButton : groupsButton);
    listButtons->addWidget(rtl ? groupsButton : allProductsButton);
    column->addLayout(listButtons);
    connect(groupsButton, &QPushButton::clicked, this, &ProductListPanel::showGroups);
    connect(allProductsButton, &QPushButton::clicked, this, &ProductListPanel::showAllProducts);

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("ListViewBottomDetailSearch"));
    m_search->setAccessibleName(texts::search);
    m_search->setPlaceholderText(texts::search);
    offerClearButtonFromFirstLetter(m_search);
    column->addWidget(m_search);

    m_products = new ProductListModel(this);
    m_delegate = new ProductDelegate(this);
    m_productList = new QListView(this);
    m_productList->setObjectName(QStringLiteral("ListViewBottomDetail"));
    m_productList->setAccessibleName(texts::products);
    m_productList->setModel(m_products);
    m_productList->setItemDelegate(m_delegate);
    // Every row is sized like the first, so the delegate must draw rows of one height; long lists
    // then lay out without measuring each row.
    m_productList->setUniformItemSizes(true);
    m_productList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_productList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_productList, 1);
    // Each change of the search text refilters at once; openGroup's clear also passes through
    // here, lifting the filter before the new listing is set.
    connect(m_search, &QLineEdit::textChanged, m_products, &ProductListModel::setFilter);
    connect(m_delegate, &ProductDelegate::tapped, this, &ProductListPanel::tapped);
    connect(m_delegate, &ProductDelegate::buttonClicked, this, &ProductListPanel::pricePressed);
    // A keyboard or double-click activation is sent as the same tapped signal as a delegate tap.
    connect(m_productList, &QListView::activated, this, &ProductListPanel::tapped);
}

void ProductListPanel::run(const std::function<void()>& body)
{
    // The claim is destroyed only when run returns, so it covers the whole body.
    const TransferWorker::Claim claim(m_transfers, window());
    guarded(*m_platform.dialogs, body);
}

bool ProductListPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The last product's edit is for reading: keys that would act on it do nothing.
    if (watched == m_lastAdded && event->type() == QEvent::KeyPress) {
        // The cast holds because the event type was checked to be a key press.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
            key == Qt::Key_Down)
            return true;
    }
    // Other keys and events go on to the base filter and so reach the edit as usual.
    return QWidget::eventFilter(watched, event);
}

void ProductListPanel::setCatalogue(std::shared_ptr<const ParsedCatalogue> catalogue,
                                    const QString& folder, CategoryPicture category)
{
    m_catalogue = std::move(catalogue);
    // The list shares the catalogue read, rather than a copy of it.
    m_products->setCatalogue(m_catalogue, folder, category);
    m_level = GroupLevel;
    m_listingMode = ListingMode::Groups;
    fillList();
}

void ProductListPanel::clear()
{
    // The last showing's catalogue is freed once the window has been painted.
    if (m_catalogue)
        QTimer::singleShot(0, this, [old = std::move(m_catalogue)] {});
    // After the move m_catalogue is already empty; with no catalogue held the reset is harmless.
    m_catalogue.reset();
    m_products->clear();
}

ProductEntry ProductListPanel::entry(int row) const
{
    // row counts rows of the filtered view; the model maps it to a catalogue position.
    return m_products->entry(row);
}

void ProductListPanel::fillList()
{
    // Without a catalogue an empty listing empties the list. The owner mode from the shared state
    // is passed in, so the same mode and group may list differently after the owner signs in.
    m_products->setListed(
        m_catalogue ? listRecords(*m_catalogue, m_listingMode, m_group, m_state.ownerMode())
                    : QList<int>());
    // Only longer lists get their first row made current: 11 rows select row 0, 10 rows leave no
    // current row.
    if (m_products->rowCount() > 10)
        m_productList->setCurrentIndex(m_products->index(0, 0));
}

void ProductListPanel::showGroups()
{
    // Called from the buttons, so the listing runs under the claim and guard of run.
    run([this] {
        m_level = GroupLevel;
        m_listingMode = ListingMode::Groups;
        fillList();
    });
}

void ProductListPanel::showAllProducts()
{
    run([this] {
        m_level = ProductLevel;
        m_listingMode = ListingMode::Products;
        fillList();
    });
}

void ProductListPanel::openGroup(const QString& group)
{
    // The search found the group: its products are listed whole, not filtered by its name.
    m_search->clear();
    // m_group is handed to listRecords on every fill, but is set only here.
    m_group = group;
    m_level = ProductLevel;
    m_listingMode = ListingMode::Members;
    fillList();
}

void ProductListPanel::forgetPicture(const QString& number)
{
    m_products->forgetPicture(number);
}

QString ProductListPanel::quantityText() const
{
    // Returned as typed; nothing here checks that it is a number.
    return m_quantity->text();
}

void ProductListPanel::resetQuantity()
{
    // Restores the starting quantity the constructor gives the edit.
    m_quantity->setText(QStringLiteral("1"));
}

void ProductListPanel::setLastAdded(const QString& name)
{
    m_lastAdded->setText(name);
}

void ProductListPanel::setGeneralTotal(const QString& text)
{
    m_generalTotal->setText(text);
}

} // namespace nuvo
