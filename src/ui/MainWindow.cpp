/*
 * Builds the window's four tabs: the companies tab at once, and the notes, sensor and store card
 * pages as DeferredPages whose panels build() makes the first time they are needed. The panel
 * pointers for deferred pages stay null until then, so code that reaches them either builds the
 * page first or checks the pointer. State that a deferred panel needs from earlier events, the
 * shown card texts and whether an entry was picked, is kept in the window and handed over when the
 * panel is built. The constructor ends by reading today's notes, the profile and the directory on
 * disk.
 */
#include "MainWindow.h"

#include "AppState.h"
#include "Clock.h"
#include "DayNotesPanel.h"
#include "Devices.h"
#include "LedgerPanel.h"
#include "LocationPanel.h"
#include "MessagesPanel.h"
#include "OrderOutbox.h"
#include "PanelRun.h"
#include "Platform.h"
#include "ProfilePanel.h"
#include "SensorPanel.h"
#include "StoreCardPanel.h"
#include "StoreServer.h"
#include "TabPage.h"
#include "Texts.h"
#include "TransferPanel.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>

namespace nuvo {

MainWindow::MainWindow(Platform& platform, AppState& state, StoreServer& server,
                       OrderOutbox& outbox, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(platform, state, server)
    , m_notes(state, server)
    , m_profileFile(state.currentDir())
{
    setUpWindow(this, QStringLiteral("LocationForm"), texts::mainCaption);

    m_tabs = new BottomTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    m_companiesTab = buildCompaniesTab();
    // Only the companies tab is on screen at start; the others are made when first needed.
    m_notesPage = new DeferredPage(
        QStringLiteral("TabItem3"), [this](QWidget* page) { buildNotesTab(page); }, m_tabs);
    m_sensorPage = new DeferredPage(
        QStringLiteral("TabItem1"),
        [this](QWidget* page) {
            m_sensor = new SensorPanel(m_platform, m_state, page);
            fillPage(page, m_sensor);
        },
        m_tabs);
    m_storeCardPage = new DeferredPage(
        QStringLiteral("TabItem6"),
        [this, &outbox](QWidget* page) { buildStoreCardTab(page, outbox); }, m_tabs);
    m_tabs->addTab(m_companiesTab, picture(QStringLiteral("agreement")), texts::tabCompanies);
    m_tabs->addTab(m_notesPage, picture(QStringLiteral("pencil")), texts::tabAbout);
    m_tabs->addTab(m_sensorPage, picture(QStringLiteral("map")), texts::tabGoogle);
    m_tabs->addTab(m_storeCardPage, picture(QStringLiteral("basket")), texts::tabShopping);

    // Positions reach the shared state whether or not the position tab was opened.
    if (platform.location)
        platform.location->onPositionChanged(
            [&state](const Position& position) { state.setPosition(position); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);

    // The store card tab is reached only by picking a store; any other way there,
    // a click, the keyboard or a screen reader, leads back to the companies tab.
    connect(m_tabs->tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
        if (index == m_tabs->indexOf(m_storeCardPage))
            m_tabs->setCurrentWidget(m_companiesTab);
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // showStoreCard raises m_showingStoreCard around its own switch, which is the one change
        // this check lets through.
        if (index == m_tabs->indexOf(m_storeCardPage) && !m_showingStoreCard)
            m_tabs->setCurrentWidget(m_companiesTab);
    });

    // The panel belongs to the window and covers it while a transfer runs.
    new TransferPanel(m_exchange.transfers(), this);
    connect(&outbox, &OrderOutbox::backgroundMessage, this,
            [this](const QString& message) { showMessageOf(*m_platform.dialogs, message); });

    // wirePanels needs the profile panel and the store list that buildCompaniesTab made above.
    wirePanels();
    placeCentred(this, QSize(370, 580));
    start();
}

QWidget* MainWindow::buildCompaniesTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem4"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    auto* profileButton = makeFlatButton(QStringLiteral("SpeedButton2"), texts::nuvoMart, tab,
                                         QStringLiteral("nuvo"));
    column->addWidget(profileButton);
    m_profilePanel = new ProfilePanel(m_state, m_profileFile, tab);
    column->addWidget(m_profilePanel);
    connect(profileButton, &QPushButton::clicked, m_profilePanel, &ProfilePanel::toggle);

    // The store list gets a callback that saves all profile lines through the profile panel.
    m_storeList = new StoreListPanel(
        m_platform, m_state, m_exchange, m_profileFile,
        [this] { m_profilePanel->save(ProfileLines::All); }, tab);
    column->addWidget(m_storeList, 1);
    return tab;
}

void MainWindow::buildNotesTab(QWidget* tab)
{
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);

    TransferWorker& transfers = m_exchange.transfers();
    m_dayNotes = new DayNotesPanel(m_platform, m_state, m_notesDay, transfers, tab);
    column->addWidget(m_dayNotes, 1);
    // The lambda reads m_location, which is created just after it; the lambda is only called
    // later, once both panels exist.
    m_messages = new MessagesPanel(
        m_platform, m_state, m_notes, transfers, m_navigation,
        [this] { return m_location->periodicSending(); }, tab);
    m_location = new LocationPanel(
        m_platform, m_state, m_notes, transfers, [this] { return m_profilePanel->profile(); }, tab);
    // A card read before this tab was built reaches the new location panel from m_cardShown.
    m_location->showCard(m_cardShown);
    column->addWidget(m_messages);
    auto* tools = new QHBoxLayout;
    tools->setSpacing(4);
    tools->addWidget(m_messages->toolsRow());
    tools->addWidget(m_location->mapRow());
    column->addLayout(tools);
    column->addWidget(m_location);
    column->addWidget(new LedgerPanel(m_platform, m_state, m_exchange, tab));

    connect(m_messages, &MessagesPanel::coverDismissed, m_dayNotes, &DayNotesPanel::hideCover);
    connect(m_location, &LocationPanel::coverDismissed, m_dayNotes, &DayNotesPanel::hideCover);
    connect(m_location, &LocationPanel::sensorWanted, this, &MainWindow::turnSensorOn);
    connect(m_dayNotes, &DayNotesPanel::sensorWanted, this, &MainWindow::turnSensorOn);
}

void MainWindow::buildStoreCardTab(QWidget* tab, OrderOutbox& outbox)
{
    m_storeCard = new StoreCardPanel(
        m_platform, m_state, m_exchange, m_profileFile, outbox, m_navigation,
        [this](ProfileLines which) { m_profilePanel->save(which); }, tab);
    fillPage(tab, m_storeCard);
    // A pick made before the card tab existed still resets its captions once the tab is built.
    if (m_entryPicked)
        m_storeCard->resetCaptions();
}

void MainWindow::wirePanels()
{
    // A request for the mobile field brings the window forward on the companies tab and moves the
    // focus to that field.
    connect(&m_state, &AppState::mobileFieldRequested, this, [this] {
        m_tabs->setCurrentWidget(m_companiesTab);
        show();
        raise();
        activateWindow();
        m_profilePanel->focusMobile();
    });
    connect(m_profilePanel, &ProfilePanel::updateDirectoryRequested, m_storeList,
            &StoreListPanel::updateDirectory);

    connect(m_storeList, &StoreListPanel::entryPicked, this, [this] {
        m_entryPicked = true;
        if (m_storeCard)
            m_storeCard->resetCaptions();
    });
    connect(m_storeList, &StoreListPanel::storeRead, this, [this](const StoreCardTexts& card) {
        // A store read is about to be shown on its card.
        m_storeCardPage->build();
        m_storeCard->showCard(card);
        // m_cardShown keeps the card's set texts for the location panel, whether that panel exists
        // now or is built later.
        m_cardShown.takeSetTexts(card);
        if (m_location)
            m_location->showCard(m_cardShown);
    });
    connect(m_storeList, &StoreListPanel::storeCardWanted, this, &MainWindow::showStoreCard);
}

void MainWindow::turnSensorOn()
{
    // The sensor page is built on first use, which creates m_sensor before it is turned on.
    m_sensorPage->build();
    m_sensor->turnOn();
}

void MainWindow::start()
{
    // Each read stands alone: notes of today that cannot be read must not leave the
    // profile unloaded, or the next save would put the placeholders over it.
    m_tabs->setCurrentWidget(m_companiesTab);
    runInWindow(this, m_exchange.transfers(), *m_platform.dialogs, [this] {
        // The day's notes are turned to today's date in the current directory, and the result
        // becomes the note text.
        m_state.setNoteText(m_notesDay.turnTo(m_state.currentDir(), m_platform.clock->now()));
    });
    runInWindow(this, m_exchange.transfers(), *m_platform.dialogs,
                [this] { m_profilePanel->load(); });
    runInWindow(this, m_exchange.transfers(), *m_platform.dialogs,
                [this] { m_storeList->listDirectoryOnDisk(); });
}

void MainWindow::showEvent(QShowEvent* event)
{
    toggleWhiteFill(this, m_backgroundFilled);
    QWidget::showEvent(event);
}

Profile MainWindow::profile() const
{
    // The profile panel is made in the constructor, so this works before any deferred page is
    // built.
    return m_profilePanel->profile();
}

const QDateTime& MainWindow::day() const
{
    return m_notesDay.day();
}

StoreListPanel::Level MainWindow::listLevel() const
{
    return m_storeList->level();
}

void MainWindow::showStoreCard()
{
    // The flag lets currentChanged accept this switch. It is lowered right after, so later changes
    // to the card tab are sent back to the companies tab.
    m_showingStoreCard = true;
    m_tabs->setCurrentWidget(m_storeCardPage);
    m_showingStoreCard = false;
}

} // namespace nuvo
