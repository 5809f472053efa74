#include "ServicesWindow.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "Dialogs.h"
#include "EntryListModel.h"
#include "Guard.h"
#include "ListDelegates.h"
#include "ListSearch.h"
#include "NoteFiles.h"
#include "Platform.h"
#include "StoreExchange.h"
#include "Texts.h"
#include "TransferPanel.h"
#include "UrlOpener.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>

namespace nuvo {

namespace {

// The banner across a tab, within the window's 378 pixels with its button's frame.
const QSize kBanner(352, 59);

// Columns 5 and 6 stay empty; they take no room.
const int kStatementWidths[] = {5, 60, 60, 140, 80, 2, 2};

constexpr QSize kEntryPicture(80, 70);
constexpr int kEntryHeight = 75;

QListView* makeMenuList(const QString& name, const QString& caption, QWidget* parent)
{
    auto* list = new QListView(parent);
    list->setObjectName(name);
    list->setAccessibleName(caption);
    list->setIconSize(kEntryPicture);
    list->setItemDelegate(new PictureEntryDelegate(kEntryPicture, kEntryHeight, list));
    list->setWordWrap(true);
    list->setUniformItemSizes(true);
    QFont f = list->font();
    f.setPointSize(20);
    list->setFont(f);
    return list;
}

// The placeholder drawn to fill the entry's picture box, stretched as a photo would be.
QIcon entryPicture()
{
    static const QIcon icon = [] {
        const QPixmap drawn = EntryListModel::placeholderIcon().pixmap(kEntryPicture);
        return QIcon(drawn.scaled(kEntryPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }();
    return icon;
}

void fillMenu(QStandardItemModel* model, const QList<MenuEntry>& entries)
{
    model->clear();
    for (const MenuEntry& e : entries) {
        auto* item = new QStandardItem(entryPicture(), e.text);
        item->setData(e.detail, Qt::UserRole);
        item->setData(e.index, Qt::UserRole + 1);
        item->setTextAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        item->setEditable(false);
        model->appendRow(item);
    }
}

} // namespace

ServicesWindow::ServicesWindow(Platform& platform, AppState& state, StoreExchange& exchange,
                               QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(exchange)
    , m_phone(platform, state)
{
    setUpWindow(this, QStringLiteral("PhoneDialerForm"), texts::servicesCaption);

    m_reports = new QStandardItemModel(this);
    // The report addresses name the current store: a new pick reaches an open window too.
    connect(&m_state, &AppState::storeChanged, this, &ServicesWindow::domatjar);
    m_tools = new QStandardItemModel(this);
    TabControl1 = new BottomTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->addTab(buildReportsTab(), picture(QStringLiteral("report")), texts::tabReports);
    TabControl1->addTab(buildNuvoTab(), picture(QStringLiteral("nuvo")), texts::tabNuvo);
    TabControl1->addTab(buildLogTab(), picture(QStringLiteral("log")), texts::tabLogFile);
    TabItem3 = new QWidget;
    TabItem3->setObjectName(QStringLiteral("TabItem3"));
    TabControl1->addTab(TabItem3, picture(QStringLiteral("back")), texts::tabBack);
    // "رجوع" closes the window and hands the tab bar back to the tab shown before it,
    // so the next showing opens on a page rather than on the empty back tab.
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == TabControl1->indexOf(TabItem3))
            TabItem3Click();
        else
            m_lastPage = index;
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabControl1);
    new TransferPanel(m_exchange.transfers(), this);
    placeCentred(this, QSize(378, 634));
    FormCreate();
}

QWidget* ServicesWindow::buildReportsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem1"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto* banner = new PictureButton(QStringLiteral("Image19"), texts::makerSiteLink,
                                     picture(QStringLiteral("banner")), kBanner, tab);
    connect(banner, &QToolButton::clicked, this, &ServicesWindow::Image19Click);
    column->addWidget(banner);

    auto* codeRow = new QHBoxLayout;
    auto* button6 = makeButton(QStringLiteral("Button6"), texts::ownerPassword, tab);
    TMSFMXEdit3 = new QLineEdit(tab);
    keepOnOneLine(TMSFMXEdit3);
    TMSFMXEdit3->setObjectName(QStringLiteral("TMSFMXEdit3"));
    TMSFMXEdit3->setAccessibleName(texts::code);
    TMSFMXEdit3->setEchoMode(QLineEdit::Password);
    TMSFMXEdit3->setAlignment(Qt::AlignCenter);
    auto* button20 = makeButton(QStringLiteral("Button20"), texts::statement, tab);
    // "كلمة السر" to the right of the code, "كشف حساب" to its left.
    codeRow->addWidget(button6);
    codeRow->addWidget(TMSFMXEdit3, 1);
    codeRow->addWidget(button20);
    column->addLayout(codeRow);
    connect(button6, &QPushButton::clicked, this, &ServicesWindow::Button6Click);
    connect(TMSFMXEdit3, &QLineEdit::returnPressed, button6, &QPushButton::click);
    connect(button20, &QPushButton::clicked, this, &ServicesWindow::Button20Click);

    ListView1 = makeMenuList(QStringLiteral("ListView1"), texts::reports, tab);
    m_reportsSearch = makeListSearch(QStringLiteral("ListView1Search"), ListView1, m_reports);
    column->addWidget(m_reportsSearch);
    connect(ListView1, &QListView::clicked, this, &ServicesWindow::ListView1ItemClick);
    column->addWidget(ListView1, 1);
    TMSFMXGrid1 = new QTableWidget(tab);
    TMSFMXGrid1->setObjectName(QStringLiteral("TMSFMXGrid1"));
    TMSFMXGrid1->setAccessibleName(texts::statement);
    TMSFMXGrid1->setColumnCount(7);
    // The columns stand from the left in their order, as the statement is laid out;
    // each cell still reads right to left.
    TMSFMXGrid1->setLayoutDirection(Qt::LeftToRight);
    TMSFMXGrid1->setItemDelegate(new RightToLeftTextDelegate(TMSFMXGrid1));
    TMSFMXGrid1->horizontalHeader()->hide();
    TMSFMXGrid1->verticalHeader()->hide();
    TMSFMXGrid1->horizontalHeader()->setMinimumSectionSize(2);
    TMSFMXGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(TMSFMXGrid1, 1);
    return tab;
}

QWidget* ServicesWindow::buildNuvoTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem2"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto* banner = new PictureButton(QStringLiteral("Image1"), texts::makerSiteLink,
                                     picture(QStringLiteral("banner")), kBanner, tab);
    connect(banner, &QToolButton::clicked, this, &ServicesWindow::Image19Click);
    column->addWidget(banner);

    auto* callRow = new QHBoxLayout;
    auto* image6 = new PictureButton(QStringLiteral("Image6"), texts::call,
                                     picture(QStringLiteral("phone")), QSize(40, 40), tab);
    connect(image6, &QToolButton::clicked, this, &ServicesWindow::btnMakeCallClick);
    edtTelephoneNumber = new QLineEdit(tab);
    keepOnOneLine(edtTelephoneNumber);
    edtTelephoneNumber->setObjectName(QStringLiteral("edtTelephoneNumber"));
    edtTelephoneNumber->setAccessibleName(texts::telephoneNumber);
    edtTelephoneNumber->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    QFont big = edtTelephoneNumber->font();
    big.setPointSize(22);
    edtTelephoneNumber->setFont(big);
    callRow->addWidget(image6);
    callRow->addWidget(edtTelephoneNumber, 1);
    column->addLayout(callRow);
    connect(edtTelephoneNumber, &QLineEdit::textChanged, &m_state, &AppState::setTelephoneNumber);
    connect(&m_state, &AppState::telephoneNumberChanged, this, [this] {
        if (edtTelephoneNumber->text() != m_state.telephoneNumber())
            edtTelephoneNumber->setText(m_state.telephoneNumber());
    });

    auto* button33 = makeButton(QStringLiteral("Button33"), texts::updateMobileApp, tab);
    auto* button35 = makeButton(QStringLiteral("Button35"), texts::sendAMessage, tab);
    connect(button33, &QPushButton::clicked, this, &ServicesWindow::nuvoyoutub);
    connect(button35, &QPushButton::clicked, this, &ServicesWindow::Button35Click);
    column->addWidget(button33);
    column->addWidget(button35);

    ListView2 = makeMenuList(QStringLiteral("ListView2"), texts::webTools, tab);
    column->addWidget(makeListSearch(QStringLiteral("ListView2Search"), ListView2, m_tools));
    connect(ListView2, &QListView::clicked, this, &ServicesWindow::ListView1ItemClick);
    column->addWidget(ListView2, 1);
    return tab;
}

QWidget* ServicesWindow::buildLogTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem4"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto* banner = new PictureButton(QStringLiteral("Image3"), texts::makerSiteLink,
                                     picture(QStringLiteral("banner")), kBanner, tab);
    connect(banner, &QToolButton::clicked, this, &ServicesWindow::Image19Click);
    column->addWidget(banner);
    auto* buttons = new QHBoxLayout;
    auto* button50 = makeButton(QStringLiteral("Button50"), texts::clear, tab);
    auto* button7 = makeButton(QStringLiteral("Button7"), texts::clear, tab);
    // Of the two, only the right-hand one clears the log.
    buttons->addWidget(button50);
    buttons->addStretch();
    buttons->addWidget(button7);
    column->addLayout(buttons);
    connect(button50, &QPushButton::clicked, this, &ServicesWindow::Button50Click);

    Memo1 = new QTextEdit(tab);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(texts::localLog);
    Memo1->setReadOnly(true);
    Memo1->setFont(QFont(QStringLiteral("Arial"), 18));
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
    column->addWidget(Memo1, 1);
    connect(&m_state, &AppState::logChanged, this,
            [this] { Memo1->setPlainText(m_state.logLines().join(u'\n')); });
    return tab;
}

void ServicesWindow::run(const std::function<void()>& body)
{
    const TransferWorker::Claim claim(m_exchange.transfers(), this);
    guarded(*m_platform.dialogs, body);
}

void ServicesWindow::FormCreate()
{
    m_state.setTelephoneNumber(supportNumber());
    edtTelephoneNumber->setText(m_state.telephoneNumber());
    run([this] { m_state.loadLog(); });
    showReports(false);
    TMSFMXGrid1->hide();
}

void ServicesWindow::showReports(bool shown)
{
    ListView1->setVisible(shown);
    m_reportsSearch->setVisible(shown);
}

void ServicesWindow::showEvent(QShowEvent* event)
{
    FormShow();
    QWidget::showEvent(event);
}

void ServicesWindow::FormShow()
{
    domatjar();
    domatjar1();
}

void ServicesWindow::domatjar()
{
    fillMenu(m_reports, reportsMenu(m_state.store));
}

void ServicesWindow::domatjar1()
{
    fillMenu(m_tools, webToolsMenu(translateHost(), mapsHost(), exchangeRateHost()));
}

void ServicesWindow::openurl1(const QString& address)
{
    run([&] { openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + address); });
}

void ServicesWindow::ListView1ItemClick(const QModelIndex& index)
{
    if (index.isValid())
        openurl1(index.data(Qt::UserRole).toString());
}

void ServicesWindow::Image19Click()
{
    m_platform.urlOpener->open(makerSite());
}

void ServicesWindow::nuvoyoutub()
{
    m_platform.urlOpener->open(makerSite() + QStringLiteral("/nuvomart.apk"));
}

void ServicesWindow::Button6Click()
{
    if (!ownerSignIn(TMSFMXEdit3->text(), m_state.store.lusrnm))
        return;
    TMSFMXGrid1->hide();
    showReports(true);
    m_state.setOwnerMode();
}

void ServicesWindow::showStatementGrid(const StatementGrid& grid)
{
    TMSFMXGrid1->clearContents();
    TMSFMXGrid1->setRowCount(int(grid.rows.size()));
    for (int r = 0; r < grid.rows.size(); ++r) {
        for (int c = 0; c < grid.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(grid.rows[r][c]);
            // Headings and dates centred; the amounts and description to the trailing edge.
            const bool trailing = r > 0 && c <= 3;
            item->setTextAlignment((trailing ? Qt::AlignTrailing : Qt::AlignHCenter) |
                                   Qt::AlignVCenter);
            TMSFMXGrid1->setItem(r, c, item);
        }
    }
    for (int c = 0; c < 7; ++c)
        TMSFMXGrid1->setColumnWidth(c, kStatementWidths[c]);
}

void ServicesWindow::Button20Click()
{
    showReports(false);
    TMSFMXGrid1->show();
    StatementGrid grid = statementHeadings();
    run([&] {
        const QString code = TMSFMXEdit3->text();
        showMessagesOf(*m_platform.dialogs, m_exchange.fetchStatement(code).messages);
        const QString file = m_state.currentDir() + code + QStringLiteral(".html");
        if (QFileInfo::exists(file))
            fillStatement(readLines(file, fileLimits::statement), grid);
    });
    // The rows read before a failure are shown; filling the grid is guarded too.
    run([&] { showStatementGrid(grid); });
}

void ServicesWindow::btnMakeCallClick()
{
    const auto outcome = m_phone.callNumber(
        [this](const QString& message) { showMessageOf(*m_platform.dialogs, message); });
    showMessagesOf(*m_platform.dialogs, outcome.messages);
    if (outcome.result == PhoneContact::CallStart::NoNumber)
        edtTelephoneNumber->setFocus();
}

void ServicesWindow::Button35Click()
{
    m_platform.dialogs->input(texts::messageTitle, texts::writeTheMessage, QString(),
                              [this](bool accepted, const QString& text) {
                                  // The page opens only on OK, with the typed text.
                                  if (!accepted)
                                      return;
                                  run([&] {
                                      QUrl page(whatsAppWebAddress());
                                      page.setPath(QStringLiteral("/send"));
                                      // Encoded by hand: a query object leaves "+",
                                      // which the page reads as a blank.
                                      page.setQuery(QStringLiteral("text=") + queryValue(text));
                                      m_platform.urlOpener->open(page.toString(QUrl::FullyEncoded));
                                  });
                              });
}

void ServicesWindow::Button50Click()
{
    m_state.clearLog();
    run([this] { m_state.saveLog(); });
}

void ServicesWindow::TabItem3Click()
{
    TabControl1->setCurrentIndex(m_lastPage);
    hide();
}

} // namespace nuvo
