#pragma once

#include "NoteFiles.h"
#include "Profile.h"
#include "StoreCard.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QTimer;

namespace nuvo {

class AppState;
class NoteExchange;
class TransferWorker;
struct Platform;

// Sharing positions through the current store's folder: the customer's and the
// store's position sent and fetched back onto a map, positions sent on a timer,
// and the store's place on the map. The sensor and map buttons stand in the tools
// row the window lays out (mapRow()).
class LocationPanel : public QWidget {
    Q_OBJECT
public:
    // profile gives the customer's fields as the profile edits hold them.
    LocationPanel(Platform& platform, AppState& state, NoteExchange& notes,
                  TransferWorker& transfers, std::function<Profile()> profile,
                  QWidget* parent = nullptr);

    QWidget* mapRow() const { return m_mapRow; }
    bool periodicSending() const;
    void showCard(const StoreCardTexts& card);

public Q_SLOTS:
    void sendCustomerPosition();
    void showCustomerPosition();
    void sendStorePosition();
    void showStorePosition();
    void switchPeriodicSending();
    // One step of the countdown to the next periodic position note.
    void countDown();
    void turnSensorOn();
    void logPositionAndOpenStoreMap();

Q_SIGNALS:
    void coverDismissed();
    void sensorWanted();

private:
    void run(const std::function<void()>& body);
    bool positionArrived() const;
    // The last position's latitude and longitude in fixed form; only once one arrived.
    QString latitudeText() const;
    QString longitudeText() const;
    // Why there is no position to send or show, and what to do about it.
    QString noPositionMessage() const;
    void sendPosition(NoteKind kind, const QString& namePart);
    void showFetchedPosition(NoteKind kind);
    void openMap(const QString& positionLine);

    Platform& m_platform;
    AppState& m_state;
    NoteExchange& m_notes;
    TransferWorker& m_transfers;
    std::function<Profile()> m_profile;

    QWidget* m_mapRow = nullptr;
    QCheckBox* m_periodicSendingBox = nullptr;
    QLabel* m_customerAt = nullptr;
    QLabel* m_storeAt = nullptr;
    QProgressBar* m_countdown = nullptr;
    QTimer* m_countdownTimer = nullptr;
};

} // namespace nuvo
