#include "ShoppingWindow.h"

#include "AppState.h"
#include "Clock.h"
#include "Dialogs.h"
#include "EntryListModel.h"
#include "Guard.h"
#include "ListDelegates.h"
#include "OrderDocument.h"
#include "OrderPanel.h"
#include "Platform.h"
#include "ProductList.h"
#include "SafeName.h"
#include "StoreDirectory.h"
#include "StoreServer.h"
#include "Texts.h"
#include "TransferPanel.h"
#include "UrlOpener.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvo {

ShoppingWindow::ShoppingWindow(Platform& platform, AppState& state, StoreServer& server,
                               OrderOutbox& outbox, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(platform, state, server)
{
    setUpWindow(this, QStringLiteral("EndrMW"), texts::shoppingCaption);
    m_exchange.pinStore(&m_store);

    m_tabs = new BottomTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_storeTab = buildStoreTab();
    m_orderPanel = new OrderPanel(platform, state, server, outbox, m_cart, m_store);
    new TransferPanel(m_exchange.transfers(), this);
    m_detailsTab = buildDetailsTab();
    m_backTab = buildSlidesTab();
    m_orderIcon = picture(QStringLiteral("basket"));
    m_tabs->addTab(m_storeTab, picture(QStringLiteral("store-tab")), texts::tabStore);
    m_tabs->addTab(m_orderPanel, m_orderIcon, texts::tabOrder);
    m_tabs->addTab(m_detailsTab, picture(QStringLiteral("details")), texts::tabDetails);
    m_tabs->addTab(m_backTab, picture(QStringLiteral("back")), texts::tabBack);
    connect(m_tabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == m_tabs->indexOf(m_backTab))
            leave();
        else if (index == m_tabs->indexOf(m_detailsTab))
            showPicturePanel();
    });
    connect(m_orderPanel, &OrderPanel::cartChanged, this, [this] {
        m_generalTotal->setText(m_cart.generalTotalText());
        showCartBadge();
    });
    connect(m_orderPanel, &OrderPanel::orderSent, this,
            [this] { m_quantity->setText(QStringLiteral("1")); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    // A short notice over the window after each add; it takes no input.
    m_addNotice = new QLabel(this);
    m_addNotice->setObjectName(QStringLiteral("AddNotice"));
    m_addNotice->setTextFormat(Qt::PlainText);
    m_addNotice->setAlignment(Qt::AlignCenter);
    m_addNotice->setWordWrap(true);
    m_addNotice->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_addNotice->setStyleSheet(QStringLiteral(
        "background: rgba(33, 33, 33, 220); color: white; border-radius: 8px; padding: 6px;"));
    m_addNotice->hide();
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    m_noticeTimer->setInterval(2500);
    connect(m_noticeTimer, &QTimer::timeout, m_addNotice, &QWidget::hide);
    placeCentred(this, QSize(370, 580));
}

QWidget* ShoppingWindow::buildStoreTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem1"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(3);

    auto* editBar = new QHBoxLayout;
    m_generalTotal = new QLineEdit(tab);
    m_generalTotal->setObjectName(QStringLiteral("TMSFMXEdit2"));
    m_generalTotal->setAccessibleName(texts::total);
    m_generalTotal->setFixedWidth(65);
    m_generalTotal->setAlignment(Qt::AlignCenter);
    m_lastAdded = new QLineEdit(texts::dash, tab);
    m_lastAdded->setObjectName(QStringLiteral("TMSFMXEdit1"));
    m_lastAdded->setAccessibleName(texts::lastProduct);
    m_lastAdded->setAlignment(Qt::AlignCenter);
    m_lastAdded->installEventFilter(this);
    m_quantity = new QLineEdit(QStringLiteral("1"), tab);
    m_quantity->setObjectName(QStringLiteral("TMSFMXEdit3"));
    m_quantity->setAccessibleName(texts::quantity);
    m_quantity->setFixedWidth(51);
    m_quantity->setAlignment(Qt::AlignCenter);
    // The quantity sits at the right and the total at the left, whatever the direction.
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    editBar->addWidget(rtl ? m_quantity : m_generalTotal);
    editBar->addWidget(m_lastAdded, 1);
    editBar->addWidget(rtl ? m_generalTotal : m_quantity);
    column->addLayout(editBar);

    auto* listButtons = new QHBoxLayout;
    auto* groupsButton =
        makeButton(QStringLiteral("Button20"), texts::groups, tab, QStringLiteral("groups"));
    auto* allProductsButton = makeButton(QStringLiteral("Button4"), texts::allProducts, tab,
                                         QStringLiteral("all-products"));
    listButtons->addWidget(rtl ? allProductsButton : groupsButton);
    listButtons->addWidget(rtl ? groupsButton : allProductsButton);
    column->addLayout(listButtons);
    connect(groupsButton, &QPushButton::clicked, this, &ShoppingWindow::showGroups);
    connect(allProductsButton, &QPushButton::clicked, this, &ShoppingWindow::showAllProducts);

    m_search = new QLineEdit(tab);
    m_search->setObjectName(QStringLiteral("ListViewBottomDetailSearch"));
    m_search->setAccessibleName(texts::search);
    m_search->setPlaceholderText(texts::search);
    m_search->setClearButtonEnabled(true);
    column->addWidget(m_search);

    m_products = new ProductListModel(this);
    m_delegate = new ProductDelegate(this);
    m_productList = new QListView(tab);
    m_productList->setObjectName(QStringLiteral("ListViewBottomDetail"));
    m_productList->setAccessibleName(texts::products);
    m_productList->setModel(m_products);
    m_productList->setItemDelegate(m_delegate);
    m_productList->setUniformItemSizes(true);
    m_productList->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_productList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(m_productList, 1);
    connect(m_search, &QLineEdit::textChanged, m_products, &ProductListModel::setFilter);
    connect(m_delegate, &ProductDelegate::tapped, this, &ShoppingWindow::tapProduct);
    connect(m_delegate, &ProductDelegate::buttonClicked, this, &ShoppingWindow::pressPrice);
    connect(m_productList, &QListView::activated, this, &ShoppingWindow::tapProduct);
    return tab;
}

QWidget* ShoppingWindow::buildDetailsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem2"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(3);

    m_picturePanel = new QWidget(tab);
    m_picturePanel->setObjectName(QStringLiteral("CalloutPanel1"));
    auto* pictureLayout = new QVBoxLayout(m_picturePanel);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel(m_picturePanel);
    m_picture->setObjectName(QStringLiteral("ImCaptured"));
    m_picture->setAccessibleName(texts::productPicture);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumHeight(120);
    m_picture->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_picture->setScaledContents(true);
    m_picture->setWordWrap(true);
    m_picture->setStyleSheet(QStringLiteral("color: #757575; font-size: 14pt;"));
    m_picture->setText(texts::noProductChosen);
    m_picture->installEventFilter(this);
    pictureLayout->addWidget(m_picture);
    column->addWidget(m_picturePanel, 1);

    m_branchPanel = new QWidget(tab);
    m_branchPanel->setObjectName(QStringLiteral("CalloutPanel2"));
    auto* branchLayout = new QVBoxLayout(m_branchPanel);
    branchLayout->setContentsMargins(0, 0, 0, 0);
    m_branches = new ProductListModel(this);
    m_branchList = new QListView(m_branchPanel);
    m_branchList->setObjectName(QStringLiteral("ListView1"));
    m_branchList->setAccessibleName(texts::branches);
    m_branchList->setModel(m_branches);
    // A branch's price is shown for reading; only the product's own price is added.
    auto* branchDelegate = new ProductDelegate(m_branchList);
    branchDelegate->setPriceIsButton(false);
    branchDelegate->setPictureSize(QSize(80, 70));
    m_branchList->setItemDelegate(branchDelegate);
    m_branchList->setUniformItemSizes(true);
    m_branchList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* branchSearch = new QLineEdit(m_branchPanel);
    branchSearch->setObjectName(QStringLiteral("ListView1Search"));
    branchSearch->setPlaceholderText(texts::search);
    branchSearch->setAccessibleName(texts::search);
    connect(branchSearch, &QLineEdit::textChanged, m_branches, &ProductListModel::setFilter);
    branchLayout->addWidget(branchSearch);
    branchLayout->addWidget(m_branchList);
    column->addWidget(m_branchPanel, 1);
    m_branchPanel->hide();

    m_productNote = new QTextEdit(tab);
    m_productNote->setObjectName(QStringLiteral("Memo6"));
    m_productNote->setAccessibleName(texts::productNote);
    m_productNote->setFont(QFont(QStringLiteral("Arial"), 16));
    m_productNote->setFixedHeight(60);
    QTextOption centred = m_productNote->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_productNote->document()->setDefaultTextOption(centred);
    column->addWidget(m_productNote);

    auto* labels = new QWidget(tab);
    labels->setObjectName(QStringLiteral("CalloutPanel3"));
    auto* labelColumn = new QVBoxLayout(labels);
    labelColumn->setContentsMargins(0, 0, 0, 0);
    labelColumn->setSpacing(0);
    m_nameLabel = makeLabel(QStringLiteral("Label1"), texts::doubleDash, labels);
    m_priceLabel = makeLabel(QStringLiteral("Label2"), texts::doubleDash, labels);
    m_numberLabel = makeLabel(QStringLiteral("Label4"), texts::doubleDash, labels);
    for (QLabel* l : {m_nameLabel, m_priceLabel, m_numberLabel}) {
        wrapToWidth(l);
        // At the right even while they hold no Arabic, such as the first "--".
        l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        labelColumn->addWidget(l);
    }
    column->addWidget(labels);

    m_videoButton =
        makeButton(QStringLiteral("Button13"), texts::watchVideo, tab, QStringLiteral("video"));
    connect(m_videoButton, &QPushButton::clicked, this, &ShoppingWindow::watchVideo);
    column->addWidget(m_videoButton);

    auto* detailButtons = new QHBoxLayout;
    m_branchesButton = makeButton(QStringLiteral("Button18"), texts::branchesButton, tab,
                                  QStringLiteral("branches"));
    m_pictureButton = makeButton(QStringLiteral("Button19"), texts::pictureButton, tab,
                                 QStringLiteral("picture"));
    auto* addButton =
        makeButton(QStringLiteral("Button16"), texts::add, tab, QStringLiteral("add"));
    auto* refreshPictureButton =
        new PictureButton(QStringLiteral("Image15"), texts::refreshPicture,
                          picture(QStringLiteral("camera")), QSize(28, 28), tab);
    for (QWidget* w : std::initializer_list<QWidget*>{m_branchesButton, m_pictureButton, addButton,
                                                      refreshPictureButton})
        detailButtons->addWidget(w);
    column->addLayout(detailButtons);
    connect(m_branchesButton, &QPushButton::clicked, this, &ShoppingWindow::showBranches);
    connect(m_pictureButton, &QPushButton::clicked, this, &ShoppingWindow::showPicturePanel);
    connect(addButton, &QPushButton::clicked, this, &ShoppingWindow::addToCart);
    connect(refreshPictureButton, &QToolButton::released, this, &ShoppingWindow::refreshPicture);
    return tab;
}

QWidget* ShoppingWindow::buildSlidesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem4"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    m_slideList = new QListWidget(tab);
    m_slideList->setObjectName(QStringLiteral("TMSFMXTileList2"));
    m_slideList->setAccessibleName(texts::slides);
    m_slideList->setViewMode(QListView::IconMode);
    m_slideList->setFlow(QListView::LeftToRight);
    m_slideList->setWrapping(false);
    m_slideList->setMovement(QListView::Static);
    m_slideList->setSelectionMode(QAbstractItemView::NoSelection);
    m_slideList->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    m_slideList->setContentsMargins(0, 0, 0, 0);
    m_slideList->setSpacing(0);
    // One row of pages, turned sideways.
    m_slideList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_noSlides = addEmptyText(m_slideList, QStringLiteral("TMSFMXTileList2Text"), texts::noSlides);
    column->addWidget(m_slideList, 1);
    auto* slideButtons = new QHBoxLayout;
    auto* fetchSlidesButton =
        new PictureButton(QStringLiteral("Image2"), texts::fetchSlides,
                          picture(QStringLiteral("camera")), QSize(32, 32), tab);
    slideButtons->addStretch();
    slideButtons->addWidget(fetchSlidesButton);
    slideButtons->addStretch();
    column->addLayout(slideButtons);
    connect(fetchSlidesButton, &QToolButton::released, this, &ShoppingWindow::fetchSlides);
    return tab;
}

void ShoppingWindow::run(const std::function<void()>& body)
{
    const TransferWorker::Claim claim(m_exchange.transfers(), this);
    guarded(*m_platform.dialogs, body);
}

QString ShoppingWindow::localStoreFolder() const
{
    return m_exchange.localStoreFolder();
}

bool ShoppingWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lastAdded && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
            key == Qt::Key_Down)
            return true;
    }
    if (watched == m_picture && event->type() == QEvent::MouseButtonRelease) {
        openSlidesTab();
        return true;
    }
    // A slide fills the page it is shown on, however large the list was when the
    // tiles were built.
    if (watched == m_slideList->viewport() && event->type() == QEvent::Resize &&
        m_slideList->count() > 0 && m_slideList->iconSize() != slideTileSize())
        fillSlides();
    return QWidget::eventFilter(watched, event);
}

void ShoppingWindow::closeEvent(QCloseEvent* event)
{
    m_orderPanel->commitEdit();
    QWidget::closeEvent(event);
}

bool ShoppingWindow::openForCurrentStore(bool slides)
{
    m_store = m_state.store;
    m_catalogueFile = m_store.bltswqn + QStringLiteral(".jsn");
    m_branchFile = m_store.bltswqn + QStringLiteral("br.jsn");
    bool shown = false;
    run([&] { shown = loadCatalogue(); });
    if (!shown)
        return false;
    show();
    raise();
    m_tabs->setCurrentWidget(m_storeTab);
    m_cart.clear();
    m_orderPanel->refresh();
    if (slides)
        m_tabs->setCurrentWidget(m_backTab);
    return true;
}

bool ShoppingWindow::loadCatalogue()
{
    toggleWhiteFill(this, m_backgroundFilled);
    m_cart.clear();
    clearDetails();
    m_orderPanel->setStamp(dateTimeStamp(m_platform.clock->now()));
    m_branchPanel->hide();
    m_picturePanel->show();
    // The last showing's catalogue is freed once the window has been painted.
    if (m_catalogue)
        QTimer::singleShot(0, this, [old = std::move(m_catalogue)] {});
    m_catalogue.reset();
    m_products->clear();
    m_orderPanel->setGridColumns();

    requirePlainName(m_catalogueFile);
    const QString catalogue = localStoreFolder() + m_catalogueFile;
    if (!QFileInfo::exists(catalogue)) {
        m_platform.dialogs->showMessage(texts::updateTheProducts);
        hide();
        return false;
    }
    m_listLevel = 2;
    m_catalogue =
        std::make_shared<const ParsedCatalogue>(readText(catalogue, fileLimits::catalogue).text);
    // The list shares the catalogue read, rather than a copy of it.
    m_products->setCatalogue(m_catalogue, localStoreFolder(), categoryPicture(m_store.mnmtup));
    m_listingMode = ListingMode::Groups;
    fillList();
    m_cart.clear();
    m_orderPanel->refresh();
    m_pictureButton->hide();
    fillSlides();
    return true;
}

void ShoppingWindow::fillList()
{
    m_products->setListed(
        m_catalogue ? listRecords(*m_catalogue, m_listingMode, m_group, m_state.ownerMode())
                    : QList<int>());
    if (m_products->rowCount() > 10)
        m_productList->setCurrentIndex(m_products->index(0, 0));
}

void ShoppingWindow::showGroups()
{
    run([this] {
        m_listLevel = 2;
        m_listingMode = ListingMode::Groups;
        fillList();
    });
}

void ShoppingWindow::showAllProducts()
{
    run([this] {
        m_listLevel = 1;
        m_listingMode = ListingMode::Products;
        fillList();
    });
}

void ShoppingWindow::clearDetails()
{
    m_tapped = false;
    m_tappedGroup = false;
    m_tappedName.clear();
    m_tappedPrice.clear();
    m_product = {};
    for (QLabel* l : {m_nameLabel, m_priceLabel, m_numberLabel})
        l->setText(texts::doubleDash);
    m_productNote->clear();
    m_videoButton->hide();
    m_picture->setText(texts::noProductChosen);
}

void ShoppingWindow::tapProduct(const QModelIndex& index)
{
    if (index.isValid())
        tapEntry(index.row());
}

bool ShoppingWindow::tapEntry(int row)
{
    bool done = false;
    run([this, row, &done] {
        const ProductEntry& entry = m_products->entry(row);
        m_tappedGroup = entry.kind == 2;
        const QString detail = entry.detail();
        m_tappedName = entry.text;
        m_tappedPrice = entry.price;
        m_product = parseDetail(detail);
        m_group = m_product.imtno;
        m_tapped = true;
        m_nameLabel->setText(texts::productName + QStringLiteral(" : ") + m_tappedName);
        m_priceLabel->setText(texts::price + QStringLiteral(" : ") + m_tappedPrice);
        m_numberLabel->setText(texts::number + QStringLiteral(" : ") + m_product.imtno);
        m_productNote->clear();
        if (!m_product.imtnote.isEmpty())
            m_productNote->setPlainText(m_product.imtnote);
        m_videoButton->setVisible(!m_product.imtyutb.isEmpty());
        showProductPicture();
        if (m_listLevel == 2) {
            m_listLevel = 1;
            m_listingMode = ListingMode::Members;
            fillList();
        }
        done = true;
    });
    return done;
}

void ShoppingWindow::showProductPicture()
{
    const QString path = localStoreFolder() + pictureFile();
    QPixmap pixmap;
    if (isPlainName(pictureFile()) && QFileInfo::exists(path))
        pixmap.load(path);
    if (pixmap.isNull())
        m_picture->setText(texts::noProductPicture);
    else
        m_picture->setPixmap(pixmap);
}

void ShoppingWindow::addCurrentProduct()
{
    // Nothing is tapped yet, or a group is: there is no product to add.
    if (!m_tapped || m_tappedGroup)
        return;
    if (!m_orderPanel->commitEdit())
        return;
    bool added = false;
    run([this, &added] {
        m_cart.add(m_product.imtno, m_tappedName, m_quantity->text(), m_tappedPrice);
        m_lastAdded->setText(m_tappedName);
        added = true;
    });
    m_orderPanel->refresh();
    if (added) {
        const QString line = m_cart.lines().constLast();
        showAddNotice(m_tappedName, line.section(u'=', 2, 2));
    }
}

void ShoppingWindow::showAddNotice(const QString& name, const QString& quantity)
{
    m_addNotice->setText(texts::addedNotice.arg(name, quantity));
    const int tabBar = m_tabs->tabBar()->height();
    m_addNotice->setGeometry(24, height() - tabBar - 64, width() - 48, 52);
    m_addNotice->show();
    m_addNotice->raise();
    m_noticeTimer->start();
}

void ShoppingWindow::showCartBadge()
{
    const int index = m_tabs->indexOf(m_orderPanel);
    const int count = int(m_cart.lines().size());
    if (count == 0) {
        m_tabs->setTabIcon(index, m_orderIcon);
        m_tabs->setTabToolTip(index, QString());
        return;
    }
    const QSize size = m_tabs->iconSize().expandedTo(QSize(32, 32));
    QPixmap pixmap = m_orderIcon.pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const int d = size.width() * 3 / 5;
    const QRect badge(pixmap.width() - d, 0, d, d);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xd3, 0x2f, 0x2f));
    painter.drawEllipse(badge);
    QFont f = painter.font();
    f.setPixelSize(d * 2 / 3);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter,
                     count > 99 ? QStringLiteral("99+") : QString::number(count));
    painter.end();
    m_tabs->setTabIcon(index, QIcon(pixmap));
    m_tabs->setTabToolTip(index, texts::cartLineCount.arg(count));
}

void ShoppingWindow::pressPrice(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The press is a tap on its own entry first: the product added is the one pressed.
    const int level = m_listLevel;
    if (!tapEntry(index.row()))
        return;
    if (level == 2)
        m_tabs->setCurrentWidget(m_detailsTab);
    else if (level == 1)
        addCurrentProduct();
}

void ShoppingWindow::addToCart()
{
    addCurrentProduct();
}

void ShoppingWindow::showPicturePanel()
{
    m_branchPanel->hide();
    m_picturePanel->show();
    m_branchesButton->show();
    m_pictureButton->hide();
}

void ShoppingWindow::showBranches()
{
    m_picturePanel->hide();
    m_branchPanel->show();
    m_pictureButton->show();
    m_branchesButton->hide();
    run([this] {
        m_branches->clear();
        const QString file = localStoreFolder() + m_branchFile;
        if (!isPlainName(m_branchFile) || !QFileInfo::exists(file))
            return;
        m_branches->setEntries(branchesOf(readLines(file, fileLimits::branches), m_product.imtno),
                               localStoreFolder(), categoryPicture(m_store.mnmtup));
        if (m_branches->rowCount() > 10)
            m_branchList->setCurrentIndex(m_branches->index(0, 0));
    });
}

void ShoppingWindow::watchVideo()
{
    run([this] { openWebAddress(*m_platform.urlOpener, m_product.imtyutb); });
}

void ShoppingWindow::refreshPicture()
{
    // Before any tap there is no product whose picture could be fetched.
    if (!m_tapped)
        return;
    run([this] {
        m_exchange.refreshPicture(pictureFile());
        showProductPicture();
        m_products->forgetPicture(m_product.imtno);
    });
}

void ShoppingWindow::fillSlides()
{
    m_slideList->setUpdatesEnabled(false);
    m_slideList->clear();
    const QString folder = localStoreFolder();
    const QSize tile = slideTileSize();
    m_slideList->setIconSize(tile);
    for (int n = 1; n <= StoreExchange::kSlides; ++n) {
        const QString path = folder + StoreExchange::slideName(n);
        if (!QFileInfo::exists(path))
            continue;
        auto* item = new QListWidgetItem(m_slideList);
        item->setData(Qt::UserRole, StoreExchange::slideName(n));
        item->setFlags(Qt::ItemIsEnabled);
        item->setIcon(
            QIcon(QPixmap(path).scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        item->setSizeHint(tile);
    }
    m_slideList->setUpdatesEnabled(true);
    m_noSlides->setVisible(m_slideList->count() == 0);
}

QSize ShoppingWindow::slideTileSize() const
{
    // Before the tab was first laid out the list has no size of its own yet.
    const QSize page = m_slideList->viewport()->size();
    return page.width() >= 100 && page.height() >= 100 ? page : QSize(300, 400);
}

void ShoppingWindow::fetchSlides()
{
    run([this] {
        m_exchange.dodownloadsld();
        fillSlides();
    });
}

void ShoppingWindow::openSlidesTab()
{
    m_tabs->setCurrentWidget(m_backTab);
}

void ShoppingWindow::leave()
{
    m_orderPanel->commitEdit();
    hide();
}

} // namespace nuvo
