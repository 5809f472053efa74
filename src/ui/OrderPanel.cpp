/*
 * Builds the order tab and runs its cart actions. Grid edits from CartModel are parked as a
 * TypedCell and applied by takeTypedCell. That happens on a queued call, or sooner when a cart
 * action calls commitEdit, so a pending edit lands before the action touches the cart. Cart
 * changes run inside run, which holds a TransferWorker claim on the window while guarded runs the
 * body with the dialogs. refresh then rebuilds the grid and the total and emits cartChanged.
 * submit hands the cart, note and store to OrderSubmission and updates the note and stamp from the
 * result.
 */
#include "OrderPanel.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "CartGrid.h"
#include "CartModel.h"
#include "Devices.h"
#include "Dialogs.h"
#include "Guard.h"
#include "OrderOutbox.h"
#include "PhoneContact.h"
#include "Platform.h"
#include "Texts.h"
#include "UrlOpener.h"
#include "WaitingOrdersPanel.h"
#include "Widgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTextEdit>
#include <QVBoxLayout>

namespace nuvo {

namespace {

// Sequence, name, quantity, price and amount fill the tab's width; the narrow
// number column and the empty last column run past its edge and are never scrolled to.
const int kColumnWidths[Cart::ColumnCount] = {25, 190, 32, 50, 60, 2, 30};

} // namespace

OrderPanel::OrderPanel(Platform& platform, AppState& state, StoreServer& server,
                       OrderOutbox& outbox, Cart& cart, const CurrentStore& store, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_cart(cart)
    , m_store(store)
    , m_submission(platform, state, server, outbox)
    , m_transfers(server.transfers())
{
    setObjectName(QStringLiteral("TabItem3"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("ControlRoot"));
    outer->addWidget(m_content);
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);

    auto* deleteBar = new QHBoxLayout;
    auto* deleteLineButton = makeButton(QStringLiteral("Button10"), texts::deleteLine, m_content,
                                        QStringLiteral("delete-line"));
    auto* deleteOrderButton = makeButton(QStringLiteral("Button22"), texts::deleteOrder, m_content,
                                         QStringLiteral("delete-order"));
    m_total = new QLineEdit(m_content);
    m_total->setObjectName(QStringLiteral("TMSFMXEdit12"));
    m_total->setAccessibleName(texts::total);
    m_total->setAlignment(Qt::AlignCenter);
    m_total->setStyleSheet(QStringLiteral("color: #1565c0; font-size: 16pt;"));
    m_total->installEventFilter(this);
    deleteBar->addWidget(deleteLineButton);
    deleteBar->addWidget(deleteOrderButton);
    deleteBar->addWidget(m_total, 1);
    column->addLayout(deleteBar);
    // The delete, plus and minus buttons act on release, not on click.
    connect(deleteLineButton, &QPushButton::released, this, &OrderPanel::deleteLine);
    connect(deleteOrderButton, &QPushButton::released, this, &OrderPanel::deleteOrder);

    m_note = new QTextEdit(m_content);
    m_note->setObjectName(QStringLiteral("Memo5"));
    m_note->setAccessibleName(texts::orderNote);
    m_note->setAcceptRichText(false);
    m_note->setFont(QFont(QStringLiteral("Arial"), 14));
    m_note->setFixedHeight(56);
    QTextOption centred = m_note->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_note->document()->setDefaultTextOption(centred);
    column->addWidget(m_note);

    // The grid gets this model only when the panel is first shown, in setVisible.
    m_model = new CartModel(m_cart, this);
    m_grid = new CartGrid(m_content);
    m_grid->setObjectName(QStringLiteral("TMSFMXGrid1"));
    m_grid->setAccessibleName(texts::cart);
    m_grid->verticalHeader()->hide();
    // A minimum section size of 2 lets the sixth column take its width of 2 from kColumnWidths.
    m_grid->horizontalHeader()->setMinimumSectionSize(2);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row that "+", "-" and "مسح سطر" act on is highlighted whole.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Editing opens on a double click, the edit key or any typed key.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    column->addWidget(m_grid, 1);
    connect(m_model, &CartModel::typed, this, &OrderPanel::cellTyped);

    m_ownerPanel = new QWidget(m_content);
    m_ownerPanel->setObjectName(QStringLiteral("Panel3"));
    auto* owner = new QHBoxLayout(m_ownerPanel);
    owner->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        QString caption;
        const char* icon;
        void (OrderPanel::*slot)();
    } ownerButtons[] = {
        {"Button2", texts::kindSale, "sale", &OrderPanel::sendSale},
        {"Button9", texts::kindPurchase, "purchase", &OrderPanel::sendPurchase},
        {"Button15", texts::kindPayment, "payment", &OrderPanel::sendPayment},
        {"Button14", texts::kindReceipt, "receipt", &OrderPanel::sendReceipt},
    };
    for (const auto& b : ownerButtons) {
        auto* button = makeButton(QString::fromLatin1(b.name), b.caption, m_ownerPanel,
                                  QString::fromLatin1(b.icon));
        connect(button, &QPushButton::clicked, this, b.slot);
        owner->addWidget(button);
    }
    // The owner row follows owner mode: it is shown at start if owner mode is on, and set again on
    // each ownerModeChanged.
    m_ownerPanel->setVisible(m_state.ownerMode());
    connect(&m_state, &AppState::ownerModeChanged, m_ownerPanel,
            [this] { m_ownerPanel->setVisible(m_state.ownerMode()); });
    column->addWidget(m_ownerPanel);

    auto* quantityBar = new QHBoxLayout;
    m_zoom = new QSlider(Qt::Horizontal, m_content);
    m_zoom->setObjectName(QStringLiteral("ScaleTrack"));
    m_zoom->setAccessibleName(texts::zoom);
    m_zoom->setRange(50, 200); // hundredths: 0.5 to 2
    m_zoom->setValue(100);
    connect(m_zoom, &QSlider::valueChanged, this, &OrderPanel::zoom);
    auto* minusButton = makeButton(QStringLiteral("Button11"), QStringLiteral("-"), m_content);
    auto* plusButton = makeButton(QStringLiteral("Button7"), QStringLiteral("+"), m_content);
    for (QPushButton* b : {minusButton, plusButton}) {
        QFont f = b->font();
        f.setPointSize(20);
        b->setFont(f);
        b->setFixedWidth(44);
    }
    minusButton->setAccessibleName(texts::quantityDown);
    plusButton->setAccessibleName(texts::quantityUp);
    connect(plusButton, &QPushButton::released, this, &OrderPanel::increaseQuantity);
    connect(minusButton, &QPushButton::released, this, &OrderPanel::decreaseQuantity);
    m_stamp = new QLineEdit(m_content);
    m_stamp->setObjectName(QStringLiteral("TMSFMXEdit9"));
    m_stamp->setAccessibleName(texts::orderStamp);
    m_stamp->setStyleSheet(QStringLiteral("color: #6d4c41;"));
    quantityBar->addWidget(m_zoom, 1);
    quantityBar->addWidget(minusButton);
    quantityBar->addWidget(plusButton);
    quantityBar->addWidget(m_stamp, 2);
    column->addLayout(quantityBar);

    // Orders that did not reach the server, and the button that sends them.
    column->addWidget(new WaitingOrdersPanel(platform, outbox, m_transfers, m_content));

    auto* sendBar = new QHBoxLayout;
    auto* textMessageButton = makeButton(QStringLiteral("Button3"), texts::textMessage, m_content);
    auto* sendOrderButton =
        makeButton(QStringLiteral("Button5"), texts::sendOrder, m_content, QStringLiteral("send"));
    auto* whatsAppButton = makeButton(QStringLiteral("Button8"), texts::whatsApp, m_content);
    auto* printButton = makeButton(QStringLiteral("Button12"), texts::print, m_content);
    for (QPushButton* b : {textMessageButton, sendOrderButton, whatsAppButton, printButton})
        sendBar->addWidget(b);
    column->addLayout(sendBar);
    connect(textMessageButton, &QPushButton::clicked, this, &OrderPanel::sendTextMessage);
    connect(sendOrderButton, &QPushButton::clicked, this, &OrderPanel::sendOrder);
    connect(whatsAppButton, &QPushButton::clicked, this, &OrderPanel::openWhatsApp);
    // "طباعة" opens the page on its click and again on its release.
    connect(printButton, &QPushButton::clicked, this, &OrderPanel::openWhatsApp);
    connect(printButton, &QPushButton::released, this, &OrderPanel::openWhatsApp);

    // Widths are set here, before any model exists, and again each time a model is set or reset.
    setGridColumns();
}

void OrderPanel::run(const std::function<void()>& body)
{
    // The claim on the transfer worker, tied to the window, lasts until body returns; guarded runs
    // body with the dialogs.
    const TransferWorker::Claim claim(m_transfers, window());
    guarded(*m_platform.dialogs, body);
}

void OrderPanel::refresh()
{
    // The current cell is read before the reset and put back only if its row is still a cart row.
    const QModelIndex current = m_grid->currentIndex();
    m_model->reset();
    // A reset model loses the header's section sizes and the current cell.
    setGridColumns();
    if (current.isValid() && m_cart.isCartRow(current.row()))
        m_grid->setCurrentIndex(m_model->index(current.row(), current.column()));
    // Empty text shows when the cart has no lines; the total is recomputed and cartChanged tells
    // listeners.
    m_grid->showEmptyText(m_cart.lines().isEmpty());
    m_total->setText(m_cart.totalText());
    Q_EMIT cartChanged();
}

int OrderPanel::currentRow() const
{
    const QModelIndex current = m_grid->currentIndex();
    // With no current cell the row is 0; the actions that use it then check the row themselves.
    return current.isValid() ? current.row() : 0;
}

void OrderPanel::cellTyped(int column, int row, const QString& text)
{
    // The product number at the row is kept with the text, so takeTypedCell can tell whether the
    // row still holds that product.
    m_typed = TypedCell{column, row, m_cart.cell(Cart::Number, row), text};
    // Taken once the editor has closed, unless a cart action takes it first.
    QMetaObject::invokeMethod(
        this, [this] { takeTypedCell(); }, Qt::QueuedConnection);
}

bool OrderPanel::commitEdit()
{
    // Closing an open editor may emit typed and fill m_typed, which is then applied at once. It
    // returns false only when a typed quantity is refused, and that stops the caller's action.
    m_grid->commitOpenEditor();
    return takeTypedCell();
}

void OrderPanel::setVisible(bool visible)
{
    if (visible && !m_grid->model()) {
        m_grid->setModel(m_model);
        setGridColumns();
    }
    QWidget::setVisible(visible);
}

void OrderPanel::setGridColumns()
{
    // Sequence 25, name 190, quantity 32, price 50 and amount 60 add up to 357; the last two
    // columns take 2 and 30.
    for (int c = 0; c < Cart::ColumnCount; ++c)
        m_grid->setColumnWidth(c, kColumnWidths[c]);
}

void OrderPanel::setStamp(const QString& text)
{
    m_stamp->setText(text);
}

bool OrderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Focusing the total edit empties it; the next recomputation fills it again.
    if (watched == m_total && event->type() == QEvent::FocusIn) {
        // The edit and the cart's total text are both cleared; returning the base result lets the
        // focus event go on.
        m_total->clear();
        m_cart.clearTotalText();
    }
    return QWidget::eventFilter(watched, event);
}

bool OrderPanel::takeTypedCell()
{
    if (!m_typed)
        return true;
    // The pending cell is copied and reset before use, so the queued call after a commitEdit finds
    // nothing to do.
    const TypedCell typed = *m_typed;
    m_typed.reset();
    // The cart may have been emptied or changed since the text was typed.
    if (!m_cart.isCartRow(typed.row) || m_cart.cell(Cart::Number, typed.row) != typed.number) {
        refresh();
        return true;
    }
    if (typed.column == Cart::Quantity) {
        // typedQuantity gives the quantity text to store, or nothing when the text is refused. In
        // that case the grid is redrawn from the cart before the message shows, so the refused
        // text disappears.
        const std::optional<QString> quantity = Cart::typedQuantity(typed.text);
        if (!quantity) {
            refresh();
            m_platform.dialogs->showMessage(texts::quantityRefused);
            return false;
        }
        m_cart.setCell(Cart::Quantity, typed.row, *quantity);
        // After the quantity is stored, quantityEdited runs under the transfer claim.
        run([&] { m_cart.quantityEdited(Cart::Quantity, typed.row); });
    } else {
        // Other columns take the typed text as it is.
        m_cart.setCell(typed.column, typed.row, typed.text);
    }
    refresh();
    return true;
}

void OrderPanel::increaseQuantity()
{
    if (!commitEdit())
        return;
    const int row = currentRow();
    if (!m_cart.isCartRow(row))
        return;
    run([&] { m_cart.plus(row); });
    refresh();
    // The current cell moves to the Quantity column of the same row, so repeated presses keep
    // acting on that row.
    m_grid->setCurrentIndex(m_model->index(row, Cart::Quantity));
}

void OrderPanel::decreaseQuantity()
{
    if (!commitEdit())
        return;
    const int row = currentRow();
    if (!m_cart.isCartRow(row))
        return;
    run([&] { m_cart.minus(row); });
    refresh();
    m_grid->setCurrentIndex(m_model->index(row, Cart::Quantity));
}

void OrderPanel::askDelete(bool wholeOrder)
{
    if (!commitEdit())
        return;
    const int row = currentRow();
    const QString number = m_cart.cell(Cart::Number, row);
    // An empty Number means no product at that row, so a single-line delete asks nothing; deleting
    // the whole order is asked even then.
    if (!wholeOrder && number.isEmpty())
        return;
    m_platform.dialogs->ask(texts::askDelete, [this, wholeOrder, row, number](bool yes) {
        if (!yes)
            return;
        // The answer may come late: the row goes only if it still holds that product.
        if (!wholeOrder && m_cart.cell(Cart::Number, row) != number)
            return;
        run([&] {
            if (wholeOrder)
                m_cart.clear();
            else
                m_cart.deleteRow(row);
        });
        refresh();
    });
}

void OrderPanel::deleteLine()
{
    askDelete(false);
}
void OrderPanel::deleteOrder()
{
    askDelete(true);
}

void OrderPanel::zoom(int value)
{
    QFont f = font();
    // The size comes from the panel's own font, not the content's, so slider moves do not
    // compound: a 12 pt font at 150 becomes 18 pt.
    f.setPointSizeF(QWidget::font().pointSizeF() * value / 100.0);
    m_content->setFont(f);
}

void OrderPanel::submit(OrderKind kind)
{
    if (!commitEdit())
        return;
    run([&] {
        // The mobile is read before sending, for the stamp afterwards.
        const QString mobile = m_state.customerMobile();
        // Note lines are joined with CRLF before the order is built.
        const QString note = m_note->toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
        const Outcome<OrderSubmission::Result> outcome =
            m_submission.sendOrder(kind, m_cart, note, m_store);
        switch (outcome.result) {
        case OrderSubmission::Result::NoMobile:
            m_platform.dialogs->ask(texts::enterMobile + u'\n' + texts::goToMobileField,
                                    [this](bool yes) {
                                        if (yes)
                                            m_state.requestMobileField();
                                    });
            // This returns from the body only: no result messages are shown, and refresh still
            // runs after run.
            return;
        case OrderSubmission::Result::EmptyCart:
            // An empty cart only shows the submission's messages.
            break;
        case OrderSubmission::Result::Sent:
        case OrderSubmission::Result::Kept:
            // A kept order took its note and quantity with it, as a sent one does.
            m_note->clear();
            Q_EMIT orderSent();
            m_stamp->setText(mobile);
            break;
        case OrderSubmission::Result::Exists:
        case OrderSubmission::Result::Failed:
            // An existing or failed order keeps its note; only the stamp changes, to the mobile.
            m_stamp->setText(mobile);
            break;
        }
        showMessagesOf(*m_platform.dialogs, outcome.messages);
    });
    // The grid is rebuilt after every submission, whatever the result.
    refresh();
}

void OrderPanel::sendOrder()
{
    submit(OrderKind::Order);
}
void OrderPanel::sendSale()
{
    submit(OrderKind::Sale);
}
void OrderPanel::sendPurchase()
{
    submit(OrderKind::Purchase);
}
void OrderPanel::sendPayment()
{
    submit(OrderKind::Payment);
}
void OrderPanel::sendReceipt()
{
    submit(OrderKind::Receipt);
}

void OrderPanel::openWhatsApp()
{
    m_platform.urlOpener->open(whatsAppWebAddress());
}

void OrderPanel::sendTextMessage()
{
    // The message is the order prefix, the trimmed customer name and the note with CRLF line ends,
    // sent by SMS to the company login's mobile.
    QString message = texts::orderOfMister + m_state.customerName().trimmed();
    const QString note = m_note->toPlainText();
    if (!note.isEmpty())
        message += note.split(u'\n').join(QStringLiteral("\r\n"));
    // This runs outside run, so it takes no transfer claim.
    showMessagesOf(
        *m_platform.dialogs,
        PhoneContact(m_platform, m_state).sendSms(m_state.companyLogin().mobile, message).messages);
}

} // namespace nuvo
