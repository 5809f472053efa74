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

    TabControl1 = new BottomTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabItem1 = buildStoreTab();
    TabItem3 = new OrderPanel(platform, state, server, outbox, m_cart, m_store);
    new TransferPanel(m_exchange.transfers(), this);
    TabItem2 = buildDetailsTab();
    TabItem4 = buildSlidesTab();
    m_orderIcon = picture(QStringLiteral("basket"));
    TabControl1->addTab(TabItem1, picture(QStringLiteral("store-tab")), texts::tabStore);
    TabControl1->addTab(TabItem3, m_orderIcon, texts::tabOrder);
    TabControl1->addTab(TabItem2, picture(QStringLiteral("details")), texts::tabDetails);
    TabControl1->addTab(TabItem4, picture(QStringLiteral("back")), texts::tabBack);
    connect(TabControl1->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabControl1->indexOf(TabItem4))
            TabItem4Click();
        else if (index == TabControl1->indexOf(TabItem2))
            TabItem2Click();
    });
    connect(TabItem3, &OrderPanel::cartChanged, this, [this] {
        TMSFMXEdit2->setText(m_cart.generalTotalText());
        showCartBadge();
    });
    connect(TabItem3, &OrderPanel::orderSent, this,
            [this] { TMSFMXEdit3->setText(QStringLiteral("1")); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabControl1);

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

    auto* toolBar1 = new QHBoxLayout;
    TMSFMXEdit2 = new QLineEdit(tab);
    TMSFMXEdit2->setObjectName(QStringLiteral("TMSFMXEdit2"));
    TMSFMXEdit2->setAccessibleName(texts::total);
    TMSFMXEdit2->setFixedWidth(65);
    TMSFMXEdit2->setAlignment(Qt::AlignCenter);
    TMSFMXEdit1 = new QLineEdit(texts::dash, tab);
    TMSFMXEdit1->setObjectName(QStringLiteral("TMSFMXEdit1"));
    TMSFMXEdit1->setAccessibleName(texts::lastProduct);
    TMSFMXEdit1->setAlignment(Qt::AlignCenter);
    TMSFMXEdit1->installEventFilter(this);
    TMSFMXEdit3 = new QLineEdit(QStringLiteral("1"), tab);
    TMSFMXEdit3->setObjectName(QStringLiteral("TMSFMXEdit3"));
    TMSFMXEdit3->setAccessibleName(texts::quantity);
    TMSFMXEdit3->setFixedWidth(51);
    TMSFMXEdit3->setAlignment(Qt::AlignCenter);
    // The quantity sits at the right and the total at the left, whatever the direction.
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    toolBar1->addWidget(rtl ? TMSFMXEdit3 : TMSFMXEdit2);
    toolBar1->addWidget(TMSFMXEdit1, 1);
    toolBar1->addWidget(rtl ? TMSFMXEdit2 : TMSFMXEdit3);
    column->addLayout(toolBar1);

    auto* panel5 = new QHBoxLayout;
    auto* button20 =
        makeButton(QStringLiteral("Button20"), texts::groups, tab, QStringLiteral("groups"));
    Button21 = makeButton(QStringLiteral("Button21"), texts::offers, tab, QStringLiteral("offers"));
    auto* button4 = makeButton(QStringLiteral("Button4"), texts::allProducts, tab,
                               QStringLiteral("all-products"));
    panel5->addWidget(rtl ? button4 : button20);
    panel5->addWidget(Button21);
    panel5->addWidget(rtl ? button20 : button4);
    column->addLayout(panel5);
    connect(button20, &QPushButton::clicked, this, &ShoppingWindow::Button12Click);
    connect(button4, &QPushButton::clicked, this, &ShoppingWindow::Button4Click);

    m_search = new QLineEdit(tab);
    m_search->setObjectName(QStringLiteral("ListViewBottomDetailSearch"));
    m_search->setAccessibleName(texts::search);
    m_search->setPlaceholderText(texts::search);
    m_search->setClearButtonEnabled(true);
    column->addWidget(m_search);

    m_products = new ProductListModel(this);
    m_delegate = new ProductDelegate(this);
    ListViewBottomDetail = new QListView(tab);
    ListViewBottomDetail->setObjectName(QStringLiteral("ListViewBottomDetail"));
    ListViewBottomDetail->setAccessibleName(texts::products);
    ListViewBottomDetail->setModel(m_products);
    ListViewBottomDetail->setItemDelegate(m_delegate);
    ListViewBottomDetail->setUniformItemSizes(true);
    ListViewBottomDetail->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListViewBottomDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(ListViewBottomDetail, 1);
    connect(m_search, &QLineEdit::textChanged, m_products, &ProductListModel::setFilter);
    connect(m_delegate, &ProductDelegate::tapped, this,
            &ShoppingWindow::ListViewBottomDetailItemClick);
    connect(m_delegate, &ProductDelegate::buttonClicked, this,
            &ShoppingWindow::ListViewBottomDetailButtonClick);
    connect(ListViewBottomDetail, &QListView::activated, this,
            &ShoppingWindow::ListViewBottomDetailItemClick);
    return tab;
}

QWidget* ShoppingWindow::buildDetailsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem2"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 0);
    column->setSpacing(3);

    CalloutPanel1 = new QWidget(tab);
    CalloutPanel1->setObjectName(QStringLiteral("CalloutPanel1"));
    auto* pictureLayout = new QVBoxLayout(CalloutPanel1);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    ImCaptured = new QLabel(CalloutPanel1);
    ImCaptured->setObjectName(QStringLiteral("ImCaptured"));
    ImCaptured->setAccessibleName(texts::productPicture);
    ImCaptured->setAlignment(Qt::AlignCenter);
    ImCaptured->setMinimumHeight(120);
    ImCaptured->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    ImCaptured->setScaledContents(true);
    ImCaptured->setWordWrap(true);
    ImCaptured->setStyleSheet(QStringLiteral("color: #757575; font-size: 14pt;"));
    ImCaptured->setText(texts::noProductChosen);
    ImCaptured->installEventFilter(this);
    pictureLayout->addWidget(ImCaptured);
    column->addWidget(CalloutPanel1, 1);

    CalloutPanel2 = new QWidget(tab);
    CalloutPanel2->setObjectName(QStringLiteral("CalloutPanel2"));
    auto* branchLayout = new QVBoxLayout(CalloutPanel2);
    branchLayout->setContentsMargins(0, 0, 0, 0);
    m_branches = new ProductListModel(this);
    ListView1 = new QListView(CalloutPanel2);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(texts::branches);
    ListView1->setModel(m_branches);
    // A branch's price is shown for reading; only the product's own price is added.
    auto* branchDelegate = new ProductDelegate(ListView1);
    branchDelegate->setPriceIsButton(false);
    branchDelegate->setPictureSize(QSize(80, 70));
    ListView1->setItemDelegate(branchDelegate);
    ListView1->setUniformItemSizes(true);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* branchSearch = new QLineEdit(CalloutPanel2);
    branchSearch->setObjectName(QStringLiteral("ListView1Search"));
    branchSearch->setPlaceholderText(texts::search);
    branchSearch->setAccessibleName(texts::search);
    connect(branchSearch, &QLineEdit::textChanged, m_branches, &ProductListModel::setFilter);
    branchLayout->addWidget(branchSearch);
    branchLayout->addWidget(ListView1);
    column->addWidget(CalloutPanel2, 1);
    CalloutPanel2->hide();

    Memo6 = new QTextEdit(tab);
    Memo6->setObjectName(QStringLiteral("Memo6"));
    Memo6->setAccessibleName(texts::productNote);
    Memo6->setFont(QFont(QStringLiteral("Arial"), 16));
    Memo6->setFixedHeight(60);
    QTextOption centred = Memo6->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo6->document()->setDefaultTextOption(centred);
    column->addWidget(Memo6);

    auto* labels = new QWidget(tab);
    labels->setObjectName(QStringLiteral("CalloutPanel3"));
    auto* labelColumn = new QVBoxLayout(labels);
    labelColumn->setContentsMargins(0, 0, 0, 0);
    labelColumn->setSpacing(0);
    Label1 = makeLabel(QStringLiteral("Label1"), texts::doubleDash, labels);
    Label2 = makeLabel(QStringLiteral("Label2"), texts::doubleDash, labels);
    Label4 = makeLabel(QStringLiteral("Label4"), texts::doubleDash, labels);
    for (QLabel* l : {Label1, Label2, Label4}) {
        wrapToWidth(l);
        // At the right even while they hold no Arabic, such as the first "--".
        l->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        labelColumn->addWidget(l);
    }
    column->addWidget(labels);

    Button13 =
        makeButton(QStringLiteral("Button13"), texts::watchVideo, tab, QStringLiteral("video"));
    connect(Button13, &QPushButton::clicked, this, &ShoppingWindow::Button16Click);
    column->addWidget(Button13);

    auto* toolBar2 = new QHBoxLayout;
    Button18 = makeButton(QStringLiteral("Button18"), texts::branchesButton, tab,
                          QStringLiteral("branches"));
    Button19 = makeButton(QStringLiteral("Button19"), texts::pictureButton, tab,
                          QStringLiteral("picture"));
    auto* button16 = makeButton(QStringLiteral("Button16"), texts::add, tab, QStringLiteral("add"));
    auto* image15 = new PictureButton(QStringLiteral("Image15"), texts::refreshPicture,
                                      picture(QStringLiteral("camera")), QSize(28, 28), tab);
    for (QWidget* w : std::initializer_list<QWidget*>{Button18, Button19, button16, image15})
        toolBar2->addWidget(w);
    column->addLayout(toolBar2);
    connect(Button18, &QPushButton::clicked, this, &ShoppingWindow::Button18Click);
    connect(Button19, &QPushButton::clicked, this, &ShoppingWindow::Button19Click);
    connect(button16, &QPushButton::clicked, this, &ShoppingWindow::Button6Click);
    connect(image15, &QToolButton::released, this, &ShoppingWindow::Button22MouseUp);
    return tab;
}

QWidget* ShoppingWindow::buildSlidesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem4"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(0, 0, 0, 0);
    TMSFMXTileList2 = new QListWidget(tab);
    TMSFMXTileList2->setObjectName(QStringLiteral("TMSFMXTileList2"));
    TMSFMXTileList2->setAccessibleName(texts::slides);
    TMSFMXTileList2->setViewMode(QListView::IconMode);
    TMSFMXTileList2->setFlow(QListView::LeftToRight);
    TMSFMXTileList2->setWrapping(false);
    TMSFMXTileList2->setMovement(QListView::Static);
    TMSFMXTileList2->setSelectionMode(QAbstractItemView::NoSelection);
    TMSFMXTileList2->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    TMSFMXTileList2->setContentsMargins(0, 0, 0, 0);
    TMSFMXTileList2->setSpacing(0);
    // One row of pages, turned sideways.
    TMSFMXTileList2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_noSlides =
        addEmptyText(TMSFMXTileList2, QStringLiteral("TMSFMXTileList2Text"), texts::noSlides);
    column->addWidget(TMSFMXTileList2, 1);
    auto* toolBar3 = new QHBoxLayout;
    auto* image2 = new PictureButton(QStringLiteral("Image2"), texts::fetchSlides,
                                     picture(QStringLiteral("camera")), QSize(32, 32), tab);
    toolBar3->addStretch();
    toolBar3->addWidget(image2);
    toolBar3->addStretch();
    column->addLayout(toolBar3);
    connect(image2, &QToolButton::released, this, &ShoppingWindow::Image2MouseUp);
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
    if (watched == TMSFMXEdit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up ||
            key == Qt::Key_Down)
            return true;
    }
    if (watched == ImCaptured && event->type() == QEvent::MouseButtonRelease) {
        ImCapturedClick();
        return true;
    }
    // A slide fills the page it is shown on, however large the list was when the
    // tiles were built.
    if (watched == TMSFMXTileList2->viewport() && event->type() == QEvent::Resize &&
        TMSFMXTileList2->count() > 0 && TMSFMXTileList2->iconSize() != slideTileSize())
        dorunsld();
    return QWidget::eventFilter(watched, event);
}

void ShoppingWindow::closeEvent(QCloseEvent* event)
{
    TabItem3->commitEdit();
    QWidget::closeEvent(event);
}

bool ShoppingWindow::openForCurrentStore(bool slides)
{
    m_store = m_state.store;
    ltswqn = m_store.bltswqn + QStringLiteral(".jsn");
    ltswqnbr = m_store.bltswqn + QStringLiteral("br.jsn");
    bool shown = false;
    run([&] { shown = FormShow(); });
    if (!shown)
        return false;
    show();
    raise();
    TabControl1->setCurrentWidget(TabItem1);
    m_cart.clear();
    TabItem3->refresh();
    if (slides)
        TabControl1->setCurrentWidget(TabItem4);
    return true;
}

bool ShoppingWindow::FormShow()
{
    toggleWhiteFill(this, m_backgroundFilled);
    m_cart.clear();
    clearDetails();
    TabItem3->setStamp(dateTimeStamp(m_platform.clock->now()));
    CalloutPanel2->hide();
    CalloutPanel1->show();
    // The last showing's catalogue is freed once the window has been painted.
    if (m_catalogue)
        QTimer::singleShot(0, this, [old = std::move(m_catalogue)] {});
    m_catalogue.reset();
    m_products->clear();
    TabItem3->setGridColumns();
    Button21->hide();

    requirePlainName(ltswqn);
    const QString catalogue = localStoreFolder() + ltswqn;
    if (!QFileInfo::exists(catalogue)) {
        m_platform.dialogs->showMessage(texts::updateTheProducts);
        hide();
        return false;
    }
    m_grop = 2;
    m_catalogue =
        std::make_shared<const ParsedCatalogue>(readText(catalogue, fileLimits::catalogue).text);
    // The list shares the catalogue read, rather than a copy of it.
    m_products->setCatalogue(m_catalogue, localStoreFolder(), categoryPicture(m_store.mnmtup));
    m_slctflag = ListingMode::Groups;
    fillList();
    m_cart.clear();
    TabItem3->refresh();
    Button19->hide();
    dorunsld();
    return true;
}

void ShoppingWindow::fillList()
{
    m_products->setListed(m_catalogue
                              ? listRecords(*m_catalogue, m_slctflag, nnup, m_state.ownerMode())
                              : QList<int>());
    if (m_products->rowCount() > 10)
        ListViewBottomDetail->setCurrentIndex(m_products->index(0, 0));
}

void ShoppingWindow::Button12Click()
{
    run([this] {
        m_grop = 2;
        m_slctflag = ListingMode::Groups;
        fillList();
    });
}

void ShoppingWindow::Button4Click()
{
    run([this] {
        m_grop = 1;
        m_slctflag = ListingMode::Products;
        fillList();
    });
}

void ShoppingWindow::clearDetails()
{
    m_tapped = false;
    m_tappedGroup = false;
    str11.clear();
    str12.clear();
    str13.clear();
    m_product = {};
    brmtno.clear();
    kmlFile.clear();
    for (QLabel* l : {Label1, Label2, Label4})
        l->setText(texts::doubleDash);
    Memo6->clear();
    Button13->hide();
    ImCaptured->setText(texts::noProductChosen);
}

void ShoppingWindow::ListViewBottomDetailItemClick(const QModelIndex& index)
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
        str11 = detail;
        str12 = entry.text;
        str13 = entry.price;
        m_product = parseDetail(detail);
        str11 = nnup = m_product.imtno;
        m_tapped = true;
        Label1->setText(texts::productName + QStringLiteral(" : ") + str12);
        Label2->setText(texts::price + QStringLiteral(" : ") + str13);
        Label4->setText(texts::number + QStringLiteral(" : ") + m_product.imtno);
        brmtno = m_product.imtno;
        Memo6->clear();
        if (!m_product.imtnote.isEmpty())
            Memo6->setPlainText(m_product.imtnote);
        Button13->setVisible(!m_product.imtyutb.isEmpty());
        kmlFile = m_product.imtno + QStringLiteral(".jpg");
        showProductPicture();
        if (m_grop == 2) {
            m_grop = 1;
            m_slctflag = ListingMode::Members;
            fillList();
        }
        done = true;
    });
    return done;
}

void ShoppingWindow::showProductPicture()
{
    const QString path = localStoreFolder() + kmlFile;
    QPixmap pixmap;
    if (isPlainName(kmlFile) && QFileInfo::exists(path))
        pixmap.load(path);
    if (pixmap.isNull())
        ImCaptured->setText(texts::noProductPicture);
    else
        ImCaptured->setPixmap(pixmap);
}

void ShoppingWindow::addCurrentProduct()
{
    // Nothing is tapped yet, or a group is: there is no product to add.
    if (!m_tapped || m_tappedGroup)
        return;
    if (!TabItem3->commitEdit())
        return;
    bool added = false;
    run([this, &added] {
        m_cart.add(str11, str12, TMSFMXEdit3->text(), str13);
        TMSFMXEdit1->setText(str12);
        added = true;
    });
    TabItem3->refresh();
    if (added) {
        const QString line = m_cart.lines().constLast();
        showAddNotice(str12, line.section(u'=', 2, 2));
    }
}

void ShoppingWindow::showAddNotice(const QString& name, const QString& quantity)
{
    m_addNotice->setText(texts::addedNotice.arg(name, quantity));
    const int tabBar = TabControl1->tabBar()->height();
    m_addNotice->setGeometry(24, height() - tabBar - 64, width() - 48, 52);
    m_addNotice->show();
    m_addNotice->raise();
    m_noticeTimer->start();
}

void ShoppingWindow::showCartBadge()
{
    const int index = TabControl1->indexOf(TabItem3);
    const int count = int(m_cart.lines().size());
    if (count == 0) {
        TabControl1->setTabIcon(index, m_orderIcon);
        TabControl1->setTabToolTip(index, QString());
        return;
    }
    const QSize size = TabControl1->iconSize().expandedTo(QSize(32, 32));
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
    TabControl1->setTabIcon(index, QIcon(pixmap));
    TabControl1->setTabToolTip(index, texts::cartLineCount.arg(count));
}

void ShoppingWindow::ListViewBottomDetailButtonClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The press is a tap on its own entry first: the product added is the one pressed.
    const int level = m_grop;
    if (!tapEntry(index.row()))
        return;
    if (level == 2)
        TabControl1->setCurrentWidget(TabItem2);
    else if (level == 1)
        addCurrentProduct();
}

void ShoppingWindow::Button6Click()
{
    addCurrentProduct();
}

void ShoppingWindow::showPicturePanel()
{
    CalloutPanel2->hide();
    CalloutPanel1->show();
    Button18->show();
    Button19->hide();
}

void ShoppingWindow::TabItem2Click()
{
    showPicturePanel();
}
void ShoppingWindow::Button19Click()
{
    showPicturePanel();
}

void ShoppingWindow::Button18Click()
{
    CalloutPanel1->hide();
    CalloutPanel2->show();
    Button19->show();
    Button18->hide();
    run([this] {
        m_branches->clear();
        const QString file = localStoreFolder() + ltswqnbr;
        if (!isPlainName(ltswqnbr) || !QFileInfo::exists(file))
            return;
        m_branches->setEntries(branchesOf(readLines(file, fileLimits::branches), brmtno),
                               localStoreFolder(), categoryPicture(m_store.mnmtup));
        if (m_branches->rowCount() > 10)
            ListView1->setCurrentIndex(m_branches->index(0, 0));
    });
}

void ShoppingWindow::Button16Click()
{
    run([this] { openWebAddress(*m_platform.urlOpener, m_product.imtyutb); });
}

void ShoppingWindow::Button22MouseUp()
{
    // Before any tap there is no product whose picture could be fetched.
    if (!m_tapped)
        return;
    run([this] {
        m_exchange.refreshPicture(kmlFile);
        showProductPicture();
        m_products->forgetPicture(m_product.imtno);
    });
}

void ShoppingWindow::dorunsld()
{
    TMSFMXTileList2->setUpdatesEnabled(false);
    TMSFMXTileList2->clear();
    const QString folder = localStoreFolder();
    const QSize tile = slideTileSize();
    TMSFMXTileList2->setIconSize(tile);
    for (int n = 1; n <= StoreExchange::kSlides; ++n) {
        const QString path = folder + StoreExchange::slideName(n);
        if (!QFileInfo::exists(path))
            continue;
        auto* item = new QListWidgetItem(TMSFMXTileList2);
        item->setData(Qt::UserRole, StoreExchange::slideName(n));
        item->setFlags(Qt::ItemIsEnabled);
        item->setIcon(
            QIcon(QPixmap(path).scaled(tile, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        item->setSizeHint(tile);
    }
    TMSFMXTileList2->setUpdatesEnabled(true);
    m_noSlides->setVisible(TMSFMXTileList2->count() == 0);
}

QSize ShoppingWindow::slideTileSize() const
{
    // Before the tab was first laid out the list has no size of its own yet.
    const QSize page = TMSFMXTileList2->viewport()->size();
    return page.width() >= 100 && page.height() >= 100 ? page : QSize(300, 400);
}

void ShoppingWindow::Image2MouseUp()
{
    run([this] {
        m_exchange.dodownloadsld();
        dorunsld();
    });
}

void ShoppingWindow::ImCapturedClick()
{
    TabControl1->setCurrentWidget(TabItem4);
}

void ShoppingWindow::TabItem4Click()
{
    TabItem3->commitEdit();
    hide();
}

} // namespace nuvo
