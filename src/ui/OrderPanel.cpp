#include "OrderPanel.h"

#include "OrderOutbox.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "Devices.h"
#include "Dialogs.h"
#include "Guard.h"
#include "ListDelegates.h"
#include "OrderOutbox.h"
#include "PhoneContact.h"
#include "Platform.h"
#include "Texts.h"
#include "UrlOpener.h"
#include "Widgets.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace nuvo {

namespace {

// Sequence, name, quantity, price and amount fill the tab's width; the narrow
// number column and the empty last column run past its edge and are never scrolled to.
const int kColumnWidths[Cart::ColumnCount] = {25, 190, 32, 50, 60, 2, 30};

QString headerText(int column)
{
    switch (column) {
    case Cart::Sequence:
        return texts::columnSequence;
    case Cart::Name:
        return texts::columnName;
    case Cart::Quantity:
        return texts::columnQuantity;
    case Cart::Price:
        return texts::columnPrice;
    case Cart::Amount:
        return texts::columnAmount;
    default:
        return QString();
    }
}

} // namespace

CartModel::CartModel(Cart& cart, QObject* parent)
    : QAbstractTableModel(parent)
    , m_cart(cart)
{}

void CartModel::reset()
{
    beginResetModel();
    endResetModel();
}

int CartModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cart.rowCount();
}

int CartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Cart::ColumnCount;
}

QVariant CartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_cart.cell(index.column(), index.row());
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignLeading | Qt::AlignVCenter);
    return {};
}

bool CartModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !Cart::isEditable(index.column()))
        return false;
    Q_EMIT typed(index.column(), index.row(), value.toString());
    return true;
}

Qt::ItemFlags CartModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && Cart::isEditable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant CartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headerText(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

CartGrid::CartGrid(QWidget* parent)
    : QTableView(parent)
{
    // The columns stand from the left in the cart's order, as the grid is laid out;
    // each cell still reads right to left.
    setLayoutDirection(Qt::LeftToRight);
    setItemDelegate(new RightToLeftTextDelegate(this));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_emptyText = new QLabel(texts::emptyCart, viewport());
    m_emptyText->setObjectName(QStringLiteral("EmptyCartText"));
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyText->setStyleSheet(QStringLiteral("color: #757575; font-size: 14pt;"));
}

void CartGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void CartGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    horizontalScrollBar()->setValue(0);
}

void CartGrid::showEmptyText(bool empty)
{
    m_emptyText->setVisible(empty);
}

void CartGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    m_emptyText->setGeometry(viewport()->rect());
}

OrderPanel::OrderPanel(Platform& platform, AppState& state, StoreServer& server,
                       OrderOutbox& outbox, Cart& cart, const CurrentStore& store, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_cart(cart)
    , m_store(store)
    , m_outbox(outbox)
    , m_submission(platform, state, server, outbox)
    , m_transfers(server.transfers())
{
    setObjectName(QStringLiteral("TabItem3"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    ControlRoot = new QWidget(this);
    ControlRoot->setObjectName(QStringLiteral("ControlRoot"));
    outer->addWidget(ControlRoot);
    auto* column = new QVBoxLayout(ControlRoot);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);

    auto* panel1 = new QHBoxLayout;
    auto* button10 = makeButton(QStringLiteral("Button10"), texts::deleteLine, ControlRoot,
                                QStringLiteral("delete-line"));
    auto* button22 = makeButton(QStringLiteral("Button22"), texts::deleteOrder, ControlRoot,
                                QStringLiteral("delete-order"));
    TMSFMXEdit12 = new QLineEdit(ControlRoot);
    TMSFMXEdit12->setObjectName(QStringLiteral("TMSFMXEdit12"));
    TMSFMXEdit12->setAccessibleName(texts::total);
    TMSFMXEdit12->setAlignment(Qt::AlignCenter);
    TMSFMXEdit12->setStyleSheet(QStringLiteral("color: #1565c0; font-size: 16pt;"));
    TMSFMXEdit12->installEventFilter(this);
    panel1->addWidget(button10);
    panel1->addWidget(button22);
    panel1->addWidget(TMSFMXEdit12, 1);
    column->addLayout(panel1);
    connect(button10, &QPushButton::released, this, &OrderPanel::TMSFMXSpeedButton4MouseUp);
    connect(button22, &QPushButton::released, this, &OrderPanel::Button9MouseUp);

    Memo5 = new QTextEdit(ControlRoot);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setAccessibleName(texts::orderNote);
    Memo5->setAcceptRichText(false);
    Memo5->setFont(QFont(QStringLiteral("Arial"), 14));
    Memo5->setFixedHeight(56);
    QTextOption centred = Memo5->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo5->document()->setDefaultTextOption(centred);
    column->addWidget(Memo5);

    m_model = new CartModel(m_cart, this);
    TMSFMXGrid1 = new CartGrid(ControlRoot);
    TMSFMXGrid1->setObjectName(QStringLiteral("TMSFMXGrid1"));
    TMSFMXGrid1->setAccessibleName(texts::cart);
    TMSFMXGrid1->setModel(m_model);
    TMSFMXGrid1->verticalHeader()->hide();
    TMSFMXGrid1->horizontalHeader()->setMinimumSectionSize(2);
    TMSFMXGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row that "+", "-" and "مسح سطر" act on is highlighted whole.
    TMSFMXGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TMSFMXGrid1->setEditTriggers(QAbstractItemView::DoubleClicked |
                                 QAbstractItemView::EditKeyPressed |
                                 QAbstractItemView::AnyKeyPressed);
    column->addWidget(TMSFMXGrid1, 1);
    connect(m_model, &CartModel::typed, this, &OrderPanel::cellTyped);

    Panel3 = new QWidget(ControlRoot);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* owner = new QHBoxLayout(Panel3);
    owner->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        QString caption;
        const char* icon;
        void (OrderPanel::*slot)();
    } ownerButtons[] = {
        {"Button2", texts::kindSale, "sale", &OrderPanel::Button17Click},
        {"Button9", texts::kindPurchase, "purchase", &OrderPanel::Button15Click},
        {"Button15", texts::kindPayment, "payment", &OrderPanel::Button14Click},
        {"Button14", texts::kindReceipt, "receipt", &OrderPanel::Button13Click},
    };
    for (const auto& b : ownerButtons) {
        auto* button =
            makeButton(QString::fromLatin1(b.name), b.caption, Panel3, QString::fromLatin1(b.icon));
        connect(button, &QPushButton::clicked, this, b.slot);
        owner->addWidget(button);
    }
    Panel3->setVisible(m_state.ownerMode());
    connect(&m_state, &AppState::ownerModeChanged, Panel3,
            [this] { Panel3->setVisible(m_state.ownerMode()); });
    column->addWidget(Panel3);

    auto* panel7 = new QHBoxLayout;
    ScaleTrack = new QSlider(Qt::Horizontal, ControlRoot);
    ScaleTrack->setObjectName(QStringLiteral("ScaleTrack"));
    ScaleTrack->setAccessibleName(texts::zoom);
    ScaleTrack->setRange(50, 200); // hundredths: 0.5 to 2
    ScaleTrack->setValue(100);
    connect(ScaleTrack, &QSlider::valueChanged, this, &OrderPanel::ScaleTrackChange);
    auto* button11 = makeButton(QStringLiteral("Button11"), QStringLiteral("-"), ControlRoot);
    auto* button7 = makeButton(QStringLiteral("Button7"), QStringLiteral("+"), ControlRoot);
    for (QPushButton* b : {button11, button7}) {
        QFont f = b->font();
        f.setPointSize(20);
        b->setFont(f);
        b->setFixedWidth(44);
    }
    button11->setAccessibleName(texts::quantityDown);
    button7->setAccessibleName(texts::quantityUp);
    connect(button7, &QPushButton::released, this, &OrderPanel::Button7MouseUp);
    connect(button11, &QPushButton::released, this, &OrderPanel::Button11MouseUp);
    TMSFMXEdit9 = new QLineEdit(ControlRoot);
    TMSFMXEdit9->setObjectName(QStringLiteral("TMSFMXEdit9"));
    TMSFMXEdit9->setAccessibleName(texts::orderStamp);
    TMSFMXEdit9->setStyleSheet(QStringLiteral("color: #6d4c41;"));
    panel7->addWidget(ScaleTrack, 1);
    panel7->addWidget(button11);
    panel7->addWidget(button7);
    panel7->addWidget(TMSFMXEdit9, 2);
    column->addLayout(panel7);

    // Orders that did not reach the server, and the button that sends them.
    m_waitingPanel = new QWidget(ControlRoot);
    m_waitingPanel->setObjectName(QStringLiteral("PanelWaitingOrders"));
    auto* waiting = new QHBoxLayout(m_waitingPanel);
    waiting->setContentsMargins(0, 0, 0, 0);
    m_waitingList = new QListWidget(m_waitingPanel);
    m_waitingList->setObjectName(QStringLiteral("ListWaitingOrders"));
    m_waitingList->setAccessibleName(texts::waitingOrders);
    m_waitingList->setFixedHeight(52);
    auto* sendWaiting =
        makeButton(QStringLiteral("ButtonSendWaiting"), texts::sendWaitingOrders, m_waitingPanel);
    waiting->addWidget(m_waitingList, 1);
    waiting->addWidget(sendWaiting);
    column->addWidget(m_waitingPanel);
    connect(sendWaiting, &QPushButton::clicked, this, &OrderPanel::sendWaitingClick);
    connect(&m_outbox, &OrderOutbox::changed, this, &OrderPanel::showWaiting);
    showWaiting();

    auto* panel4 = new QHBoxLayout;
    auto* button3 = makeButton(QStringLiteral("Button3"), texts::textMessage, ControlRoot);
    auto* button5 = makeButton(QStringLiteral("Button5"), texts::sendOrder, ControlRoot,
                               QStringLiteral("send"));
    auto* button8 = makeButton(QStringLiteral("Button8"), texts::whatsApp, ControlRoot);
    auto* button12 = makeButton(QStringLiteral("Button12"), texts::print, ControlRoot);
    for (QPushButton* b : {button3, button5, button8, button12})
        panel4->addWidget(b);
    column->addLayout(panel4);
    connect(button3, &QPushButton::clicked, this, &OrderPanel::Button3Click);
    connect(button5, &QPushButton::clicked, this, &OrderPanel::Button8Click);
    connect(button8, &QPushButton::clicked, this, &OrderPanel::Button26Click);
    // "طباعة" opens the page on its click and again on its release.
    connect(button12, &QPushButton::clicked, this, &OrderPanel::Button26Click);
    connect(button12, &QPushButton::released, this, &OrderPanel::Button26Click);

    setGridColumns();
}

void OrderPanel::run(const std::function<void()>& body)
{
    const TransferWorker::Claim claim(m_transfers, window());
    guarded(*m_platform.dialogs, body);
}

void OrderPanel::refresh()
{
    const QModelIndex current = TMSFMXGrid1->currentIndex();
    m_model->reset();
    // A reset model loses the header's section sizes and the current cell.
    setGridColumns();
    if (current.isValid() && m_cart.isCartRow(current.row()))
        TMSFMXGrid1->setCurrentIndex(m_model->index(current.row(), current.column()));
    TMSFMXGrid1->showEmptyText(m_cart.lines().isEmpty());
    TMSFMXEdit12->setText(m_cart.totalText());
    Q_EMIT cartChanged();
}

int OrderPanel::currentRow() const
{
    const QModelIndex current = TMSFMXGrid1->currentIndex();
    return current.isValid() ? current.row() : 0;
}

void OrderPanel::cellTyped(int column, int row, const QString& text)
{
    m_typed = TypedCell{column, row, m_cart.cell(Cart::Number, row), text};
    // Taken once the editor has closed, unless a cart action takes it first.
    QMetaObject::invokeMethod(this, &OrderPanel::TMSFMXGrid1EditingDone, Qt::QueuedConnection);
}

bool OrderPanel::commitEdit()
{
    TMSFMXGrid1->commitOpenEditor();
    return takeTypedCell();
}

void OrderPanel::setGridColumns()
{
    for (int c = 0; c < Cart::ColumnCount; ++c)
        TMSFMXGrid1->setColumnWidth(c, kColumnWidths[c]);
}

void OrderPanel::setStamp(const QString& text)
{
    TMSFMXEdit9->setText(text);
}

bool OrderPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Focusing the total edit empties it; the next recomputation fills it again.
    if (watched == TMSFMXEdit12 && event->type() == QEvent::FocusIn) {
        TMSFMXEdit12->clear();
        m_cart.clearTotalText();
    }
    return QWidget::eventFilter(watched, event);
}

void OrderPanel::TMSFMXGrid1EditingDone()
{
    takeTypedCell();
}

bool OrderPanel::takeTypedCell()
{
    if (!m_typed)
        return true;
    const TypedCell typed = *m_typed;
    m_typed.reset();
    // The cart may have been emptied or changed since the text was typed.
    if (!m_cart.isCartRow(typed.row) || m_cart.cell(Cart::Number, typed.row) != typed.number) {
        refresh();
        return true;
    }
    if (typed.column == Cart::Quantity) {
        const std::optional<QString> quantity = Cart::typedQuantity(typed.text);
        if (!quantity) {
            refresh();
            m_platform.dialogs->showMessage(texts::quantityRefused);
            return false;
        }
        m_cart.setCell(Cart::Quantity, typed.row, *quantity);
        run([&] { m_cart.quantityEdited(Cart::Quantity, typed.row); });
    } else {
        m_cart.setCell(typed.column, typed.row, typed.text);
    }
    refresh();
    return true;
}

void OrderPanel::Button7MouseUp()
{
    if (!commitEdit())
        return;
    const int row = currentRow();
    if (!m_cart.isCartRow(row))
        return;
    run([&] { m_cart.plus(row); });
    refresh();
    TMSFMXGrid1->setCurrentIndex(m_model->index(row, Cart::Quantity));
}

void OrderPanel::Button11MouseUp()
{
    if (!commitEdit())
        return;
    const int row = currentRow();
    if (!m_cart.isCartRow(row))
        return;
    run([&] { m_cart.minus(row); });
    refresh();
    TMSFMXGrid1->setCurrentIndex(m_model->index(row, Cart::Quantity));
}

void OrderPanel::askDelete(int which)
{
    if (!commitEdit())
        return;
    const int row = currentRow();
    const QString number = m_cart.cell(Cart::Number, row);
    if (which == 1 && number.isEmpty())
        return;
    ondlt = which;
    m_platform.dialogs->ask(texts::askDelete, [this, row, number](bool yes) {
        if (!yes)
            return;
        // The answer may come late: the row goes only if it still holds that product.
        if (ondlt == 1 && m_cart.cell(Cart::Number, row) != number)
            return;
        run([&] {
            if (ondlt == 1)
                m_cart.deleteRow(row);
            else if (ondlt == 2)
                m_cart.clear();
        });
        refresh();
    });
}

void OrderPanel::TMSFMXSpeedButton4MouseUp()
{
    askDelete(1);
}
void OrderPanel::Button9MouseUp()
{
    askDelete(2);
}

void OrderPanel::ScaleTrackChange(int value)
{
    QFont f = font();
    f.setPointSizeF(QWidget::font().pointSizeF() * value / 100.0);
    ControlRoot->setFont(f);
}

void OrderPanel::dowinv(OrderKind kind)
{
    if (!commitEdit())
        return;
    run([&] {
        const QString mobile = m_state.customerMobile();
        const QString note = Memo5->toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
        const OrderSubmission::Result result = m_submission.dowinv(kind, m_cart, note, m_store);
        if (result == OrderSubmission::Result::NoMobile) {
            m_platform.dialogs->ask(texts::enterMobile + u'\n' + texts::goToMobileField,
                                    [this](bool yes) {
                                        if (yes)
                                            m_state.requestMobileField();
                                    });
            return;
        }
        if (result == OrderSubmission::Result::EmptyCart) {
            m_platform.dialogs->showMessage(texts::nothingToSend);
            return;
        }
        TMSFMXEdit9->setText(mobile);
        if (result == OrderSubmission::Result::Sent) {
            Memo5->clear();
            Q_EMIT orderSent();
        }
    });
    refresh();
}

void OrderPanel::Button8Click()
{
    dowinv(OrderKind::Order);
}
void OrderPanel::Button17Click()
{
    dowinv(OrderKind::Sale);
}
void OrderPanel::Button15Click()
{
    dowinv(OrderKind::Purchase);
}
void OrderPanel::Button14Click()
{
    dowinv(OrderKind::Payment);
}
void OrderPanel::Button13Click()
{
    dowinv(OrderKind::Receipt);
}

void OrderPanel::showWaiting()
{
    const QList<KeptOrder> orders = m_outbox.orders();
    m_waitingList->clear();
    for (const KeptOrder& order : orders) {
        const QString state =
            order.sentAt.isNull()
                ? texts::orderWaiting
                : texts::orderSentAt.arg(order.sentAt.toString(QStringLiteral("HH:mm")));
        m_waitingList->addItem(order.storeName + QStringLiteral(" · ") +
                               order.made.toString(QStringLiteral("yyyy/MM/dd HH:mm")) +
                               QStringLiteral(" · ") + order.total + QStringLiteral(" · ") + state);
    }
    // Nothing kept, nothing to show: the tab stays as it always was.
    m_waitingPanel->setVisible(!orders.isEmpty());
}

void OrderPanel::sendWaitingClick()
{
    run([this] { m_outbox.sendWaiting(true); });
}

void OrderPanel::Button26Click()
{
    m_platform.urlOpener->open(whatsAppWebAddress());
}

void OrderPanel::Button3Click()
{
    QString message = texts::orderOfMister + m_state.customerName().trimmed();
    const QString note = Memo5->toPlainText();
    if (!note.isEmpty())
        message += note.split(u'\n').join(QStringLiteral("\r\n"));
    PhoneContact(m_platform, m_state).SendSMS(m_state.companyLogin.cmpmobl, message);
}

} // namespace nuvo
