#pragma once

#include "Profile.h"
#include "TextFile.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QListView;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTabWidget;
class QTextEdit;
class QToolButton;
class QWidget;

namespace nuvo {

class AppState;
class EnterLineEdit;
struct Platform;

// How the main window shows the other windows; the program entry wires it.
struct Navigation {
    std::function<void()> showShopping;
    std::function<void()> showServices;
    std::function<void()> showCamera;
};

// The main window: profile, store directory, store card, day notes, messages, location.
class TLocationForm : public QWidget {
    Q_OBJECT
public:
    TLocationForm(Platform& platform, AppState& state, QWidget* parent = nullptr);

    void setNavigation(Navigation navigation) { m_navigation = std::move(navigation); }

    // The profile as the four edits hold it, placeholders included.
    Profile profile() const;
    // Saves the profile file: four lines from the store list, two from the shopping window.
    void saveProfile(ProfileLines which);

    const QDateTime& ddate() const { return m_ddate; }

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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void doserver();
    void setUpDayBar(const QDateTime& day);
    void changeDay(int step);
    void loadProfile();
    void emptyPlaceholder(EnterLineEdit* edit, const QString& placeholder);
    void openShopping();
    void run(const std::function<void()>& body);

    QWidget* buildCompaniesTab();
    QWidget* buildAboutTab();
    QWidget* buildGoogleTab();
    QWidget* buildShoppingTab();

    Platform& m_platform;
    AppState& m_state;
    Navigation m_navigation;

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
    QStandardItemModel* m_listModel = nullptr;

    QPushButton* Label8 = nullptr;
    QTextEdit* Memo1 = nullptr;
    QToolButton* Image2 = nullptr;

    QCheckBox* swLocationSensorActive = nullptr;
};

} // namespace nuvo
