/*
 * Hosts four panels under a bottom tab bar and passes their signals between them. Taps and price
 * presses on the list become detail views or cart additions, and a cart change updates the list's
 * total and a count badge drawn on the order tab's icon. openForCurrentStore copies the current
 * store into m_store, whose address the exchange was given, then loads the catalogue and starts
 * with an empty cart. Steps that can fail run inside run; callers check a flag set at the body's
 * end to know whether it finished. The tab widget is sized by hand in the constructor and in
 * resizeEvent, with no layout.
 */
#include "ShoppingWindow.h"

#include "AppState.h"
#include "Clock.h"
#include "Dialogs.h"
#include "Guard.h"
#include "OrderPanel.h"
#include "Platform.h"
#include "ProductDetailsPanel.h"
#include "ProductListPanel.h"
#include "SlidesPanel.h"
#include "StoreDirectory.h"
#include "StoreServer.h"
#include "Texts.h"
#include "TransferPanel.h"
#include "Widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QModelIndex>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

namespace nuvo {

ShoppingWindow::ShoppingWindow(Platform& platform, AppState& state, StoreServer& server,
                               OrderOutbox& outbox, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(platform, state, server)
{
    setUpWindow(this, QStringLiteral("EndrMW"), texts::shoppingCaption);
    // The exchange gets the address of m_store, not a copy of the store current now.
    m_exchange.pinStore(&m_store);

    m_tabs = new BottomTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    // Each page is made where the tab widget keeps its pages: a page moved there
    // after it was made would have every one of its controls styled a second time.
    auto* pages = m_tabs->findChild<QStackedWidget*>();
    m_productList = new ProductListPanel(platform, state, m_exchange.transfers(), pages);
    m_orderPanel = new OrderPanel(platform, state, server, outbox, m_cart, m_store, pages);
    new TransferPanel(m_exchange.transfers(), this);
    m_details = new ProductDetailsPanel(platform, m_exchange, m_store, pages);
    m_slides = new SlidesPanel(platform, m_exchange, pages);
    m_orderIcon = picture(QStringLiteral("basket"));
    m_tabs->addTab(m_productList, picture(QStringLiteral("store-tab")), texts::tabStore);
    m_tabs->addTab(m_orderPanel, m_orderIcon, texts::tabOrder);
    m_tabs->addTab(m_details, picture(QStringLiteral("details")), texts::tabDetails);
    m_tabs->addTab(m_slides, picture(QStringLiteral("back")), texts::tabBack);
    // tabBarClicked fires even on the tab already shown, so a second click on the details tab
    // brings back its picture panel. Switching tabs in code does not emit it, so
    // setCurrentWidget(m_slides) shows the slides without leaving.
    connect(m_tabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        // The last tab is the way back to the main window.
        if (index == m_tabs->indexOf(m_slides))
            leave();
        else if (index == m_tabs->indexOf(m_details))
            m_details->showPicturePanel();
    });

    connect(m_productList, &ProductListPanel::tapped, this, &ShoppingWindow::tapProduct);
    connect(m_productList, &ProductListPanel::pricePressed, this, &ShoppingWindow::pressPrice);
    connect(m_details, &ProductDetailsPanel::addRequested, this, &ShoppingWindow::addToCart);
    connect(m_details, &ProductDetailsPanel::pictureRefreshed, m_productList,
            &ProductListPanel::forgetPicture);
    connect(m_details, &ProductDetailsPanel::pictureClicked, this,
            [this] { m_tabs->setCurrentWidget(m_slides); });
    // After a cart change the list's total and the order tab's badge are both brought up to date.
    connect(m_orderPanel, &OrderPanel::cartChanged, this, [this] {
        m_productList->setGeneralTotal(m_cart.generalTotalText());
        showCartBadge();
    });
    connect(m_orderPanel, &OrderPanel::orderSent, m_productList, &ProductListPanel::resetQuantity);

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
    // Each add restarts the single-shot timer, so quick adds keep the notice up 2.5 s after the
    // last one.
    m_noticeTimer->setInterval(2500);
    connect(m_noticeTimer, &QTimer::timeout, m_addNotice, &QWidget::hide);
    placeCentred(this, QSize(370, 580));
    // The tabs and their page stack are sized before the first showing, or that
    // showing would size them to fit every page; the tab widget then places its stack.
    m_tabs->setGeometry(rect());
    pages->resize(m_tabs->size());
}

void ShoppingWindow::run(const std::function<void()>& body)
{
    // The claim lives until run returns, covering the whole body.
    const TransferWorker::Claim claim(m_exchange.transfers(), this);
    guarded(*m_platform.dialogs, body);
}

int ShoppingWindow::listLevel() const
{
    return m_productList->listLevel();
}

void ShoppingWindow::resizeEvent(QResizeEvent* event)
{
    // The tabs fill the window without a layout: a layout would ask every page,
    // shown or not, for its size before the first paint.
    m_tabs->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void ShoppingWindow::closeEvent(QCloseEvent* event)
{
    // Commits a pending order edit before the window closes; the result is not checked.
    m_orderPanel->commitEdit();
    QWidget::closeEvent(event);
}

bool ShoppingWindow::openForCurrentStore(bool slides)
{
    // A copy is taken, so picking another store in the main window does not change this window
    // until it is opened again.
    m_store = m_state.store();
    bool shown = false;
    // If loadCatalogue throws, guarded catches it and shown stays false.
    run([&] { shown = loadCatalogue(); });
    if (!shown)
        return false;
    show();
    raise();
    // The list tab is made current first, so each opening starts on it unless slides were asked
    // for.
    m_tabs->setCurrentWidget(m_productList);
    m_cart.clear();
    m_orderPanel->refresh();
    if (slides)
        m_tabs->setCurrentWidget(m_slides);
    return true;
}

bool ShoppingWindow::loadCatalogue()
{
    toggleWhiteFill(this, m_backgroundFilled);
    m_cart.clear();
    m_details->clear();
    m_orderPanel->setStamp(dateTimeStamp(m_platform.clock->now()));
    m_productList->clear();
    m_orderPanel->setGridColumns();

    // An empty optional means there is no catalogue text: the user is asked to update the
    // products, the window is hidden and false is returned.
    std::optional<QString> catalogue = m_exchange.catalogueText();
    if (!catalogue) {
        m_platform.dialogs->showMessage(texts::updateTheProducts);
        hide();
        return false;
    }
    // The catalogue text is moved into a shared, read-only ParsedCatalogue handed to the list with
    // the store folder and the category picture.
    m_productList->setCatalogue(std::make_shared<const ParsedCatalogue>(std::move(*catalogue)),
                                m_exchange.localStoreFolder(),
                                categoryPicture(m_store.categoryNumber));
    m_cart.clear();
    m_orderPanel->refresh();
    m_slides->fillSlides();
    return true;
}

void ShoppingWindow::tapProduct(const QModelIndex& index)
{
    if (index.isValid())
        tapEntry(index.row());
}

bool ShoppingWindow::tapEntry(int row)
{
    bool done = false;
    // done is set last, so a failure in either step leaves it false.
    run([this, row, &done] {
        m_details->showProduct(m_productList->entry(row));
        // At the group level a tap also opens the group, using the number of the product just
        // shown.
        if (m_productList->listLevel() == ProductListPanel::GroupLevel)
            m_productList->openGroup(m_details->product().number);
        done = true;
    });
    return done;
}

void ShoppingWindow::pressPrice(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The press is a tap on its own entry first: the product added is the one pressed.
    const int level = m_productList->listLevel();
    if (!tapEntry(index.row()))
        return;
    if (level == ProductListPanel::GroupLevel)
        m_tabs->setCurrentWidget(m_details);
    else if (level == ProductListPanel::ProductLevel)
        addToCart();
}

void ShoppingWindow::addToCart()
{
    // Nothing is tapped yet, or a group is: there is no product to add.
    if (!m_details->canAdd())
        return;
    // A pending order edit that does not commit stops the add.
    if (!m_orderPanel->commitEdit())
        return;
    const QString name = m_details->name();
    bool added = false;
    run([this, &name, &added] {
        // The quantity comes from the list's quantity field and the price from the details panel.
        m_cart.add(m_details->product().number, name, m_productList->quantityText(),
                   m_details->price());
        m_productList->setLastAdded(name);
        added = true;
    });
    // The order panel is refreshed even when the add failed.
    m_orderPanel->refresh();
    if (added)
        showAddNotice(name, m_cart.lines().constLast().section(u'=', 2, 2));
}

void ShoppingWindow::showAddNotice(const QString& name, const QString& quantity)
{
    m_addNotice->setText(texts::addedNotice.arg(name, quantity));
    const int tabBar = m_tabs->tabBar()->height();
    // The notice has 24-pixel margins each side, is 52 high, and ends 12 pixels above the tab bar.
    // For a 370 × 580 window with a 60-pixel bar: y = 580 − 60 − 64 = 456, width 322, bottom 508,
    // the bar starting at 520.
    m_addNotice->setGeometry(24, height() - tabBar - 64, width() - 48, 52);
    m_addNotice->show();
    m_addNotice->raise();
    m_noticeTimer->start();
}

void ShoppingWindow::showCartBadge()
{
    const int index = m_tabs->indexOf(m_orderPanel);
    const int count = int(m_cart.lines().size());
    // An empty cart gets the plain icon back and loses its tooltip.
    if (count == 0) {
        m_tabs->setTabIcon(index, m_orderIcon);
        m_tabs->setTabToolTip(index, QString());
        return;
    }
    // The badge is drawn on a pixmap at least 32 × 32, even when the tab icons are smaller.
    const QSize size = m_tabs->iconSize().expandedTo(QSize(32, 32));
    QPixmap pixmap = m_orderIcon.pixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The badge is a circle three-fifths of the width across, in the top-right corner. At 32
    // pixels, d = 19 and the count's font is 19 × 2 / 3 = 12 pixels.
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
    // Counts above 99 show as "99+" so the text fits the circle.
    painter.drawText(badge, Qt::AlignCenter,
                     count > 99 ? QStringLiteral("99+") : QString::number(count));
    painter.end();
    m_tabs->setTabIcon(index, QIcon(pixmap));
    m_tabs->setTabToolTip(index, texts::cartLineCount.arg(count));
}

void ShoppingWindow::leave()
{
    // hide sends no close event, so the pending edit is committed here as well as in closeEvent.
    m_orderPanel->commitEdit();
    hide();
}

} // namespace nuvo
