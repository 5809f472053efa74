#include "MainWindow.h"

#include "AppState.h"
#include "Catalogue.h"
#include "Clock.h"
#include "DayNotes.h"
#include "Devices.h"
#include "Dialogs.h"
#include "EntryListModel.h"
#include "Guard.h"
#include "ListDelegates.h"
#include "ListSearch.h"
#include "OrderOutbox.h"
#include "Platform.h"
#include "StoreCard.h"
#include "StoreServer.h"
#include "Texts.h"
#include "TransferPanel.h"
#include "Widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvo {

namespace {

QHBoxLayout* row(QVBoxLayout* column)
{
    auto* layout = new QHBoxLayout;
    layout->setSpacing(4);
    column->addLayout(layout);
    return layout;
}

} // namespace

MainWindow::MainWindow(Platform& platform, AppState& state, StoreServer& server,
                       OrderOutbox& outbox, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(platform, state, server)
    , m_notes(platform, state, server)
    , m_phone(platform, state)
    , m_transfers(server.transfers())
{
    setUpWindow(this, QStringLiteral("LocationForm"), texts::mainCaption);

    TabControl1 = new BottomTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabItem4 = buildCompaniesTab();
    TabItem3 = buildAboutTab();
    TabItem1 = buildGoogleTab();
    TabItem6 = buildShoppingTab();
    TabControl1->addTab(TabItem4, picture(QStringLiteral("agreement")), texts::tabCompanies);
    TabControl1->addTab(TabItem3, picture(QStringLiteral("pencil")), texts::tabAbout);
    TabControl1->addTab(TabItem1, picture(QStringLiteral("map")), texts::tabGoogle);
    TabControl1->addTab(TabItem6, picture(QStringLiteral("basket")), texts::tabShopping);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(TabControl1);

    // The shopping tab is reached only by picking a store; any other way there,
    // a click, the keyboard or a screen reader, leads back to the companies tab.
    connect(TabControl1->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == TabControl1->indexOf(TabItem6))
            TabItem6Click();
    });
    connect(TabControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == TabControl1->indexOf(TabItem6) && !m_showingStoreCard)
            TabItem6Click();
    });

    // The panel belongs to the window and covers it while a transfer runs.
    new TransferPanel(m_transfers, this);

    auto showWaiting = [this, &outbox] {
        const int waiting = outbox.waitingCount();
        m_waitingLabel->setText(texts::waitingCount.arg(waiting));
        m_waitingLabel->setVisible(waiting > 0);
    };
    connect(&outbox, &OrderOutbox::changed, this, showWaiting);
    showWaiting();
    connect(&outbox, &OrderOutbox::backgroundMessage, this,
            [this](const QString& message) { showMessageOf(*m_platform.dialogs, message); });

    bindSharedState();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(platform.timerIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::Timer1Timer);
    if (platform.location)
        platform.location->onPositionChanged(
            [this](const Position& p) { LocationSensor1LocationChanged(p.latitude, p.longitude); });
    placeCentred(this, QSize(370, 580));
    FormCreate();
}

QWidget* MainWindow::buildCompaniesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem4"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    auto* speedButton2 = makeFlatButton(QStringLiteral("SpeedButton2"), texts::nuvoMart, tab,
                                        QStringLiteral("nuvo"));
    connect(speedButton2, &QPushButton::clicked, this, &MainWindow::SpeedButton2Click);
    column->addWidget(speedButton2);

    Panel11 = new QWidget(tab);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    auto* grid = new QGridLayout(Panel11);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    const QSize rowPicture(22, 22);
    auto addRow = [&](int r, const QString& imageName, const QString& iconName,
                      const QString& labelName, const QString& caption) {
        auto* rowPictureButton =
            new PictureButton(imageName, caption, picture(iconName), rowPicture, Panel11);
        connect(rowPictureButton, &QToolButton::clicked, this, &MainWindow::Button29Click);
        // The picture repeats its row's label: a mouse may press it, the Tab key passes it.
        rowPictureButton->setFocusPolicy(Qt::NoFocus);
        grid->addWidget(rowPictureButton, r, 0);
        grid->addWidget(makeLabel(labelName, caption, Panel11), r, 1);
    };
    addRow(0, QStringLiteral("Image1"), QStringLiteral("city"), QStringLiteral("Label9"),
           texts::labelCity);
    addRow(1, QStringLiteral("Image12"), QStringLiteral("person"), QStringLiteral("Label6"),
           texts::labelName);
    addRow(2, QStringLiteral("Image23"), QStringLiteral("phone"), QStringLiteral("mLabel9"),
           texts::labelMobile);
    TMSFMXEdit15 = makeEdit(QStringLiteral("TMSFMXEdit15"), texts::labelCity, Panel11);
    TMSFMXEdit16 = makeEdit(QStringLiteral("TMSFMXEdit16"), texts::placeholderAddress, Panel11);
    TMSFMXEdit12 = makeEdit(QStringLiteral("TMSFMXEdit12"), texts::labelName, Panel11);
    TMSFMXEdit13 = makeEdit(QStringLiteral("TMSFMXEdit13"), texts::labelMobile, Panel11);
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(TMSFMXEdit15);
    cityRow->addWidget(TMSFMXEdit16);
    grid->addLayout(cityRow, 0, 2);
    grid->addWidget(TMSFMXEdit12, 1, 2);
    grid->addWidget(TMSFMXEdit13, 2, 2);
    grid->setColumnStretch(2, 1);
    column->addWidget(Panel11);
    connect(TMSFMXEdit12, &EnterLineEdit::entered, this, &MainWindow::TMSFMXEdit12Enter);
    connect(TMSFMXEdit13, &EnterLineEdit::entered, this, &MainWindow::TMSFMXEdit13Enter);
    connect(TMSFMXEdit15, &EnterLineEdit::entered, this, &MainWindow::TMSFMXEdit15Enter);
    connect(TMSFMXEdit16, &EnterLineEdit::entered, this, &MainWindow::TMSFMXEdit16Enter);

    auto* speedButton1 = makeFlatButton(QStringLiteral("SpeedButton1"), texts::companies, tab,
                                        QStringLiteral("list"));
    connect(speedButton1, &QPushButton::released, this, &MainWindow::SpeedButton1MouseUp);
    column->addWidget(speedButton1);

    ListView1 = new QListView(tab);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setAccessibleName(texts::companies);
    ListView1->setIconSize(QSize(50, 40));
    ListView1->setItemDelegate(new PictureEntryDelegate(QSize(50, 40), 50, ListView1));
    ListView1->setWordWrap(true);
    ListView1->setUniformItemSizes(true);
    ListView1->setSpacing(1);
    QFont listFont = ListView1->font();
    listFont.setPointSize(12);
    ListView1->setFont(listFont);
    m_listModel = new EntryListModel(this);
    m_listSearch = makeListSearch(QStringLiteral("ListView1Search"), ListView1, m_listModel,
                                  texts::emptyDirectory);
    m_listFilter = ListView1->model();
    column->addWidget(m_listSearch);
    connect(ListView1, &QListView::clicked, this, [this](const QModelIndex& index) {
        if (!std::exchange(m_secondClick, false))
            ListView1ItemClick(index);
    });
    connect(ListView1, &QListView::activated, this, &MainWindow::ListView1ItemClick);
    ListView1->viewport()->installEventFilter(this);
    column->addWidget(ListView1, 1);

    Button29 = makeButton(QStringLiteral("Button29"), texts::updateDirectory, tab,
                          QStringLiteral("update"));
    connect(Button29, &QPushButton::clicked, this, &MainWindow::Button29Click);
    column->addWidget(Button29);

    // Controls of the tab that are kept hidden and do nothing.
    auto* edit1 = new QLineEdit(tab);
    edit1->setObjectName(QStringLiteral("Edit1"));
    edit1->setEchoMode(QLineEdit::Password);
    edit1->hide();
    makeButton(QStringLiteral("Button30"), texts::password, tab)->hide();
    for (const char* name : {"Label13", "Label14", "Label15"})
        makeLabel(QString::fromLatin1(name), QStringLiteral("1"), tab)->hide();
    return tab;
}

QWidget* MainWindow::buildAboutTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem3"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    auto* dayBar = row(column);
    auto* previous =
        new PictureButton(QStringLiteral("CornerButton5"), texts::previousDay,
                          picture(QStringLiteral("arrow-previous")), QSize(32, 32), tab);
    Label8 = makeFlatButton(QStringLiteral("Label8"), QString(), tab);
    QFont dayFont = Label8->font();
    dayFont.setPointSize(17);
    Label8->setFont(dayFont);
    auto* next = new PictureButton(QStringLiteral("CornerButton6"), texts::nextDay,
                                   picture(QStringLiteral("arrow-next")), QSize(32, 32), tab);
    dayBar->addWidget(previous);
    dayBar->addWidget(Label8, 1);
    dayBar->addWidget(next);
    connect(previous, &QToolButton::released, this, &MainWindow::CornerButton5MouseUp);
    connect(next, &QToolButton::released, this, &MainWindow::CornerButton6MouseUp);
    connect(Label8, &QPushButton::clicked, this, &MainWindow::Label8Click);

    // The cover picture lies over the note area in the same cell until it is hidden.
    auto* noteCell = new QGridLayout;
    Memo1 = new QTextEdit(tab);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(texts::noteArea);
    Memo1->setAcceptRichText(false);
    Memo1->setFont(QFont(QStringLiteral("Arial"), 18));
    QTextOption centred = Memo1->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Memo1->document()->setDefaultTextOption(centred);
    Image2 = new PictureButton(QStringLiteral("Image2"), texts::coverPicture,
                               picture(QStringLiteral("cover")), QSize(200, 200), tab);
    Image2->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Image2->setAutoRaise(false);
    Image2->setStyleSheet(QStringLiteral("QToolButton { background: white; border: none; }"));
    noteCell->addWidget(Memo1, 0, 0);
    noteCell->addWidget(Image2, 0, 0);
    column->addLayout(noteCell, 1);
    connect(Image2, &QToolButton::clicked, this, &MainWindow::Image2Click);

    auto* messages = row(column);
    auto* speedButton3 = makeFlatButton(QStringLiteral("SpeedButton3"), texts::textMessage, tab);
    auto* speedButton4 = makeFlatButton(QStringLiteral("SpeedButton4"), texts::send, tab);
    auto* speedButton5 = makeFlatButton(QStringLiteral("SpeedButton5"), texts::receive, tab);
    auto* speedButton6 = makeFlatButton(QStringLiteral("SpeedButton6"), texts::whatsApp, tab);
    messages->addWidget(speedButton3);
    messages->addWidget(speedButton4);
    messages->addWidget(speedButton5);
    messages->addWidget(speedButton6);
    connect(speedButton3, &QPushButton::clicked, this, &MainWindow::Button23Click);
    connect(speedButton6, &QPushButton::clicked, this, &MainWindow::Button26Click);
    connect(speedButton4, &QPushButton::clicked, this, &MainWindow::Button49Click);
    connect(speedButton5, &QPushButton::clicked, this, &MainWindow::Button48Click);

    auto* tools = row(column);
    auto* button50 = makeButton(QStringLiteral("Button50"), texts::clear, tab);
    auto* button9 = makeButton(QStringLiteral("Button9"), texts::logs, tab);
    auto* button16 = makeButton(QStringLiteral("Button16"), texts::open, tab);
    auto* button51 = makeButton(QStringLiteral("Button51"), texts::google, tab);
    connect(button50, &QPushButton::clicked, this, &MainWindow::Button50Click);
    connect(button9, &QPushButton::clicked, this, &MainWindow::Button9Click);
    connect(button51, &QPushButton::clicked, this, &MainWindow::Button51Click);
    tools->addWidget(button50);
    tools->addWidget(button9);
    connect(button16, &QPushButton::clicked, this, &MainWindow::opngogl);
    tools->addWidget(button16);
    tools->addWidget(button51);

    // Green for the customer's own position notes, blue for the store's.
    auto* location = row(column);
    const struct {
        const char* name;
        QString caption;
        const char* colour;
        void (MainWindow::*slot)();
    } locationButtons[] = {
        {"Button18", texts::sendMyLocation, "#2e7d32", &MainWindow::Button18Click},
        {"Button19", texts::google, "#2e7d32", &MainWindow::Button19Click},
        {"Button20", texts::sendMyLocation, "#1565c0", &MainWindow::Button20Click},
        {"Button21", texts::google, "#1565c0", &MainWindow::Button21Click},
    };
    for (const auto& b : locationButtons) {
        auto* button = makeButton(QString::fromLatin1(b.name), b.caption, tab);
        button->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(b.colour)));
        connect(button, &QPushButton::clicked, this, b.slot);
        location->addWidget(button);
    }

    auto* periodic = row(column);
    CheckBox1 = new QCheckBox(texts::enableSending, tab);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    connect(CheckBox1, &QCheckBox::clicked, this, &MainWindow::CheckBox1Click);
    periodic->addWidget(CheckBox1);
    Label10 = makeLabel(QStringLiteral("Label10"), texts::dash, tab);
    Label11 = makeLabel(QStringLiteral("Label11"), texts::dash, tab);
    elideToWidth(Label10);
    elideToWidth(Label11);
    periodic->addWidget(Label10, 1);
    periodic->addWidget(Label11, 1);

    ProgressBar1 = new QProgressBar(tab);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(texts::sendingCountdown);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setMaximumHeight(8);
    column->addWidget(ProgressBar1);

    // The ledger file's two buttons, for the store's owner once signed in.
    auto* ledger = new QWidget(tab);
    ledger->setObjectName(QStringLiteral("LedgerPanel"));
    auto* ledgerRow = new QHBoxLayout(ledger);
    ledgerRow->setContentsMargins(0, 0, 0, 0);
    auto* button5 = makeButton(QStringLiteral("Button5"), texts::glFromFtp, ledger);
    auto* button10 = makeButton(QStringLiteral("Button10"), texts::putToFtp, ledger);
    ledgerRow->addWidget(button5);
    ledgerRow->addWidget(button10);
    connect(button5, &QPushButton::clicked, this, &MainWindow::openftp);
    connect(button10, &QPushButton::clicked, this, &MainWindow::puttoftp);
    ledger->setVisible(m_state.ownerMode());
    connect(&m_state, &AppState::ownerModeChanged, ledger,
            [this, ledger] { ledger->setVisible(m_state.ownerMode()); });
    column->addWidget(ledger);

    // Controls without handlers, kept hidden.
    for (auto [name, caption] :
         {std::pair{"Button11", texts::connect}, std::pair{"Button14", texts::openLatin},
          std::pair{"Button7", texts::save}})
        makeButton(QString::fromLatin1(name), caption, tab)->hide();
    makeLabel(QStringLiteral("Label12"), texts::serverName, tab)->hide();
    auto* serverEdit = new QLineEdit(tab);
    serverEdit->setObjectName(QStringLiteral("Edit2"));
    serverEdit->hide();
    return tab;
}

QWidget* MainWindow::buildGoogleTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem1"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);

    auto* listBox1 = new QWidget(tab);
    listBox1->setObjectName(QStringLiteral("ListBox1"));
    // Rows of Latin captions: the caption at the left, the switch at the right.
    listBox1->setLayoutDirection(Qt::LeftToRight);
    auto* rows = new QVBoxLayout(listBox1);
    rows->setContentsMargins(0, 0, 0, 0);

    auto* connectRow = new QHBoxLayout;
    connectRow->addWidget(makeLabel(QStringLiteral("ListBoxItem1"), texts::connect, listBox1), 1);
    swLocationSensorActive = new QCheckBox(listBox1);
    swLocationSensorActive->setObjectName(QStringLiteral("swLocationSensorActive"));
    swLocationSensorActive->setAccessibleName(texts::connect);
    connectRow->addWidget(swLocationSensorActive);
    connect(swLocationSensorActive, &QCheckBox::toggled, this,
            &MainWindow::swLocationSensorActiveSwitch);
    rows->addLayout(connectRow);

    // The trigger distance and accuracy rows stay hidden.
    for (auto [rowName, boxName, caption] :
         {std::tuple{"ListBoxItemTriggerDistance", "nbTriggerDistance", texts::triggerDistance},
          std::tuple{"ListBoxItemAccuracy", "nbAccuracy", texts::accuracy}}) {
        auto* hidden = new QWidget(listBox1);
        hidden->setObjectName(QString::fromLatin1(rowName));
        auto* h = new QHBoxLayout(hidden);
        auto* label = new QLabel(caption, hidden);
        label->setTextFormat(Qt::PlainText);
        h->addWidget(label);
        auto* box = new QDoubleSpinBox(hidden);
        box->setObjectName(QString::fromLatin1(boxName));
        box->setAccessibleName(caption);
        h->addWidget(box);
        rows->addWidget(hidden);
        hidden->hide();
    }
    lbLatitude = makeLabel(QStringLiteral("lbLatitude"), texts::latitudeLabel, listBox1);
    lbLongitude = makeLabel(QStringLiteral("lbLongitude"), texts::longitudeLabel, listBox1);
    rows->addWidget(lbLatitude);
    rows->addWidget(lbLongitude);
    column->addWidget(listBox1);
    showPosition();
    connect(&m_state, &AppState::positionChanged, this, &MainWindow::showPosition);

    auto* webBrowser1 = new QTextBrowser(tab);
    webBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    webBrowser1->setAccessibleName(texts::map);
    webBrowser1->setOpenExternalLinks(false);
    // Maps open in the user's browser; the tab says so instead of standing blank.
    addEmptyText(webBrowser1, QStringLiteral("WebBrowser1Text"), texts::mapInBrowser);
    column->addWidget(webBrowser1, 1);
    return tab;
}

QWidget* MainWindow::buildShoppingTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem6"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(3);

    Image5 = new PictureButton(QStringLiteral("Image5"), texts::storePicture,
                               picture(QStringLiteral("store")), QSize(150, 84), tab);
    connect(Image5, &QToolButton::clicked, this, &MainWindow::Image5Click);
    column->addWidget(Image5, 0, Qt::AlignHCenter);
    Label27 = makeLabel(QStringLiteral("Label27"), texts::storeHeadline, tab, 14);
    wrapToWidth(Label27);
    Label27->setAlignment(Qt::AlignCenter);
    column->addWidget(Label27);
    Label28 = makeLabel(QStringLiteral("Label28"), texts::doubleDash, tab);
    Label29 = makeLabel(QStringLiteral("Label29"), texts::doubleDash, tab);
    for (QLabel* label : {Label28, Label29}) {
        label->setAlignment(Qt::AlignCenter);
        wrapToWidth(label);
        column->addWidget(label);
    }

    auto* windows = row(column);
    auto* button13 = makeFlatButton(QStringLiteral("Button13"), texts::reports, tab);
    auto* button42 = makeFlatButton(QStringLiteral("Button42"), texts::camera, tab);
    auto* button15 = makeFlatButton(QStringLiteral("Button15"), texts::pictures, tab);
    windows->addWidget(button13);
    windows->addWidget(button42);
    windows->addWidget(button15);
    connect(button13, &QPushButton::clicked, this, &MainWindow::Button13Click);
    connect(button42, &QPushButton::clicked, this, &MainWindow::Button42Click);
    connect(button15, &QPushButton::clicked, this, &MainWindow::Button15Click);

    auto* button17 = makeFlatButton(QStringLiteral("Button17"), texts::startShopping, tab,
                                    QStringLiteral("cart"));
    QFont big = button17->font();
    big.setPointSize(20);
    button17->setFont(big);
    button17->setIconSize(QSize(36, 36));
    connect(button17, &QPushButton::clicked, this, &MainWindow::Button16Click);
    column->addWidget(button17);
    m_waitingLabel = makeLabel(QStringLiteral("LabelWaitingOrders"), QString(), tab);
    m_waitingLabel->setAlignment(Qt::AlignCenter);
    m_waitingLabel->setStyleSheet(QStringLiteral("color: #c62828;"));
    m_waitingLabel->hide();
    column->addWidget(m_waitingLabel);

    TMSFMXEdit2 = new QLineEdit(tab);
    TMSFMXEdit2->setObjectName(QStringLiteral("TMSFMXEdit2"));
    TMSFMXEdit2->setAccessibleName(texts::messageToStore);
    column->addWidget(TMSFMXEdit2);
    connect(TMSFMXEdit2, &QLineEdit::returnPressed, this, &MainWindow::Button45Click);

    auto* contact = row(column);
    const struct {
        const char* name;
        QString caption;
        void (MainWindow::*slot)();
    } contactButtons[] = {
        {"Button44", texts::call, &MainWindow::Button44Click},
        {"Button47", texts::whats, &MainWindow::Button47Click},
        {"Button45", texts::message, &MainWindow::Button45Click},
        {"Button8", texts::page, &MainWindow::Button8Click},
    };
    for (const auto& b : contactButtons) {
        auto* button = makeButton(QString::fromLatin1(b.name), b.caption, tab);
        connect(button, &QPushButton::clicked, this, b.slot);
        contact->addWidget(button);
    }

    auto* icons = row(column);
    icons->addStretch();
    for (auto [name, caption, icon] : {std::tuple{"Image15", texts::socialPage, "social"},
                                       std::tuple{"Image16", texts::storeOnMap, "map"},
                                       std::tuple{"Image17", texts::video, "video"},
                                       std::tuple{"Image18", texts::professionalPage, "network"},
                                       std::tuple{"Image19", texts::share, "share"}}) {
        auto* image = new PictureButton(QString::fromLatin1(name), caption,
                                        picture(QString::fromLatin1(icon)), QSize(28, 28), tab);
        icons->addWidget(image);
        const QString imageName = image->objectName();
        void (MainWindow::*slot)() = imageName == u"Image15"   ? &MainWindow::Button43Click
                                     : imageName == u"Image16" ? &MainWindow::Button53Click
                                     : imageName == u"Image17" ? &MainWindow::Button57Click
                                     : imageName == u"Image18" ? &MainWindow::Button46Click
                                                               : &MainWindow::Button56Click;
        connect(image, &QToolButton::clicked, this, slot);
    }
    icons->addStretch();

    Button12 = makeButton(QStringLiteral("Button12"), texts::updateProducts, tab,
                          QStringLiteral("update"));
    Button40 =
        makeButton(QStringLiteral("Button40"), texts::storeStatus, tab, QStringLiteral("status"));
    connect(Button12, &QPushButton::clicked, this, &MainWindow::Button41Click);
    connect(Button40, &QPushButton::clicked, this, &MainWindow::Button40Click);
    column->addWidget(Button12);
    column->addWidget(Button40);
    column->addStretch();
    return tab;
}

void MainWindow::run(const std::function<void()>& body)
{
    const TransferWorker::Claim claim(m_transfers, this);
    guarded(*m_platform.dialogs, body);
}

void MainWindow::FormCreate()
{
    run([this] {
        CurrentDir = m_state.currentDir();
        splsh = m_state.splsh();
        setUpDayBar(m_platform.clock->now());
        loadProfile();
        TabControl1->setCurrentWidget(TabItem4);
        m_listModel->clear();
        if (QFileInfo::exists(CurrentDir + kDirectoryFile)) {
            m_grop = 2;
            readDirectory();
            buildList([this](QList<ListEntry>& entries) { m_directory.listCategories(entries); });
        }
    });
}

void MainWindow::showEvent(QShowEvent* event)
{
    toggleWhiteFill(this, m_backgroundFilled);
    QWidget::showEvent(event);
}

Profile MainWindow::profile() const
{
    return {TMSFMXEdit12->text(), TMSFMXEdit13->text(), TMSFMXEdit15->text(), TMSFMXEdit16->text()};
}

void MainWindow::loadProfile()
{
    Profile loaded = withPlaceholders(nuvo::loadProfile(Memo2, CurrentDir));
    TMSFMXEdit12->setText(loaded.name);
    TMSFMXEdit13->setText(loaded.mobile);
    TMSFMXEdit15->setText(loaded.city);
    TMSFMXEdit16->setText(loaded.address);
    CompanyLogin login = m_state.companyLogin;
    loadCompanyLogin(Memo2, CurrentDir, login);
    m_state.setCompanyLogin(login);
}

void MainWindow::saveProfile(ProfileLines which)
{
    nuvo::saveProfile(Memo2, CurrentDir, profile(), which);
}

void MainWindow::emptyPlaceholder(EnterLineEdit* edit, const QString& placeholder)
{
    if (edit->text() == placeholder)
        edit->clear();
}

void MainWindow::TMSFMXEdit12Enter()
{
    emptyPlaceholder(TMSFMXEdit12, texts::placeholderName);
}
void MainWindow::TMSFMXEdit13Enter()
{
    emptyPlaceholder(TMSFMXEdit13, texts::placeholderMobile);
}
void MainWindow::TMSFMXEdit15Enter()
{
    emptyPlaceholder(TMSFMXEdit15, texts::placeholderCity);
}
void MainWindow::TMSFMXEdit16Enter()
{
    emptyPlaceholder(TMSFMXEdit16, texts::placeholderAddress);
}

void MainWindow::setUpDayBar(const QDateTime& day)
{
    m_ddate = day;
    const QString text = dayText(m_ddate);
    Label8->setText(text);
    Memo1->clear();
    CurrentDir1 = CurrentDir + text;
    // Notes saved before the day names were Arabic carry the machine's day name.
    const QString machineNamed = CurrentDir + dayText(m_ddate, QLocale::system());
    if (!QFileInfo::exists(CurrentDir1) && QFileInfo::exists(machineNamed))
        CurrentDir1 = machineNamed;
    if (QFileInfo::exists(CurrentDir1)) {
        const DecodedText decoded = decodeText(readFileBytes(CurrentDir1));
        Memo1->setPlainText(joinLines(splitLines(decoded.text)));
        m_memo1Encoding = decoded.encoding;
    }
}

void MainWindow::changeDay(int step)
{
    run([&] {
        Image2->hide();
        setUpDayBar(m_ddate.addDays(step));
    });
}

void MainWindow::CornerButton5MouseUp()
{
    changeDay(-1);
}
void MainWindow::CornerButton6MouseUp()
{
    changeDay(+1);
}

void MainWindow::Label8Click()
{
    run([this] {
        CurrentDir1 = CurrentDir + Label8->text();
        writeLines(CurrentDir1, splitLines(Memo1->toPlainText()), m_memo1Encoding);
    });
}

void MainWindow::SpeedButton2Click()
{
    Panel11->setVisible(Panel11->isHidden());
}

void MainWindow::Image2Click()
{
    Image2->hide();
    swLocationSensorActive->setChecked(true);
    Memo1->setFocus();
}

void MainWindow::TabItem6Click()
{
    TabControl1->setCurrentWidget(TabItem4);
}

void MainWindow::showStoreCard()
{
    m_showingStoreCard = true;
    TabControl1->setCurrentWidget(TabItem6);
    m_showingStoreCard = false;
}

void MainWindow::Button13Click()
{
    if (m_navigation.showServices)
        m_navigation.showServices();
}

void MainWindow::Button42Click()
{
    if (m_navigation.showCamera)
        m_navigation.showCamera();
}

void MainWindow::openShopping(bool slides)
{
    run([this, slides] {
        saveProfile(ProfileLines::NameAndMobile);
        if (m_navigation.showShopping)
            m_navigation.showShopping(slides);
    });
}

void MainWindow::Button15Click()
{
    openShopping(true);
}
void MainWindow::Button16Click()
{
    openShopping(false);
}

void MainWindow::bindSharedState()
{
    connect(&m_state, &AppState::mobileFieldRequested, this, [this] {
        TabControl1->setCurrentWidget(TabItem4);
        show();
        raise();
        activateWindow();
        TMSFMXEdit13->setFocus(Qt::OtherFocusReason);
    });
    // The name and mobile edits and the note area are shared with the other windows.
    connect(TMSFMXEdit12, &QLineEdit::textChanged, &m_state, &AppState::setCustomerName);
    connect(TMSFMXEdit13, &QLineEdit::textChanged, &m_state, &AppState::setCustomerMobile);
    connect(&m_state, &AppState::customerChanged, this, [this] {
        if (TMSFMXEdit12->text() != m_state.customerName())
            TMSFMXEdit12->setText(m_state.customerName());
        if (TMSFMXEdit13->text() != m_state.customerMobile())
            TMSFMXEdit13->setText(m_state.customerMobile());
    });
    connect(Memo1, &QTextEdit::textChanged, this,
            [this] { m_state.setNoteText(Memo1->toPlainText()); });
    connect(&m_state, &AppState::noteChanged, this, [this] {
        if (Memo1->toPlainText() != m_state.noteText())
            Memo1->setPlainText(m_state.noteText());
    });
}

bool MainWindow::readDirectory()
{
    m_directory = DirectoryIndex();
    const std::optional<DecodedText> directory = m_exchange.directoryText();
    if (directory) {
        m_directory = DirectoryIndex(directory->text);
        // The work buffer is left as loading the file leaves it, less the lines
        // no one reads again: the index has what the lists need.
        Memo2.clear();
        Memo2.setEncoding(directory->encoding);
    }
    m_directoryEncoding = Memo2.encoding();
    return directory && !directory->text.isEmpty();
}

void MainWindow::buildList(const std::function<void(QList<ListEntry>&)>& build)
{
    QList<ListEntry> entries;
    // The work buffer is left as reading the directory leaves it.
    Memo2.setEncoding(m_directoryEncoding);
    try {
        build(entries);
    } catch (...) {
        m_listModel->setEntries(std::move(entries));
        throw;
    }
    m_listModel->setEntries(std::move(entries));
}

void MainWindow::selectFirstOfLongList()
{
    if (m_listFilter->rowCount() > 10)
        ListView1->setCurrentIndex(m_listFilter->index(0, 0));
}

void MainWindow::Button29Click()
{
    run([this] {
        Button29->setText(texts::pleaseWait);
        saveProfile(ProfileLines::All);
        m_exchange.doimportacnts();
        m_listModel->clear();
        if (QFileInfo::exists(CurrentDir + kDirectoryFile)) {
            m_grop = 2;
            const bool hasLines = readDirectory();
            buildList([&](QList<ListEntry>& entries) {
                // The caption follows the lines read; after the last it says the data came.
                if (hasLines)
                    Button29->setText(texts::dataFetched);
                m_directory.listCategories(entries);
            });
        }
        selectFirstOfLongList();
    });
}

void MainWindow::SpeedButton1MouseUp()
{
    run([this] {
        saveProfile(ProfileLines::All);
        m_listModel->clear();
        m_grop = 2;
        buildList([this](QList<ListEntry>& entries) { m_directory.listCategories(entries); });
        selectFirstOfLongList();
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The second click of a double-click lands on whatever the first one listed: a
    // double-click on a category lists its stores and picks none of them.
    if (watched == ListView1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            m_secondClick = false;
        else if (event->type() == QEvent::MouseButtonDblClick) {
            m_secondClick = true;
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::ListView1ItemClick(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    run([this, number = index.data(EntryListModel::NumberRole).toString()] {
        Button12->setText(texts::updateProducts);
        Button40->setText(texts::storeStatusReset);
        str11 = number;
        if (m_grop == 2) {
            m_grop = 1;
            m_listModel->clear();
            buildList([this](QList<ListEntry>& entries) {
                m_directory.listStores(str11, CurrentDir, entries);
            });
            return;
        }
        if (const std::optional<QStringList> lines = m_exchange.directoryLines(Memo2)) {
            StoreCardTexts card;
            // A record without some key keeps the previous store's value for it.
            CurrentStore store = m_state.store;
            readStoreCard(*lines, str11, TMSFMXEdit12->text(), store, card);
            m_state.setStore(store);
            auto apply = [](QLabel* label, const std::optional<QString>& text) {
                if (text)
                    label->setText(*text);
            };
            apply(Label27, card.label27);
            apply(Label28, card.label28);
            apply(Label29, card.label29);
            apply(Label10, card.label10);
            apply(Label11, card.label11);
            if (card.messageEdit)
                TMSFMXEdit2->setText(*card.messageEdit);
            showStorePicture();
        }
        showStoreCard();
    });
}

void MainWindow::showStorePicture()
{
    const QString& name = m_state.store.kmlFile;
    const QString path = CurrentDir + name;
    if (name.isEmpty() || !QFileInfo::exists(path))
        return;
    const QPixmap pixmap(path);
    if (!pixmap.isNull())
        Image5->setIcon(QIcon(pixmap));
}

void MainWindow::Image5Click()
{
    run([this] {
        m_exchange.dodownload();
        showStorePicture();
    });
}

void MainWindow::Button40Click()
{
    run([this] {
        if (const std::optional<bool> upToDate = m_exchange.statusCheck())
            Button40->setText(*upToDate ? texts::noUpdate : texts::pleaseUpdate);
    });
}

void MainWindow::Button41Click()
{
    run([this] {
        if (const std::optional<qsizetype> lines = m_exchange.catalogueUpdate(Memo2))
            Button12->setText(loadedCaption(*lines));
    });
}

} // namespace nuvo
