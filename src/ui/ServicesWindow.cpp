/*
 * Builds the services window from four bottom tabs: the reports panel, the contact page, the local
 * log, and an empty back tab whose selection closes the window. m_lastPage remembers the last real
 * page, and closeWindow returns to it before hiding. The contact page keeps its number field and
 * AppState's telephone number in step both ways. Each showing refills the reports menu and the
 * web-tools menu. Calls go through m_phone, WhatsApp messages go through the dialogs' input box
 * and the URL opener, and failures inside guarded go to the dialogs.
 */
#include "ServicesWindow.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "Dialogs.h"
#include "Guard.h"
#include "ListSearch.h"
#include "LocalLogPanel.h"
#include "Platform.h"
#include "ReportsPanel.h"
#include "Services.h"
#include "ServicesPage.h"
#include "StoreExchange.h"
#include "Texts.h"
#include "TransferPanel.h"
#include "UrlOpener.h"
#include "Widgets.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace nuvo {

ServicesWindow::ServicesWindow(Platform& platform, AppState& state, StoreExchange& exchange,
                               QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_phone(platform, state)
{
    setUpWindow(this, QStringLiteral("PhoneDialerForm"), texts::servicesCaption);

    m_tabs = new BottomTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("TabControl1"));
    // Made without a parent; addTab reparents it into the tab widget.
    m_reportsPage = new ReportsPanel(platform, state, exchange);
    m_tabs->addTab(m_reportsPage, picture(QStringLiteral("report")), texts::tabReports);
    m_tabs->addTab(buildContactTab(), picture(QStringLiteral("nuvo")), texts::tabNuvo);
    m_tabs->addTab(new LocalLogPanel(platform, state), picture(QStringLiteral("log")),
                   texts::tabLogFile);
    m_backTab = new QWidget;
    m_backTab->setObjectName(QStringLiteral("TabItem3"));
    m_tabs->addTab(m_backTab, picture(QStringLiteral("back")), texts::tabBack);
    // "رجوع" closes the window and hands the tab bar back to the tab shown before it,
    // so the next showing opens on a page rather than on the empty back tab.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // The back tab's index is looked up on each change rather than stored, so adding or moving
        // tabs keeps this test right.
        if (index == m_tabs->indexOf(m_backTab))
            closeWindow();
        else
            m_lastPage = index;
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tabs);
    // Parented to the window but not put in its layout, so the tab widget keeps the whole height.
    new TransferPanel(exchange.transfers(), this);
    // The window is 378 wide, the width the 352-pixel banner is fitted within.
    placeCentred(this, QSize(378, 634));
}

QWidget* ServicesWindow::buildContactTab()
{
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("TabItem2"));
    auto* column = new QVBoxLayout(tab);
    column->setContentsMargins(4, 4, 4, 4);
    column->addWidget(makeBanner(QStringLiteral("Image1"), m_platform, tab));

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
    // The field starts on the support number, replacing whatever AppState held before the tab was
    // built.
    m_state.setTelephoneNumber(supportNumber());
    m_numberToCall->setText(m_state.telephoneNumber());
    // Typing writes each change into AppState.
    connect(m_numberToCall, &QLineEdit::textChanged, &m_state, &AppState::setTelephoneNumber);
    connect(&m_state, &AppState::telephoneNumberChanged, this, [this] {
        // The comparison skips setText when the field already shows the number. Otherwise the
        // field's own change, echoed back from AppState, would reset its text and cursor.
        if (m_numberToCall->text() != m_state.telephoneNumber())
            m_numberToCall->setText(m_state.telephoneNumber());
    });

    auto* appPackageButton = makeButton(QStringLiteral("Button33"), texts::updateMobileApp, tab);
    auto* messageButton = makeButton(QStringLiteral("Button35"), texts::sendAMessage, tab);
    connect(appPackageButton, &QPushButton::clicked, this, &ServicesWindow::openMobileAppPackage);
    connect(messageButton, &QPushButton::clicked, this, &ServicesWindow::sendWhatsAppMessage);
    column->addWidget(appPackageButton);
    column->addWidget(messageButton);

    m_webTools = new QStandardItemModel(this);
    auto* webToolsList = makeMenuList(QStringLiteral("ListView2"), texts::webTools, tab);
    // The search box filters the same model the list shows.
    column->addWidget(makeListSearch(QStringLiteral("ListView2Search"), webToolsList, m_webTools));
    connect(webToolsList, &QListView::clicked, this, &ServicesWindow::openWebTool);
    column->addWidget(webToolsList, 1);
    return tab;
}

void ServicesWindow::showEvent(QShowEvent* event)
{
    // Each showing lists the menus anew, for the store current now.
    m_reportsPage->fillReportsMenu();
    // The hosts are read at each showing, so the links follow the current configuration.
    fillMenu(m_webTools, webToolsMenu(translateHost(), mapsHost(), exchangeRateHost()));
    QWidget::showEvent(event);
}

void ServicesWindow::openWebTool(const QModelIndex& index)
{
    openMenuEntry(m_platform, index);
}

void ServicesWindow::openMobileAppPackage()
{
    m_platform.urlOpener->open(makerSite() + QStringLiteral("/nuvomart.apk"));
}

void ServicesWindow::callNumber()
{
    // The callback shows messages while the call is being made; the messages collected in the
    // outcome are shown after it.
    const auto outcome = m_phone.callNumber(
        [this](const QString& message) { showMessageOf(*m_platform.dialogs, message); });
    showMessagesOf(*m_platform.dialogs, outcome.messages);
    // With no number to call, focus goes to the field so one can be typed.
    if (outcome.result == PhoneContact::CallStart::NoNumber)
        m_numberToCall->setFocus();
}

void ServicesWindow::sendWhatsAppMessage()
{
    // The answer comes back through the callback, which captures this, so the window must outlive
    // the input box.
    m_platform.dialogs->input(texts::messageTitle, texts::writeTheMessage, QString(),
                              [this](bool accepted, const QString& text) {
                                  // The page opens only on OK, with the typed text.
                                  if (!accepted)
                                      return;
                                  // Building the address and opening it both run inside guarded,
                                  // so either failure goes to the dialogs.
                                  guarded(*m_platform.dialogs, [&] {
                                      m_platform.urlOpener->open(
                                          whatsAppMessageAddress(whatsAppWebAddress(), text));
                                  });
                              });
}

void ServicesWindow::closeWindow()
{
    // The current page is restored before hiding. This fires currentChanged again with m_lastPage,
    // which only stores the same value.
    m_tabs->setCurrentIndex(m_lastPage);
    hide();
}

} // namespace nuvo
