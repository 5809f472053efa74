#pragma once

#include "DayNotes.h"
#include "Navigation.h"
#include "NoteExchange.h"
#include "Profile.h"
#include "ProfileFile.h"
#include "StoreCard.h"
#include "StoreExchange.h"
#include "StoreListPanel.h"

#include <QDateTime>
#include <QWidget>

class QTabWidget;

namespace nuvo {

class AppState;
class DayNotesPanel;
class DeferredPage;
class LocationPanel;
class MessagesPanel;
class OrderOutbox;
class ProfilePanel;
class SensorPanel;
class StoreCardPanel;
class StoreServer;
struct Platform;

// The main window: profile and store directory, day notes with messages and
// location sharing, the position tab, and the picked store's card. It lays its
// panels out and wires them; each panel owns its controls and handlers.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(Platform& platform, AppState& state, StoreServer& server, OrderOutbox& outbox,
               QWidget* parent = nullptr);

    void setNavigation(Navigation navigation) { m_navigation = std::move(navigation); }

    // The profile as the four edits hold it, placeholders included.
    Profile profile() const;
    // The day the day bar shows.
    const QDateTime& day() const;
    StoreListPanel::Level listLevel() const;

    // Makes the store card tab active: the one way there, taken by a store pick.
    void showStoreCard();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildCompaniesTab();
    void buildNotesTab(QWidget* tab);
    void buildStoreCardTab(QWidget* tab, OrderOutbox& outbox);
    void wirePanels();
    void turnSensorOn();
    void start();

    Platform& m_platform;
    AppState& m_state;
    StoreExchange m_exchange;
    NoteExchange m_notes;
    ProfileFile m_profileFile;
    NotesDay m_notesDay;
    // The cards read so far, as shown: the notes tab, made later, shows the store's places.
    StoreCardTexts m_cardShown;
    Navigation m_navigation;
    bool m_backgroundFilled = false;
    bool m_showingStoreCard = false;
    // The store card's captions that speak of the last store are reset by any pick.
    bool m_entryPicked = false;

    QTabWidget* m_tabs = nullptr;
    QWidget* m_companiesTab = nullptr;
    DeferredPage* m_notesPage = nullptr;
    DeferredPage* m_sensorPage = nullptr;
    DeferredPage* m_storeCardPage = nullptr;
    ProfilePanel* m_profilePanel = nullptr;
    StoreListPanel* m_storeList = nullptr;
    DayNotesPanel* m_dayNotes = nullptr;
    MessagesPanel* m_messages = nullptr;
    LocationPanel* m_location = nullptr;
    SensorPanel* m_sensor = nullptr;
    StoreCardPanel* m_storeCard = nullptr;
};

} // namespace nuvo
