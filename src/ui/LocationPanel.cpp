/*
 * Sends and fetches position notes for the customer and the store through NoteExchange, and opens
 * map links through the URL opener. Every button first emits coverDismissed and sensorWanted, then
 * checks that AppState holds a position before anything reads it. Work that touches files runs
 * inside runInWindow over the shared transfer worker. A QTimer drives a progress bar down from 100
 * in steps of 4; when it reaches 0, a store position note is sent and the countdown starts again.
 */
#include "LocationPanel.h"

#include "AppState.h"
#include "BuildConfig.h"
#include "Clock.h"
#include "Devices.h"
#include "FileError.h"
#include "NoteExchange.h"
#include "PanelRun.h"
#include "Platform.h"
#include "Texts.h"
#include "UrlOpener.h"
#include "WebAddress.h"
#include "Widgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nuvo {

LocationPanel::LocationPanel(Platform& platform, AppState& state, NoteExchange& notes,
                             TransferWorker& transfers, std::function<Profile()> profile,
                             QWidget* parent)
    : QWidget(parent)
    , m_platform(platform)
    , m_state(state)
    , m_notes(notes)
    , m_transfers(transfers)
    , m_profile(std::move(profile))
{
    // The map row is parented to the panel's parent rather than the panel, so the window can lay
    // it out in its tools row beside the messages panel's tools.
    m_mapRow = new QWidget(parent);
    auto* mapButtons = new QHBoxLayout(m_mapRow);
    mapButtons->setContentsMargins(0, 0, 0, 0);
    mapButtons->setSpacing(4);
    auto* sensorButton = makeButton(QStringLiteral("Button16"), texts::open, m_mapRow);
    auto* storeMapButton = makeButton(QStringLiteral("Button51"), texts::google, m_mapRow);
    connect(sensorButton, &QPushButton::clicked, this, &LocationPanel::turnSensorOn);
    connect(storeMapButton, &QPushButton::clicked, this,
            &LocationPanel::logPositionAndOpenStoreMap);
    mapButtons->addWidget(sensorButton);
    mapButtons->addWidget(storeMapButton);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    // Green for the customer's own position notes, blue for the store's.
    auto* location = new QHBoxLayout;
    location->setSpacing(4);
    column->addLayout(location);
    // Each entry names a button and gives its caption, its text colour and the slot its click
    // calls; the loop below builds all four the same way.
    const struct {
        const char* name;
        QString caption;
        const char* colour;
        void (LocationPanel::*slot)();
    } locationButtons[] = {
        {"Button18", texts::sendMyLocation, "#2e7d32", &LocationPanel::sendCustomerPosition},
        {"Button19", texts::google, "#2e7d32", &LocationPanel::showCustomerPosition},
        {"Button20", texts::sendMyLocation, "#1565c0", &LocationPanel::sendStorePosition},
        {"Button21", texts::google, "#1565c0", &LocationPanel::showStorePosition},
    };
    for (const auto& b : locationButtons) {
        auto* button = makeButton(QString::fromLatin1(b.name), b.caption, this);
        button->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(b.colour)));
        connect(button, &QPushButton::clicked, this, b.slot);
        location->addWidget(button);
    }

    auto* periodic = new QHBoxLayout;
    periodic->setSpacing(4);
    column->addLayout(periodic);
    m_periodicSendingBox = new QCheckBox(texts::enableSending, this);
    m_periodicSendingBox->setObjectName(QStringLiteral("CheckBox1"));
    connect(m_periodicSendingBox, &QCheckBox::clicked, this, &LocationPanel::switchPeriodicSending);
    periodic->addWidget(m_periodicSendingBox);
    m_customerAt = makeLabel(QStringLiteral("Label10"), texts::dash, this);
    m_storeAt = makeLabel(QStringLiteral("Label11"), texts::dash, this);
    elideToWidth(m_customerAt);
    elideToWidth(m_storeAt);
    periodic->addWidget(m_customerAt, 1);
    periodic->addWidget(m_storeAt, 1);

    m_countdown = new QProgressBar(this);
    m_countdown->setObjectName(QStringLiteral("ProgressBar1"));
    m_countdown->setAccessibleName(texts::sendingCountdown);
    // The bar runs from 0 to 100 and countDown takes 4 per tick, so a full run is 25 ticks.
    m_countdown->setRange(0, 100);
    m_countdown->setValue(0);
    m_countdown->setTextVisible(false);
    m_countdown->setMaximumHeight(8);
    column->addWidget(m_countdown);

    m_countdownTimer = new QTimer(this);
    m_countdownTimer->setObjectName(QStringLiteral("Timer1"));
    // Ticks come at the platform's interval; switchPeriodicSending reads it again each time
    // sending is switched.
    m_countdownTimer->setInterval(platform.timerIntervalMs);
    connect(m_countdownTimer, &QTimer::timeout, this, &LocationPanel::countDown);
}

void LocationPanel::run(const std::function<void()>& body)
{
    runInWindow(this, m_transfers, *m_platform.dialogs, body);
}

bool LocationPanel::periodicSending() const
{
    return m_periodicSendingBox->isChecked();
}

void LocationPanel::showCard(const StoreCardTexts& card)
{
    // Only the texts the card sets replace the labels; an unset one leaves the previous text
    // standing.
    if (card.customerAt)
        m_customerAt->setText(*card.customerAt);
    if (card.storeAt)
        m_storeAt->setText(*card.storeAt);
}

bool LocationPanel::positionArrived() const
{
    return m_state.position().has_value();
}

QString LocationPanel::latitudeText() const
{
    // Dereferences the stored position, so callers check positionArrived first, as every caller
    // here does.
    return positionText(m_state.position()->latitude);
}

QString LocationPanel::longitudeText() const
{
    return positionText(m_state.position()->longitude);
}

QString LocationPanel::noPositionMessage() const
{
    // With no location device the problem counts as no source. A source that reports no problem
    // has simply not delivered a position yet, which falls through to the last text.
    switch (m_platform.location ? m_platform.location->problem() : PositionProblem::NoSource) {
    case PositionProblem::NoSource:
        return texts::noPositionSource;
    case PositionProblem::AccessDenied:
        return texts::positionRefused;
    case PositionProblem::SourceFailed:
        return texts::positionSourceFailed;
    case PositionProblem::None:
        break;
    }
    return texts::noPositionYet;
}

void LocationPanel::sendPosition(NoteKind kind, const QString& namePart)
{
    // The record joins the position, the current time stamp and the profile's name, mobile and
    // address. The same lines become the shown note text and the sent note, filed under kind and
    // namePart.
    const Profile profile = m_profile();
    const QStringList record =
        locationRecord(latitudeText(), longitudeText(), dateTimeStamp(m_platform.clock->now()),
                       profile.name, profile.mobile, profile.address);
    m_state.setNoteText(record.join(u'\n'));
    const Done sent = m_notes.sendNote(kind, namePart, record);
    // Periodic sending quiets the "sent" message only; a failure is always said.
    if (!sent.result || !periodicSending())
        showMessagesOf(*m_platform.dialogs, sent.messages);
}

void LocationPanel::sendCustomerPosition()
{
    Q_EMIT coverDismissed();
    Q_EMIT sensorWanted();
    // Customer positions are sent only in owner mode; otherwise the click stops silently after the
    // two signals.
    if (!m_state.ownerMode())
        return;
    if (!positionArrived()) {
        m_platform.dialogs->showMessage(noPositionMessage());
        return;
    }
    run([this] { sendPosition(NoteKind::ProfilePosition, m_state.customerMobile()); });
}

void LocationPanel::sendStorePosition()
{
    Q_EMIT coverDismissed();
    Q_EMIT sensorWanted();
    if (!positionArrived()) {
        m_platform.dialogs->showMessage(noPositionMessage());
        return;
    }
    run([this] { sendPosition(NoteKind::StorePosition, m_state.store().mobile); });
}

void LocationPanel::switchPeriodicSending()
{
    Q_EMIT coverDismissed();
    Q_EMIT sensorWanted();
    m_countdownTimer->setInterval(m_platform.timerIntervalMs);
    if (periodicSending()) {
        m_countdownTimer->start();
        m_countdown->show();
        m_countdown->setEnabled(true);
        // Switching on starts a full countdown from 100; switching off stops the timer and hides
        // the bar, and the next switch on resets its value.
        m_countdown->setValue(100);
    } else {
        m_countdownTimer->stop();
        m_countdown->hide();
        m_countdown->setEnabled(false);
    }
}

void LocationPanel::countDown()
{
    // A tick that finds a transfer running is skipped, so transfers never stack.
    if (m_transfers.isRunning())
        return;
    // With a 1000 ms interval, for example, 25 counted ticks make 25 seconds between notes; ticks
    // skipped while a transfer runs stretch that.
    m_countdown->setValue(m_countdown->value() - 4);
    if (m_countdown->value() != 0)
        return;
    // The timer stands still while its note is built and sent, so ticks never overlap.
    m_countdownTimer->stop();
    // Without a position nothing is sent and nothing is said, but the countdown still starts again
    // from 100.
    if (positionArrived()) {
        run([this] {
            const QStringList note = periodicPositionNote(latitudeText(), longitudeText(),
                                                          dateTimeStamp(m_platform.clock->now()));
            m_state.setNoteText(note.join(u'\n'));
            const Done sent =
                m_notes.sendNote(NoteKind::StorePosition, m_state.store().mobile, note);
            // While the box stays checked, the outcome's messages are not shown; if it was
            // unchecked during the send, they are.
            if (!periodicSending())
                showMessagesOf(*m_platform.dialogs, sent.messages);
        });
    }
    m_countdown->setValue(100);
    m_countdownTimer->start();
}

void LocationPanel::openMap(const QString& positionLine)
{
    run([&] {
        // The position line is split into its coordinates and turned into a link on the map
        // service, which the URL opener then opens.
        openWebAddress(*m_platform.urlOpener,
                       mapLink(mapServiceAddress(), splitPositionLine(positionLine)));
    });
}

void LocationPanel::showFetchedPosition(NoteKind kind)
{
    Q_EMIT sensorWanted();
    Q_EMIT coverDismissed();
    run([this, kind] {
        const Done fetched = m_notes.fetchNote(kind);
        showMessagesOf(*m_platform.dialogs, fetched.messages);
        // A failed fetch has already shown its messages, and the note text and the map stay
        // untouched.
        if (!fetched.result)
            return;
        m_state.setNoteText(QString());
        const QStringList lines = m_notes.fetchedNote();
        m_state.setNoteText(lines.join(u'\n'));
        // The fetched note is shown even without a local position; only the map step needs one.
        if (!positionArrived()) {
            m_platform.dialogs->showMessage(noPositionMessage());
            return;
        }
        // An empty note throws a FileError that carries the no-message text.
        if (lines.isEmpty())
            throw FileError(texts::noMessageWaiting);
        openMap(lines.first());
    });
}

void LocationPanel::showCustomerPosition()
{
    showFetchedPosition(NoteKind::ProfilePosition);
}

void LocationPanel::showStorePosition()
{
    showFetchedPosition(NoteKind::StorePosition);
}

void LocationPanel::turnSensorOn()
{
    // The button does nothing else; the window acts on sensorWanted by building the sensor page
    // and turning the sensor on.
    Q_EMIT coverDismissed();
    Q_EMIT sensorWanted();
}

void LocationPanel::logPositionAndOpenStoreMap()
{
    Q_EMIT coverDismissed();
    Q_EMIT sensorWanted();
    if (!positionArrived()) {
        m_platform.dialogs->showMessage(noPositionMessage());
        return;
    }
    run([this] {
        // The log gains the time stamp and the position as latitude-longitude and is saved. Then
        // the store's place, not the device's position, is opened on the map.
        m_state.appendLog(
            {dateTimeStamp(m_platform.clock->now()), latitudeText() + u'-' + longitudeText()});
        m_state.setNoteText(QString());
        m_state.saveLog();
        openMap(m_state.store().place);
    });
}

} // namespace nuvo
