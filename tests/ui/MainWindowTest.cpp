/*
 * Tests the main window's start-up, control names and accessibility, Tab order, pictures,
 * behaviour when the working directory cannot be written, and navigation to the other windows.
 * Each test runs over the fixture's temporary working directory with recording dialogs and a fixed
 * clock. Most tests write files into the directory first and then call start() to build the state
 * and window. They then click real controls and check the window, AppState, the recorded dialogs
 * or the bytes on disk. The navigation callbacks that start() installs only count calls, so
 * navigation is checked through those counters. WorkingDirectoryUnwritable lowers the file-size
 * limit to zero so that every write fails.
 */
#include "MainWindowFixture.h"

#include "DayNotes.h"
#include "ServerTree.h"
#include "StoreDirectory.h"
#include "Texts.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

using StartUp = MainWindowFixture;

TEST_F(StartUp, EmptyWorkingDirectoryShowsPlaceholdersTodayAndTheCompaniesTab)
{
    nuvo::MainWindow& mainForm = start();
    EXPECT_EQ(mainForm.windowTitle(), texts::mainCaption);
    // The window starts at a fixed 370 by 580, the same width the layout test holds on every tab.
    EXPECT_EQ(mainForm.size(), QSize(370, 580));
    EXPECT_EQ(mainForm.profile(), profilePlaceholders());
    EXPECT_EQ(child<QListView>(ui::kDirectoryList)->model()->rowCount(), 0);

    auto* tabs = child<QTabWidget>(ui::kMainTabs);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(ui::kCompaniesTab));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
        // Every tab carries an icon as well as its caption, and the captions must come in this
        // order.
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    }
    EXPECT_EQ(captions, QStringList({texts::tabCompanies, texts::tabAbout, texts::tabGoogle,
                                     texts::tabShopping}));

    // Opening the notes tab builds it, so the day button and note area can be found.
    openTab(ui::kNotesTab);
    EXPECT_EQ(child<QPushButton>(ui::kDayButton)->text(), dayText(clock.now()));
    EXPECT_TRUE(child<QTextEdit>(ui::kNoteArea)->toPlainText().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Nothing at all may be written to the working directory merely by starting.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "start-up writes nothing";
}

TEST_F(StartUp, EveryControlHasItsNameAndAScreenReaderHearsOne)
{
    // Picking a store first, so that the store card's controls carry their names.
    startAndPickStoreOnDisk();
    nuvo::MainWindow& mainForm = *mainWindow;
    // The notes page is built only when first opened, so it and the position tab are visited
    // before the names are looked up.
    openTab(ui::kNotesTab);
    openTab(ui::kPositionTab);
    const char* names[] = {ui::kProfileButton,
                           ui::kProfilePanel,
                           ui::kCityLabel,
                           ui::kCityEdit,
                           ui::kAddressEdit,
                           ui::kNameLabel,
                           ui::kNameEdit,
                           ui::kMobileLabel,
                           ui::kMobileEdit,
                           ui::kCityPicture,
                           ui::kNamePicture,
                           ui::kMobilePicture,
                           ui::kCategoriesButton,
                           ui::kDirectoryList,
                           ui::kUpdateDirectoryButton,
                           ui::kPreviousDayButton,
                           ui::kDayButton,
                           ui::kNextDayButton,
                           ui::kNoteArea,
                           ui::kTextCompanyButton,
                           ui::kSendNoteButton,
                           ui::kReceiveNoteButton,
                           ui::kWhatsAppNoteButton,
                           ui::kCoverPicture,
                           ui::kClearNoteButton,
                           ui::kLogsButton,
                           ui::kSensorOnButton,
                           ui::kStoreMapButton,
                           ui::kSendCustomerPositionButton,
                           ui::kSendStorePositionButton,
                           ui::kShowCustomerPositionButton,
                           ui::kShowStorePositionButton,
                           ui::kPeriodicSendingBox,
                           ui::kCustomerAtLabel,
                           ui::kStoreAtLabel,
                           ui::kSendingCountdown,
                           ui::kSensorRows,
                           ui::kSensorSwitch,
                           ui::kLatitudeLabel,
                           ui::kLongitudeLabel,
                           ui::kMapView,
                           ui::kStorePicture,
                           ui::kStoreHeadline,
                           ui::kStoreDescription,
                           ui::kShoppingAtLabel,
                           ui::kReportsButton,
                           ui::kCameraButton,
                           ui::kPicturesButton,
                           ui::kStartShoppingButton,
                           ui::kStoreMessageEdit,
                           ui::kCallStoreButton,
                           ui::kWhatsAppStoreButton,
                           ui::kTextStoreButton,
                           ui::kProductsPageButton,
                           ui::kSocialPagePicture,
                           ui::kStoreOnMapPicture,
                           ui::kVideoPicture,
                           ui::kProfessionalPagePicture,
                           ui::kSharePicture,
                           ui::kUpdateProductsButton,
                           ui::kStoreStatusButton};
    for (const char* name : names) {
        QWidget* w = mainForm.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        // The profile panel and the sensor rows are containers, exempt from needing a spoken name.
        if (qstrcmp(name, ui::kProfilePanel) != 0 && qstrcmp(name, ui::kSensorRows) != 0) {
            EXPECT_FALSE(spokenName(w).trimmed().isEmpty()) << name;
        }
        // Icon-only controls carry an Arabic name and tooltip; the others are read by their text.
        if (auto* icon = qobject_cast<QToolButton*>(w)) {
            // \p{Arabic} requires at least one Arabic letter in the name, and the tooltip must
            // repeat the name exactly.
            EXPECT_TRUE(icon->accessibleName().contains(QRegularExpression(u"\\p{Arabic}"_s)))
                << name;
            EXPECT_EQ(icon->toolTip(), icon->accessibleName()) << name;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty()) {
            // A captioned button must leave its accessible name empty, so that a screen reader
            // reads the caption itself.
            EXPECT_TRUE(button->accessibleName().isEmpty()) << name << " reads its caption";
        }
    }
    EXPECT_EQ(child<QPushButton>(ui::kUpdateDirectoryButton)->text(), texts::updateDirectory);
    EXPECT_EQ(child<QPushButton>(ui::kUpdateProductsButton)->text(),
              QStringLiteral(" اضغط هنا لتحديث المنتجات"));
    EXPECT_EQ(child<QPushButton>(ui::kStoreStatusButton)->text(),
              QStringLiteral("اضغط هنا لمعرفة اخر التحديثات وحالة المتجر"))
        << "as a pick leaves it";
    EXPECT_EQ(child<QLabel>(ui::kStoreHeadline)->text(),
              QStringLiteral("انت تتسوق من شركة Orvantec للبرمجيات"));
}

TEST_F(StartUp, ProfileFileOfOneTwoAndFourLines)
{
    const Profile placeholders = profilePlaceholders();
    struct Case {
        QByteArray file;
        QStringList fields;
    };
    // Lines are separated by CRLF; any line the file lacks keeps its placeholder. The cases cover
    // one, two and four lines.
    const Case cases[] = {
        {"Ali", {placeholders.name, placeholders.mobile, placeholders.city, placeholders.address}},
        {"Ali\r\n0999", {u"Ali"_s, u"0999"_s, placeholders.city, placeholders.address}},
        {"Ali\r\n0999\r\nHoms\r\nMain st", {u"Ali"_s, u"0999"_s, u"Homs"_s, u"Main st"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        writeFile(kProfileFile, c.file);
        // Each case restarts the window over the rewritten file.
        EXPECT_EQ(profileTexts(start()), c.fields);
    }
}

TEST_F(StartUp, CompanyLoginRecordIsLoadedWhenPresent)
{
    writeFile(kCompanyLoginFile, "pw\r\nStore\r\n0944123456\r\nnote");
    start();
    // The third line of the login file is read as the mobile.
    EXPECT_EQ(state->companyLogin().mobile, u"0944123456"_s);
}

// Today's notes are the shared note text from the start, which the other windows sign
// and send, though the notes tab is made only when it is first opened.
TEST_F(StartUp, TodaysNotesAreLoaded)
{
    // The notes file is named by the day text of the fixed clock; its CRLF comes back as a plain
    // newline in the state.
    writeFile(dayText(clock.now()), "first\r\nsecond");
    start();
    // The note area does not exist yet, although the state already holds the text.
    EXPECT_EQ(mainWindow->findChild<QTextEdit*>(QString::fromLatin1(ui::kNoteArea)), nullptr);
    EXPECT_EQ(state->noteText(), u"first\nsecond"_s);
    openTab(ui::kNotesTab);
    EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(), u"first\nsecond"_s);
}

// Today's notes that cannot be read (a folder of that name, a file another account made)
// must not keep the profile from loading: the next directory update would save the
// placeholders over the customer's name and mobile.
TEST_F(StartUp, UnreadableNotesOfTodayStillLoadTheProfileAndTheDirectory)
{
    writeFile(kProfileFile, "Ali\r\n0999\r\nHoms\r\nMain st");
    writeFile(kDirectoryFile,
              encodeText(joinLines(ServerTree::keyedLines({storesCategory(), nourStore()})),
                         TextEncoding::Utf8));
    // A folder under today's notes name makes the notes unreadable without touching the profile or
    // directory files.
    ASSERT_TRUE(QDir(dir.path()).mkdir(dayText(clock.now())));
    start();
    // Exactly one error is shown, and it names the unreadable day.
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors()[0].contains(dayText(clock.now())));
    EXPECT_EQ(profileTexts(*mainWindow),
              QStringList({u"Ali"_s, u"0999"_s, u"Homs"_s, u"Main st"_s}));
    EXPECT_EQ(child<QListView>(ui::kDirectoryList)->model()->rowCount(), 1);

    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    click(ui::kUpdateDirectoryButton);
    // After a directory update, the profile file still holds the customer's four lines rather than
    // placeholders.
    EXPECT_EQ(readFileBytes(filePath(kProfileFile)), QByteArray("Ali\r\n0999\r\nHoms\r\nMain st"));
}

TEST_F(StartUp, QtsOwnButtonsAndDialogsReadInArabic)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    const auto caption = [&](QMessageBox::StandardButton b) {
        // Removing the ampersand drops the keyboard-mnemonic marker before comparing captions.
        return box.button(b)->text().remove(u'&');
    };
    EXPECT_EQ(caption(QMessageBox::Ok), u"موافق"_s);
    EXPECT_EQ(caption(QMessageBox::Yes), u"نعم"_s);
    EXPECT_EQ(caption(QMessageBox::No), u"لا"_s);
}

TEST_F(StartUp, TheDayNameIsArabicWhateverTheMachinesLanguageAndOlderNotesStayVisible)
{
    // The clock is fixed at 2026-01-07, a Wednesday.
    clock.set(QDateTime(QDate(2026, 1, 7), QTime(9, 0)));
    const QLocale before;
    // Switching the default locale to English during start-up shows that the day name stays
    // Arabic; the old locale is restored once the tab is built.
    QLocale::setDefault(QLocale(QLocale::English));
    start();
    openTab(ui::kNotesTab);
    QLocale::setDefault(before);
    EXPECT_EQ(child<QPushButton>(ui::kDayButton)->text(), u"الأربعاء 2026 01 07"_s);

    // A day file named while the day name followed the machine's language is still shown.
    const QString machineNamed = dayText(clock.now(), QLocale::system());
    // The test only means something if the system locale names the day differently from the Arabic
    // name.
    ASSERT_NE(machineNamed, dayText(clock.now()));
    writeFile(machineNamed, "older notes");
    start();
    openTab(ui::kNotesTab);
    EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(), u"older notes"_s);
    // Pressing the day button saves the shown notes under the Arabic day name, carrying the older
    // file's text over.
    QTest::mouseClick(child<QPushButton>(ui::kDayButton), Qt::LeftButton);
    EXPECT_EQ(readFileBytes(filePath(dayText(clock.now()))), "older notes");
}

TEST_F(StartUp, TabVisitsEachPageInReadingOrder)
{
    start();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    auto* tabs = child<QTabWidget>(ui::kMainTabs);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QList<QWidget*> stops = tabStops(tabs->currentWidget());
        EXPECT_EQ(outOfReadingOrder(stops), QStringList()) << tabs->tabText(i).toStdString();
        for (const char* decorative : {ui::kCityPicture, ui::kNamePicture, ui::kMobilePicture})
            EXPECT_FALSE(stops.contains(child<QWidget>(decorative))) << decorative;
    }
}

// Every picture on the main window's buttons and tabs is drawn from its drawing at
// the size asked for, with twice the pixels on a screen that doubles them, and
// greyed on a disabled control.
TEST_F(StartUp, PicturesAreDrawnAtTheSizeAskedAndGreyedWhenDisabled)
{
    startAndPickStoreOnDisk();
    openTab(ui::kNotesTab);
    QList<QIcon> pictures;
    for (QAbstractButton* button : mainWindow->findChildren<QAbstractButton*>())
        if (!button->icon().isNull())
            pictures.append(button->icon());
    auto* tabs = child<QTabWidget>(ui::kMainTabs);
    for (int i = 0; i < tabs->count(); ++i)
        pictures.append(tabs->tabIcon(i));
    // At least 20 pictures must be found, so an empty or partial search cannot pass.
    ASSERT_GE(pictures.size(), 20);
    // Counts pixels that are not fully transparent.
    const auto inked = [](const QImage& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return n;
    };
    for (const QIcon& picture : pictures) {
        SCOPED_TRACE(picture.name().toStdString());
        const QPixmap normal = picture.pixmap(QSize(24, 24), 1.0);
        const QSize fitted = normal.size();
        // Fitting inside a 24 by 24 box keeps the aspect ratio, so at least one side is exactly
        // 24.
        EXPECT_TRUE(fitted.width() == 24 || fitted.height() == 24) << fitted.width();
        EXPECT_GT(inked(normal.toImage()), 24) << "the drawing is there";
        const QPixmap sharp = picture.pixmap(QSize(24, 24), 2.0);
        // At scale 2.0 the pixmap doubles in pixels and reports a device pixel ratio of 2.
        EXPECT_EQ(sharp.size(), fitted * 2);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        const QImage greyed = picture.pixmap(QSize(24, 24), 1.0, QIcon::Disabled).toImage();
        // The disabled pixmap must differ from the normal one.
        EXPECT_NE(greyed, normal.toImage());
    }
}

// Writes in the working directory fail as on a full or read-only disk, even for root.
class WorkingDirectoryUnwritable : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &m_saved), 0);
        // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
        // test process.
        m_previous = std::signal(SIGXFSZ, SIG_IGN);
    }
    void makeUnwritable()
    {
        struct rlimit none = m_saved;
        // Only the soft limit drops to zero, so the saved limit can be restored later, and any
        // write that extends a file fails.
        none.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    }
    void TearDown() override
    {
        // Restores the saved limit and signal handler.
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_previous);
    }
    struct rlimit m_saved {};
    void (*m_previous)(int) = nullptr;
};

TEST_F(WorkingDirectoryUnwritable, ShowsAnErrorAndLosesNothing)
{
    writeFile(kProfileFile, "Ali\r\n0999\r\nHoms\r\nMain st");
    const QString notesFile = dayText(clock.now());
    writeFile(notesFile, "yesterday's text");
    // The directory file is written here, before the limit drops, as the third file the end of the
    // test expects.
    startAndPickStoreOnDisk();
    makeUnwritable();

    openTab(ui::kNotesTab);
    auto* memo = child<QTextEdit>(ui::kNoteArea);
    memo->setPlainText(u"new notes"_s);
    QTest::mouseClick(child<QPushButton>(ui::kDayButton), Qt::LeftButton);
    child<QLineEdit>(ui::kNameEdit)->setText(u"Sami"_s);
    QTest::mouseClick(child<QPushButton>(ui::kStartShoppingButton), Qt::LeftButton);

    // The notes save fails first and the profile save second, each error naming its file.
    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_TRUE(dialogs.errors()[0].contains(notesFile));
    EXPECT_TRUE(dialogs.errors()[1].contains(kProfileFile));
    // The start-shopping handler stops at the failed profile save and does not show the shopping
    // window.
    EXPECT_EQ(shoppingShown, 0) << "a failed handler ends there";
    // The edits stay in the window even though nothing reached the disk.
    EXPECT_EQ(memo->toPlainText(), u"new notes"_s);
    EXPECT_EQ(mainWindow->profile().name, u"Sami"_s);

    // Lifting the limit before checking the files.
    TearDown();
    EXPECT_EQ(readFileBytes(filePath(notesFile)), QByteArray("yesterday's text"));
    EXPECT_EQ(readFileBytes(filePath(kProfileFile)), QByteArray("Ali\r\n0999\r\nHoms\r\nMain st"));
    // Exactly three files remain, the profile, the notes and the directory, so no failed write
    // left a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 3)
        << "the profile, the notes and the directory: no temporary files left";
}

using Navigation = MainWindowFixture;

TEST_F(Navigation, ClickingTheShoppingTabShowsTheCompaniesTab)
{
    start();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    auto* tabs = child<QTabWidget>(ui::kMainTabs);
    QTabBar* bar = tabs->tabBar();
    // The shopping tab is the store card page.
    const int shopping = tabs->indexOf(child<QWidget>(ui::kStoreCardTab));

    // Clicking that tab before a store is picked leaves the companies tab showing.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(shopping).center());
    EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(ui::kCompaniesTab));

    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(shopping);
    EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(ui::kCompaniesTab))
        << "not by the keyboard either";

    // showStoreCard makes the store card current, yet a later click on its tab still goes back to
    // the companies tab.
    mainWindow->showStoreCard();
    EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(ui::kStoreCardTab));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(shopping).center());
    EXPECT_EQ(tabs->currentWidget()->objectName(), QString::fromLatin1(ui::kCompaniesTab))
        << "after a pick too";
}

TEST_F(Navigation, ButtonsShowTheOtherWindows)
{
    startAndPickStoreOnDisk();
    QTest::mouseClick(child<QPushButton>(ui::kReportsButton), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(ui::kCameraButton), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(ui::kPicturesButton), Qt::LeftButton);
    openTab(ui::kNotesTab);
    QTest::mouseClick(child<QPushButton>(ui::kLogsButton), Qt::LeftButton);
    // The four presses give two calls to the services window, one to the camera and one to
    // shopping, with no press of the start-shopping button.
    EXPECT_EQ(servicesShown, 2);
    EXPECT_EQ(cameraShown, 1);
    EXPECT_EQ(shoppingShown, 1);
}

TEST_F(Navigation, CoverPictureClickSwitchesTheSensorOnAndFocusesTheNotes)
{
    start();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    child<QTabWidget>(ui::kMainTabs)->setCurrentIndex(1);
    auto* cover = child<QToolButton>(ui::kCoverPicture);
    EXPECT_TRUE(cover->isVisible());
    QTest::mouseClick(cover, Qt::LeftButton);
    // Clicking the cover hides it, switches the sensor on and moves focus to the note area.
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(child<QCheckBox>(ui::kSensorSwitch)->isChecked());
    EXPECT_TRUE(child<QTextEdit>(ui::kNoteArea)->hasFocus());
}

TEST_F(Navigation, EachShowFlipsTheWhiteFill)
{
    start();
    std::vector<bool> filled;
    for (int i = 0; i < 3; ++i) {
        mainWindow->show();
        filled.push_back(mainWindow->autoFillBackground());
        mainWindow->hide();
    }
    // The background fill alternates with each show, starting filled.
    EXPECT_EQ(filled, (std::vector<bool>{true, false, true}));
}

} // namespace
} // namespace nuvo::test
