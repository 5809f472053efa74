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
    connect(&m_state, &AppState::storeChanged, this, &ServicesWindow::fillReportsMenu);
    m_webTools = new QStandardItemModel(this);
    m_tabs = new BottomTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_tabs->addTab(buildReportsTab(), picture(QStringLiteral("report")), texts::tabReports);
    m_tabs->addTab(buildContactTab(), picture(QStringLiteral("nuvo")), texts::tabNuvo);
    m_tabs->addTab(buildLogTab(), picture(QStringLiteral("log")), texts::tabLogFile);
    m_backTab = new QWidget;
    m_backTab->setObjectName(QStringLiteral("TabItem3"));
    m_tabs->addTab(m_backTab, picture(QStringLiteral("back")), texts::tabBack);
    // "رجوع" closes the window and hands the tab bar back to the tab shown before it,
    // so the next showing opens on a page rather than on the empty back tab.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == m_tabs->indexOf(m_backTab))
            closeWindow();
        else
            m_lastPage = index;
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    new TransferPanel(m_exchange.transfers(), this);
    placeCentred(this, QSize(378, 634));

    m_state.setTelephoneNumber(supportNumber());
    m_numberToCall->setText(m_state.telephoneNumber());
    run([this] { m_state.loadLog(); });
    showReports(false);
    m_statementGrid->hide();
}

QWidget* ServicesWindow::buildReportsTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem1"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto* banner = new PictureButton(QStringLiteral("Image19"), texts::makerSiteLink,
                                     picture(QStringLiteral("banner")), kBanner, tab);
    connect(banner, &QToolButton::clicked, this, &ServicesWindow::openMakerSite);
    column->addWidget(banner);

    auto* codeRow = new QHBoxLayout;
    auto* signInButton = makeButton(QStringLiteral("Button6"), texts::ownerPassword, tab);
    m_code = new QLineEdit(tab);
    keepOnOneLine(m_code);
    m_code->setObjectName(QStringLiteral("TMSFMXEdit3"));
    m_code->setAccessibleName(texts::code);
    m_code->setEchoMode(QLineEdit::Password);
    m_code->setAlignment(Qt::AlignCenter);
    auto* statementButton = makeButton(QStringLiteral("Button20"), texts::statement, tab);
    // "كلمة السر" to the right of the code, "كشف حساب" to its left.
    codeRow->addWidget(signInButton);
    codeRow->addWidget(m_code, 1);
    codeRow->addWidget(statementButton);
    column->addLayout(codeRow);
    connect(signInButton, &QPushButton::clicked, this, &ServicesWindow::signInAsOwner);
    connect(m_code, &QLineEdit::returnPressed, signInButton, &QPushButton::click);
    connect(statementButton, &QPushButton::clicked, this, &ServicesWindow::showStatement);

    m_reportsList = makeMenuList(QStringLiteral("ListView1"), texts::reports, tab);
    m_reportsSearch = makeListSearch(QStringLiteral("ListView1Search"), m_reportsList, m_reports);
    column->addWidget(m_reportsSearch);
    connect(m_reportsList, &QListView::clicked, this, &ServicesWindow::openEntry);
    column->addWidget(m_reportsList, 1);
    m_statementGrid = new QTableWidget(tab);
    m_statementGrid->setObjectName(QStringLiteral("TMSFMXGrid1"));
    m_statementGrid->setAccessibleName(texts::statement);
    m_statementGrid->setColumnCount(7);
    // The columns stand from the left in their order, as the statement is laid out;
    // each cell still reads right to left.
    m_statementGrid->setLayoutDirection(Qt::LeftToRight);
    m_statementGrid->setItemDelegate(new RightToLeftTextDelegate(m_statementGrid));
    m_statementGrid->horizontalHeader()->hide();
    m_statementGrid->verticalHeader()->hide();
    m_statementGrid->horizontalHeader()->setMinimumSectionSize(2);
    m_statementGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(m_statementGrid, 1);
    return tab;
}

QWidget* ServicesWindow::buildContactTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem2"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    auto* banner = new PictureButton(QStringLiteral("Image1"), texts::makerSiteLink,
                                     picture(QStringLiteral("banner")), kBanner, tab);
    connect(banner, &QToolButton::clicked, this, &ServicesWindow::openMakerSite);
    column->addWidget(banner);

    auto* callRow = new QHBoxLayout;
    auto* callButton = new PictureButton(QStringLiteral("Image6"), texts::call,
                                         picture(QStringLiteral("phone")), QSize(40, 40), tab);
    connect(callButton, &QToolButton::clicked, this, &ServicesWindow::callNumber);
    m_numberToCall = new QLineEdit(tab);
    keepOnOneLine(m_numberToCall);
    m_numberToCall->setObjectName(QStringLiteral("edtTelephoneNumber"));
    m_numberToCall->setAccessibleName(texts::telephoneNumber);
    m_numberToCall->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    QFont big = m_numberToCall->font();
    big.setPointSize(22);
    m_numberToCall->setFont(big);
    callRow->addWidget(callButton);
    callRow->addWidget(m_numberToCall, 1);
    column->addLayout(callRow);
    connect(m_numberToCall, &QLineEdit::textChanged, &m_state, &AppState::setTelephoneNumber);
    connect(&m_state, &AppState::telephoneNumberChanged, this, [this] {
        if (m_numberToCall->text() != m_state.telephoneNumber())
            m_numberToCall->setText(m_state.telephoneNumber());
    });

    auto* appPackageButton = makeButton(QStringLiteral("Button33"), texts::updateMobileApp, tab);
    auto* messageButton = makeButton(QStringLiteral("Button35"), texts::sendAMessage, tab);
    connect(appPackageButton, &QPushButton::clicked, this, &ServicesWindow::openMobileAppPackage);
    connect(messageButton, &QPushButton::clicked, this, &ServicesWindow::sendWhatsAppMessage);
    column->addWidget(appPackageButton);
    column->addWidget(messageButton);

    m_webToolsList = makeMenuList(QStringLiteral("ListView2"), texts::webTools, tab);
    column->addWidget(
        makeListSearch(QStringLiteral("ListView2Search"), m_webToolsList, m_webTools));
    connect(m_webToolsList, &QListView::clicked, this, &ServicesWindow::openEntry);
    column->addWidget(m_webToolsList, 1);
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
    connect(banner, &QToolButton::clicked, this, &ServicesWindow::openMakerSite);
    column->addWidget(banner);
    auto* buttons = new QHBoxLayout;
    auto* clearButton = makeButton(QStringLiteral("Button50"), texts::clear, tab);
    auto* idleClearButton = makeButton(QStringLiteral("Button7"), texts::clear, tab);
    // Of the two, only the right-hand one clears the log.
    buttons->addWidget(clearButton);
    buttons->addStretch();
    buttons->addWidget(idleClearButton);
    column->addLayout(buttons);
    connect(clearButton, &QPushButton::clicked, this, &ServicesWindow::clearLog);

    m_logView = new QTextEdit(tab);
    m_logView->setObjectName(QStringLiteral("Memo1"));
    m_logView->setAccessibleName(texts::localLog);
    m_logView->setReadOnly(true);
    m_logView->setFont(QFont(QStringLiteral("Arial"), 18));
    QTextOption centred = m_logView->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    m_logView->document()->setDefaultTextOption(centred);
    column->addWidget(m_logView, 1);
    connect(&m_state, &AppState::logChanged, this,
            [this] { m_logView->setPlainText(m_state.logLines().join(u'\n')); });
    return tab;
}

void ServicesWindow::run(const std::function<void()>& body)
{
    const TransferWorker::Claim claim(m_exchange.transfers(), this);
    guarded(*m_platform.dialogs, body);
}

void ServicesWindow::showReports(bool shown)
{
    m_reportsList->setVisible(shown);
    m_reportsSearch->setVisible(shown);
}

void ServicesWindow::showEvent(QShowEvent* event)
{
    // Each showing lists the menus anew, for the store current now.
    fillReportsMenu();
    fillWebToolsMenu();
    QWidget::showEvent(event);
}

void ServicesWindow::fillReportsMenu()
{
    fillMenu(m_reports, reportsMenu(m_state.store));
}

void ServicesWindow::fillWebToolsMenu()
{
    fillMenu(m_webTools, webToolsMenu(translateHost(), mapsHost(), exchangeRateHost()));
}

void ServicesWindow::openAddress(const QString& address)
{
    run([&] { openWebAddress(*m_platform.urlOpener, QStringLiteral("https://") + address); });
}

void ServicesWindow::openEntry(const QModelIndex& index)
{
    if (index.isValid())
        openAddress(index.data(Qt::UserRole).toString());
}

void ServicesWindow::openMakerSite()
{
    m_platform.urlOpener->open(makerSite());
}

void ServicesWindow::openMobileAppPackage()
{
    m_platform.urlOpener->open(makerSite() + QStringLiteral("/nuvomart.apk"));
}

void ServicesWindow::signInAsOwner()
{
    if (!ownerSignIn(m_code->text(), m_state.store.lusrnm))
        return;
    m_statementGrid->hide();
    showReports(true);
    m_state.setOwnerMode();
}

void ServicesWindow::showStatementGrid(const StatementGrid& grid)
{
    m_statementGrid->clearContents();
    m_statementGrid->setRowCount(int(grid.rows.size()));
    for (int r = 0; r < grid.rows.size(); ++r) {
        for (int c = 0; c < grid.rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(grid.rows[r][c]);
            // Headings and dates centred; the amounts and description to the trailing edge.
            const bool trailing = r > 0 && c <= 3;
            item->setTextAlignment((trailing ? Qt::AlignTrailing : Qt::AlignHCenter) |
                                   Qt::AlignVCenter);
            m_statementGrid->setItem(r, c, item);
        }
    }
    for (int c = 0; c < 7; ++c)
        m_statementGrid->setColumnWidth(c, kStatementWidths[c]);
}

void ServicesWindow::showStatement()
{
    showReports(false);
    m_statementGrid->show();
    StatementGrid grid = statementHeadings();
    run([&] {
        const QString code = m_code->text();
        m_exchange.fetchStatement(code);
        const QString file = m_state.currentDir() + code + QStringLiteral(".html");
        if (QFileInfo::exists(file))
            fillStatement(readLines(file, fileLimits::statement), grid);
    });
    // The rows read before a failure are shown; filling the grid is guarded too.
    run([&] { showStatementGrid(grid); });
}

void ServicesWindow::callNumber()
{
    const auto outcome = m_phone.callNumber(
        [this](const QString& message) { showMessageOf(*m_platform.dialogs, message); });
    showMessageOf(*m_platform.dialogs, outcome.message);
    if (outcome.result == PhoneContact::CallStart::NoNumber)
        m_numberToCall->setFocus();
}

void ServicesWindow::sendWhatsAppMessage()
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

void ServicesWindow::clearLog()
{
    m_state.clearLog();
    run([this] { m_state.saveLog(); });
}

void ServicesWindow::closeWindow()
{
    m_tabs->setCurrentIndex(m_lastPage);
    hide();
}

} // namespace nuvo
