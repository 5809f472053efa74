/*
 * Builds a message edit, a row of four contact buttons and a row of five picture buttons, each
 * wired to one slot that acts on the store held in AppState. Every slot except openWhatsApp passes
 * its work through run, which hands it to runInWindow along with the transfer worker and the
 * dialogs. Calls and text messages go through the PhoneContact member, which is built from the
 * same platform and state.
 */
#include "ContactShortcuts.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "NoteFiles.h"
#include "PanelRun.h"
#include "Platform.h"
#include "Services.h"
#include "TextFile.h"
#include "Texts.h"
#include "UrlOpener.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nuvo {

ContactShortcuts::ContactShortcuts(Platform& platform, AppState& state, TransferWorker& transfers,
                                   QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_transfers(transfers)
    , m_phone(platform, state)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);

    m_messageEdit = new QLineEdit(this);
    m_messageEdit->setObjectName(QStringLiteral("TMSFMXEdit2"));
    m_messageEdit->setAccessibleName(texts::messageToStore);
    column->addWidget(m_messageEdit);
    // Pressing Enter in the edit sends the same text message as Button45.
    connect(m_messageEdit, &QLineEdit::returnPressed, this, &ContactShortcuts::textStore);

    auto* contact = new QHBoxLayout;
    contact->setSpacing(4);
    column->addLayout(contact);
    // Each row of the table gives a button's object name, caption and slot, so one loop builds and
    // connects them all.
    const struct {
        const char* name;
        QString caption;
        void (ContactShortcuts::*slot)();
    } contactButtons[] = {
        {"Button44", texts::call, &ContactShortcuts::callStore},
        {"Button47", texts::whats, &ContactShortcuts::openWhatsApp},
        {"Button45", texts::message, &ContactShortcuts::textStore},
        {"Button8", texts::page, &ContactShortcuts::openProductsPage},
    };
    for (const auto& b : contactButtons) {
        auto* button = makeButton(QString::fromLatin1(b.name), b.caption, this);
        connect(button, &QPushButton::clicked, this, b.slot);
        contact->addWidget(button);
    }

    auto* icons = new QHBoxLayout;
    icons->setSpacing(4);
    column->addLayout(icons);
    // Stretches on both sides keep the picture buttons centred in their row.
    icons->addStretch();
    const struct {
        const char* name;
        QString caption;
        const char* icon;
        void (ContactShortcuts::*slot)();
    } pages[] = {
        {"Image15", texts::socialPage, "social", &ContactShortcuts::openSocialPage},
        {"Image16", texts::storeOnMap, "map", &ContactShortcuts::openStoreOnMap},
        {"Image17", texts::video, "video", &ContactShortcuts::openVideoChannel},
        {"Image18", texts::professionalPage, "network", &ContactShortcuts::openProfessionalPage},
        {"Image19", texts::share, "share", &ContactShortcuts::openPriceList},
    };
    for (const auto& p : pages) {
        auto* image = new PictureButton(QString::fromLatin1(p.name), p.caption,
                                        picture(QString::fromLatin1(p.icon)), QSize(28, 28), this);
        icons->addWidget(image);
        connect(image, &QToolButton::clicked, this, p.slot);
    }
    icons->addStretch();
}

void ContactShortcuts::run(const std::function<void()>& body)
{
    runInWindow(this, m_transfers, *m_platform.dialogs, body);
}

void ContactShortcuts::showCard(const StoreCardTexts& card)
{
    // Only a card that carries a prompt changes the edit; otherwise the typed text stays.
    if (card.messagePrompt)
        m_messageEdit->setText(*card.messagePrompt);
}

void ContactShortcuts::callStore()
{
    run([this] {
        // Messages raised during the call are shown as they come; those in the outcome are shown
        // once the call returns.
        const auto outcome =
            m_phone.callStore(m_state.store().mobile, [this](const QString& message) {
                showMessageOf(*m_platform.dialogs, message);
            });
        showMessagesOf(*m_platform.dialogs, outcome.messages);
    });
}

void ContactShortcuts::openWhatsApp()
{
    const QString signature = messageSignature(m_state.customerName());
    // The note text is split into lines, signed with the customer's signature and joined back with
    // newlines into the shared state before WhatsApp's address opens. This path does not go
    // through run.
    m_state.setNoteText(signedNote(splitLines(m_state.noteText()), signature).join(u'\n'));
    m_platform.urlOpener->open(whatsAppWebAddress());
}

void ContactShortcuts::textStore()
{
    run([this] {
        showMessagesOf(*m_platform.dialogs,
                       m_phone.sendSms(m_state.store().mobile, m_messageEdit->text()).messages);
    });
}

void ContactShortcuts::openPage(const QString& address)
{
    run([&] { openWebAddress(*m_platform.urlOpener, address); });
}

void ContactShortcuts::openProductsPage()
{
    run([this] {
        openWebAddress(*m_platform.urlOpener,
                       storeWebAddress(m_state.store(), QStringLiteral("products.html")));
    });
}

void ContactShortcuts::openSocialPage()
{
    openPage(QStringLiteral("https://") + m_state.store().socialPage);
}

void ContactShortcuts::openVideoChannel()
{
    openPage(QStringLiteral("https://") + m_state.store().videoChannel);
}

void ContactShortcuts::openProfessionalPage()
{
    openPage(QStringLiteral("https://") + m_state.store().webSite);
}

void ContactShortcuts::openStoreOnMap()
{
    run([this] {
        // The store's place line is split into a position and joined to the map service's address.
        openWebAddress(*m_platform.urlOpener,
                       mapLink(mapServiceAddress(), splitPositionLine(m_state.store().place)));
    });
}

void ContactShortcuts::openPriceList()
{
    run([this] {
        // Both price-list files in the current folder are removed before the list's address is
        // opened.
        QFile::remove(m_state.currentDir() + QStringLiteral("prlist.html"));
        QFile::remove(m_state.currentDir() + QStringLiteral("prlist.js"));
        openWebAddress(*m_platform.urlOpener, m_state.store().priceList);
    });
}

} // namespace nuvo
