/*
 * Shows the current store's card: its picture, headline, description and shopping-at text, a count
 * of orders waiting to be sent, the contact shortcuts, and buttons that open other windows or
 * refresh the store's data. Other windows are reached only through the Navigation callbacks, each
 * checked before use, so an unset one leaves its button doing nothing. Network and file steps go
 * through run, which passes them to runInWindow with the transfer worker and the dialogs. showCard
 * changes only the texts a card carries, then reloads the picture from the current store folder.
 */
#include "StoreCardPanel.h"

#include "AppState.h"
#include "Catalogue.h"
#include "ContactShortcuts.h"
#include "Navigation.h"
#include "OrderOutbox.h"
#include "PanelRun.h"
#include "Platform.h"
#include "ProfileFile.h"
#include "StoreExchange.h"
#include "Texts.h"
#include "Widgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvo {

StoreCardPanel::StoreCardPanel(Platform& platform, AppState& state, StoreExchange& exchange,
                               ProfileFile& profileFile, OrderOutbox& outbox,
                               const Navigation& navigation,
                               std::function<void(ProfileLines)> saveProfile, QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_exchange(exchange)
    , m_profileFile(profileFile)
    , m_navigation(navigation)
    , m_saveProfile(std::move(saveProfile))
    , m_transfers(exchange.transfers())
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 4);
    column->setSpacing(3);

    m_storePicture = new PictureButton(QStringLiteral("Image5"), texts::storePicture,
                                       picture(QStringLiteral("store")), QSize(150, 84), this);
    connect(m_storePicture, &QToolButton::clicked, this, &StoreCardPanel::fetchStorePicture);
    column->addWidget(m_storePicture, 0, Qt::AlignHCenter);
    m_headline = makeLabel(QStringLiteral("Label27"), texts::storeHeadline, this, 14);
    wrapToWidth(m_headline);
    m_headline->setAlignment(Qt::AlignCenter);
    column->addWidget(m_headline);
    m_description = makeLabel(QStringLiteral("Label28"), texts::doubleDash, this);
    m_shoppingAt = makeLabel(QStringLiteral("Label29"), texts::doubleDash, this);
    for (QLabel* label : {m_description, m_shoppingAt}) {
        label->setAlignment(Qt::AlignCenter);
        wrapToWidth(label);
        column->addWidget(label);
    }

    auto* windows = new QHBoxLayout;
    windows->setSpacing(4);
    column->addLayout(windows);
    auto* reportsButton = makeFlatButton(QStringLiteral("Button13"), texts::reports, this);
    auto* cameraButton = makeFlatButton(QStringLiteral("Button42"), texts::camera, this);
    auto* picturesButton = makeFlatButton(QStringLiteral("Button15"), texts::pictures, this);
    windows->addWidget(reportsButton);
    windows->addWidget(cameraButton);
    windows->addWidget(picturesButton);
    connect(reportsButton, &QPushButton::clicked, this, &StoreCardPanel::openReports);
    connect(cameraButton, &QPushButton::clicked, this, &StoreCardPanel::openCamera);
    connect(picturesButton, &QPushButton::clicked, this, &StoreCardPanel::openShoppingWithSlides);

    auto* startShoppingButton = makeFlatButton(QStringLiteral("Button17"), texts::startShopping,
                                               this, QStringLiteral("cart"));
    QFont big = startShoppingButton->font();
    big.setPointSize(20);
    startShoppingButton->setFont(big);
    startShoppingButton->setIconSize(QSize(36, 36));
    connect(startShoppingButton, &QPushButton::clicked, this, &StoreCardPanel::startShopping);
    column->addWidget(startShoppingButton);
    m_waitingLabel = makeLabel(QStringLiteral("LabelWaitingOrders"), QString(), this);
    m_waitingLabel->setAlignment(Qt::AlignCenter);
    m_waitingLabel->setStyleSheet(QStringLiteral("color: #c62828;"));
    m_waitingLabel->hide();
    column->addWidget(m_waitingLabel);
    // The lambda keeps a reference to outbox, so the outbox must outlive this panel; with this as
    // context, the connection ends with the panel.
    auto showWaiting = [this, &outbox] {
        const int waiting = outbox.waitingCount();
        m_waitingLabel->setText(texts::waitingCount.arg(waiting));
        // The label shows only while at least one order is waiting.
        m_waitingLabel->setVisible(waiting > 0);
    };
    connect(&outbox, &OrderOutbox::changed, this, showWaiting);
    // Called once now, so the label is right before the first change.
    showWaiting();

    m_contacts = new ContactShortcuts(platform, state, m_transfers, this);
    column->addWidget(m_contacts);

    m_updateProductsButton = makeButton(QStringLiteral("Button12"), texts::updateProducts, this,
                                        QStringLiteral("update"));
    m_statusButton =
        makeButton(QStringLiteral("Button40"), texts::storeStatus, this, QStringLiteral("status"));
    connect(m_updateProductsButton, &QPushButton::clicked, this, &StoreCardPanel::updateProducts);
    connect(m_statusButton, &QPushButton::clicked, this, &StoreCardPanel::checkStatus);
    column->addWidget(m_updateProductsButton);
    column->addWidget(m_statusButton);
    column->addStretch();
}

void StoreCardPanel::run(const std::function<void()>& body)
{
    runInWindow(this, m_transfers, *m_platform.dialogs, body);
}

void StoreCardPanel::resetCaptions()
{
    // Both captions go back to their starting texts; the status button gets its reset text.
    m_updateProductsButton->setText(texts::updateProducts);
    m_statusButton->setText(texts::storeStatusReset);
}

void StoreCardPanel::showCard(const StoreCardTexts& card)
{
    // An empty optional keeps the label's current text, so a card carrying only a headline changes
    // only the headline.
    auto apply = [](QLabel* label, const std::optional<QString>& text) {
        if (text)
            label->setText(*text);
    };
    apply(m_headline, card.headline);
    apply(m_description, card.description);
    apply(m_shoppingAt, card.shoppingAt);
    m_contacts->showCard(card);
    showStorePicture();
}

void StoreCardPanel::showStorePicture()
{
    const QString& name = m_state.store().pictureFile;
    const QString path = m_state.currentDir() + name;
    // With no picture name or no such file, the current icon stays.
    if (name.isEmpty() || !QFileInfo::exists(path))
        return;
    const QPixmap pixmap(path);
    // A file that does not load as a picture also keeps the current icon.
    if (!pixmap.isNull())
        m_storePicture->setIcon(QIcon(pixmap));
}

void StoreCardPanel::fetchStorePicture()
{
    run([this] {
        showMessagesOf(*m_platform.dialogs, m_exchange.fetchStorePicture().messages);
        showStorePicture();
    });
}

void StoreCardPanel::openReports()
{
    if (m_navigation.showServices)
        m_navigation.showServices();
}

void StoreCardPanel::openCamera()
{
    if (m_navigation.showCamera)
        m_navigation.showCamera();
}

void StoreCardPanel::openShopping(bool slides)
{
    run([this, slides] {
        // The name and mobile profile lines are saved first, inside run, so a failed save stops
        // the shopping window from opening.
        m_saveProfile(ProfileLines::NameAndMobile);
        if (m_navigation.showShopping)
            m_navigation.showShopping(slides);
    });
}

void StoreCardPanel::openShoppingWithSlides()
{
    openShopping(true);
}

void StoreCardPanel::startShopping()
{
    openShopping(false);
}

void StoreCardPanel::checkStatus()
{
    run([this] {
        const auto outcome = m_exchange.checkStatus();
        showMessagesOf(*m_platform.dialogs, outcome.messages);
        // An empty result leaves the caption as it is; true shows the no-update text and false the
        // please-update text.
        if (outcome.result)
            m_statusButton->setText(*outcome.result ? texts::noUpdate : texts::pleaseUpdate);
    });
}

void StoreCardPanel::updateProducts()
{
    run([this] {
        const auto outcome = m_exchange.updateCatalogue();
        showMessagesOf(*m_platform.dialogs, outcome.messages);
        if (outcome.result) {
            // The profile file follows the new catalogue's encoding, and the caption shows the
            // loaded line count.
            m_profileFile.follow(outcome.result->encoding);
            m_updateProductsButton->setText(loadedCaption(outcome.result->lineCount));
        }
    });
}

} // namespace nuvo
