#pragma once

#include "NoteExchange.h"
#include "PhoneContact.h"
#include "Profile.h"
#include "StoreDirectory.h"
#include "StoreExchange.h"
#include "TextFile.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QAbstractItemModel;
class QLineEdit;
class QTabWidget;
class QTimer;
class QTextEdit;
class QToolButton;
class QWidget;

namespace nuvo {

class AppState;
class EnterLineEdit;
class OrderOutbox;
class EntryListModel;
class PictureButton;
class StoreServer;
class TransferWorker;
struct Platform;

// How the main window shows the other windows; the program entry wires it.
struct Navigation {
    std::function<void(bool slides)> showShopping;
    std::function<void()> showServices;
    std::function<void()> showCamera;
};

// The main window: profile, store directory, store card, day notes, messages, location.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    MainWindow(Platform& platform, AppState& state, StoreServer& server, OrderOutbox& outbox,
               QWidget* parent = nullptr);

    void setNavigation(Navigation navigation) { m_navigation = std::move(navigation); }

    // The profile as the four edits hold it, placeholders included.
    Profile profile() const;
    // Saves the profile file: four lines from the store list, two from the shopping window.
    void saveProfile(ProfileLines which);

    const QDateTime& ddate() const { return m_ddate; }
    // The list level: 2 while it shows categories, 1 while it shows stores.
    int grop() const { return m_grop; }

    // Makes the store card tab active: the one way there, taken by a store pick.
    void showStoreCard();

public Q_SLOTS:
    void SpeedButton2Click();
    void Image2Click();
    void TabItem6Click();
    void Button13Click();
    void Button42Click();
    void Button9Click();
    void Button15Click();
    void Button16Click();
    void TMSFMXEdit12Enter();
    void TMSFMXEdit13Enter();
    void TMSFMXEdit15Enter();
    void TMSFMXEdit16Enter();
    void CornerButton5MouseUp();
    void CornerButton6MouseUp();
    void Label8Click();
    void Button29Click();
    void SpeedButton1MouseUp();
    void ListView1ItemClick(const QModelIndex& index);
    void Image5Click();
    void Button40Click();
    void Button41Click();
    // Messages panel
    void Button49Click();
    void Button48Click();
    void Button50Click();
    // Location
    void swLocationSensorActiveSwitch(bool on);
    void LocationSensor1LocationChanged(double latitude, double longitude);
    void Button18Click();
    void Button19Click();
    void Button20Click();
    void Button21Click();
    void Button51Click();
    void Button53Click();
    void CheckBox1Click();
    void Timer1Timer();
    // Contact shortcuts and web pages
    void Button44Click();
    void Button47Click();
    void Button45Click();
    void Button8Click();
    void Button43Click();
    void Button57Click();
    void Button46Click();
    void Button56Click();
    void Button23Click();
    void Button26Click();
    void opngogl();
    // Ledger file
    void openftp();
    void puttoftp();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void setUpDayBar(const QDateTime& day);
    void changeDay(int step);
    void loadProfile();
    void emptyPlaceholder(EnterLineEdit* edit, const QString& placeholder);
    void openShopping(bool slides);
    void bindSharedState();
    void run(const std::function<void()>& body);
    // Builds the list from the directory on disk; entries made before a failure stay.
    void buildList(const std::function<void(QList<ListEntry>&)>& build);
    // Reads the directory file into m_directory; whether it has any line.
    bool readDirectory();
    void selectFirstOfLongList();
    void showStorePicture();
    void sensorOn();
    bool positionArrived() const;
    // The last position's latitude and longitude in fixed form; only once one arrived.
    QString latitudeText() const;
    QString longitudeText() const;
    void showPosition();
    // Why there is no position to send or show, and what to do about it.
    QString noPositionMessage() const;
    void appendLogEntry(const QStringList& lines);
    QStringList noteLines() const;
    void showFetchedPosition(NoteKind kind);
    void sendPosition(NoteKind kind, const QString& namePart);
    void openMap(const QString& positionLine);
    void signNoteArea();

    QWidget* buildCompaniesTab();
    QWidget* buildAboutTab();
    QWidget* buildGoogleTab();
    QWidget* buildShoppingTab();

    Platform& m_platform;
    AppState& m_state;
    StoreExchange m_exchange;
    NoteExchange m_notes;
    PhoneContact m_phone;
    // The message signature last composed.
    QString str2;
    Navigation m_navigation;
    int m_grop = 0;
    QString str11;

    // Fields that start-up sets and other operations read.
    QString CurrentDir;
    QString splsh;
    QString CurrentDir1;
    QDateTime m_ddate;
    LineBuffer Memo2;
    // The note area remembers the encoding of the last day file loaded into it.
    TextEncoding m_memo1Encoding = TextEncoding::Utf8;
    bool m_backgroundFilled = false;
    bool m_showingStoreCard = false;
    // The list is between the double-click event and the release that ends it.
    bool m_secondClick = false;

    QTabWidget* TabControl1 = nullptr;
    QWidget* TabItem4 = nullptr;
    QWidget* TabItem3 = nullptr;
    QWidget* TabItem1 = nullptr;
    QWidget* TabItem6 = nullptr;

    QWidget* Panel11 = nullptr;
    EnterLineEdit* TMSFMXEdit12 = nullptr;
    EnterLineEdit* TMSFMXEdit13 = nullptr;
    EnterLineEdit* TMSFMXEdit15 = nullptr;
    EnterLineEdit* TMSFMXEdit16 = nullptr;
    QListView* ListView1 = nullptr;
    QLineEdit* m_listSearch = nullptr;
    EntryListModel* m_listModel = nullptr;
    // The directory as last read, and the encoding it was read in.
    DirectoryIndex m_directory;
    TextEncoding m_directoryEncoding = TextEncoding::Utf8;
    QAbstractItemModel* m_listFilter = nullptr;
    QPushButton* Button29 = nullptr;

    QPushButton* Label8 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QToolButton* Image2 = nullptr;

    QCheckBox* swLocationSensorActive = nullptr;
    QLabel* lbLatitude = nullptr;
    QLabel* lbLongitude = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;

    PictureButton* Image5 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    // How many orders wait in the outbox; hidden when none do.
    QLabel* m_waitingLabel = nullptr;
    QLineEdit* TMSFMXEdit2 = nullptr;
    QPushButton* Button12 = nullptr;
    QPushButton* Button40 = nullptr;
    TransferWorker& m_transfers;
};

} // namespace nuvo
