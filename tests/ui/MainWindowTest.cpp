#include "MainWindowFixture.h"

#include "DayNotes.h"
#include "ServerTree.h"
#include "StoreDirectory.h"
#include "Texts.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>

namespace nuvo::test {
namespace {

QStringList editTexts(nuvo::MainWindow& mainForm)
{
    const Profile p = mainForm.profile();
    return {p.name, p.mobile, p.city, p.address};
}

using StartUp = MainWindowFixture;

TEST_F(StartUp, EmptyWorkingDirectoryShowsPlaceholdersTodayAndTheCompaniesTab)
{
    nuvo::MainWindow& mainForm = start();
    EXPECT_EQ(mainForm.windowTitle(), texts::mainCaption);
    EXPECT_EQ(mainForm.size(), QSize(370, 580));
    EXPECT_EQ(mainForm.profile(), profilePlaceholders());
    EXPECT_EQ(child<QListView>(ui::kDirectoryList)->model()->rowCount(), 0);

    auto* tabs = child<QTabWidget>(ui::kMainTabs);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabs->currentWidget()->objectName(), ui::kCompaniesTab);
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    }
    EXPECT_EQ(captions, QStringList({texts::tabCompanies, texts::tabAbout, texts::tabGoogle,
                                     texts::tabShopping}));

    EXPECT_EQ(child<QPushButton>(ui::kDayButton)->text(), dayText(clock.now()));
    EXPECT_TRUE(child<QTextEdit>(ui::kNoteArea)->toPlainText().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "start-up writes nothing";
}

TEST_F(StartUp, EveryControlHasItsNameAndAScreenReaderHearsOne)
{
    nuvo::MainWindow& mainForm = start();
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
        if (qstrcmp(name, ui::kProfilePanel) != 0 && qstrcmp(name, ui::kSensorRows) != 0) {
            EXPECT_FALSE(spokenName(w).trimmed().isEmpty()) << name;
        }
        // Icon-only controls carry an Arabic name and tooltip; the others are read by their text.
        if (auto* icon = qobject_cast<QToolButton*>(w)) {
            EXPECT_TRUE(icon->accessibleName().contains(QRegularExpression("\\p{Arabic}"))) << name;
            EXPECT_EQ(icon->toolTip(), icon->accessibleName()) << name;
        } else if (auto* button = qobject_cast<QAbstractButton*>(w);
                   button && !button->text().isEmpty()) {
            EXPECT_TRUE(button->accessibleName().isEmpty()) << name << " reads its caption";
        }
    }
    EXPECT_EQ(child<QPushButton>(ui::kUpdateDirectoryButton)->text(), texts::updateDirectory);
    EXPECT_EQ(child<QPushButton>(ui::kUpdateProductsButton)->text(),
              QStringLiteral(" اضغط هنا لتحديث المنتجات"));
    EXPECT_EQ(child<QPushButton>(ui::kStoreStatusButton)->text(),
              QStringLiteral("اضغط هنا لمعرفة اخر التحديثات وحالة المتجر "));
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
    const Case cases[] = {
        {"Ali", {placeholders.name, placeholders.mobile, placeholders.city, placeholders.address}},
        {"Ali\r\n0999", {"Ali", "0999", placeholders.city, placeholders.address}},
        {"Ali\r\n0999\r\nHoms\r\nMain st", {"Ali", "0999", "Homs", "Main st"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        writeFile(kProfileFile, c.file);
        EXPECT_EQ(editTexts(start()), c.fields);
    }
}

TEST_F(StartUp, CompanyLoginRecordIsLoadedWhenPresent)
{
    writeFile(kCompanyLoginFile, "pw\r\nStore\r\n0944123456\r\nnote");
    start();
    EXPECT_EQ(state->companyLogin.cmpmobl, "0944123456");
}

TEST_F(StartUp, TodaysNotesAreLoaded)
{
    writeFile(dayText(clock.now()), "first\r\nsecond");
    start();
    EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(), "first\nsecond");
}

TEST_F(StartUp, QtsOwnButtonsAndDialogsReadInArabic)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No);
    const auto caption = [&](QMessageBox::StandardButton b) {
        return box.button(b)->text().remove(u'&');
    };
    EXPECT_EQ(caption(QMessageBox::Ok), "موافق");
    EXPECT_EQ(caption(QMessageBox::Yes), "نعم");
    EXPECT_EQ(caption(QMessageBox::No), "لا");
}

TEST_F(StartUp, TheDayNameIsArabicWhateverTheMachinesLanguageAndOlderNotesStayVisible)
{
    clock.set(QDateTime(QDate(2026, 1, 7), QTime(9, 0)));
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English));
    start();
    QLocale::setDefault(before);
    EXPECT_EQ(child<QPushButton>(ui::kDayButton)->text(), "الأربعاء 2026 01 07");

    // A day file named while the day name followed the machine's language is still shown.
    const QString machineNamed = dayText(clock.now(), QLocale::system());
    ASSERT_NE(machineNamed, dayText(clock.now()));
    writeFile(machineNamed, "older notes");
    start();
    EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(), "older notes");
    QTest::mouseClick(child<QPushButton>(ui::kDayButton), Qt::LeftButton);
    EXPECT_EQ(readFileBytes(filePath(dayText(clock.now()))), "older notes");
}

TEST_F(StartUp, TabVisitsEachPageInReadingOrder)
{
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* tabs = child<QTabWidget>(ui::kMainTabs);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QList<QWidget*> stops = tabStops(tabs->currentWidget());
        EXPECT_EQ(outOfReadingOrder(stops), QStringList()) << tabs->tabText(i).toStdString();
        for (const char* decorative : {ui::kCityPicture, ui::kNamePicture, ui::kMobilePicture})
            EXPECT_FALSE(stops.contains(child<QWidget>(decorative))) << decorative;
    }
}

using ProfileEdits = MainWindowFixture;

TEST_F(ProfileEdits, EnteringEmptiesOnlyAnExactPlaceholder)
{
    start();
    struct Case {
        const char* edit;
        QString text;
        QString after;
    };
    const Case cases[] = {
        {ui::kNameEdit, texts::placeholderName, ""},
        {ui::kNameEdit, texts::placeholderName + u' ', texts::placeholderName + u' '},
        {ui::kNameEdit, "Ali", "Ali"},
        {ui::kMobileEdit, texts::placeholderMobile, ""},
        {ui::kMobileEdit, texts::placeholderName, texts::placeholderName},
        {ui::kCityEdit, texts::placeholderCity, ""},
        {ui::kAddressEdit, texts::placeholderAddress, ""},
        {ui::kAddressEdit, u' ' + texts::placeholderAddress, u' ' + texts::placeholderAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto* edit = child<QLineEdit>(c.edit);
        edit->setText(c.text);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focusIn);
        EXPECT_EQ(edit->text(), c.after);
    }
}

TEST_F(ProfileEdits, OpeningTheShoppingWindowSavesNameAndMobile)
{
    writeFile(kProfileFile, "Ali\r\n0999\r\nHoms\r\nMain st");
    start();
    child<QLineEdit>(ui::kNameEdit)->setText(" Sami ");
    QTest::mouseClick(child<QPushButton>(ui::kStartShoppingButton), Qt::LeftButton);
    EXPECT_EQ(shoppingShown, 1);
    EXPECT_EQ(readFileBytes(filePath(kProfileFile)), QByteArray("Sami\r\n0999"));

    // The next start shows the placeholders for city and address again.
    EXPECT_EQ(editTexts(start()),
              QStringList({"Sami", "0999", texts::placeholderCity, texts::placeholderAddress}));
}

// After a directory in the Arabic code page was loaded, the profile is saved in
// the buffer's encoding: a pasted line break must not shift its lines, and
// characters the code page lacks must not become byte 0x1A.
TEST_F(ProfileEdits, PastedLineBreaksAndCharactersOutsideTheCodePageKeepTheProfileWhole)
{
    writeFile(kDirectoryFile,
              encodeText(joinLines(ServerTree::keyedLines({ServerTree::category("16401", "سلام")})),
                         TextEncoding::Windows1256));
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* name = child<QLineEdit>(ui::kNameEdit);
    name->clear();
    QGuiApplication::clipboard()->setText("علي\r\nحسن\n");
    name->setFocus();
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), "عليحسن");
    child<QLineEdit>(ui::kMobileEdit)->setText("٠٩٣٣\u2028");
    child<QLineEdit>(ui::kCityEdit)->setText("پ 😀");
    QTest::mouseClick(child<QPushButton>(ui::kCategoriesButton), Qt::LeftButton);
    const QByteArray bytes = readFileBytes(filePath(kProfileFile));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a mark";
    EXPECT_FALSE(bytes.contains('\x1A'));
    EXPECT_EQ(readLines(filePath(kProfileFile)),
              QStringList({"عليحسن", "٠٩٣٣", "پ 😀", texts::placeholderAddress}));

    // Names from the directory and notes are never rendered as rich text.
    for (QWidget* window : QList<QWidget*>{form.get()}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->pixmap().isNull()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            }
        }
    }
}

TEST_F(ProfileEdits, PanelToggles)
{
    start();
    form->show();
    auto* panel = child<QWidget>(ui::kProfilePanel);
    auto* button = child<QPushButton>(ui::kProfileButton);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
}

using DayNotes = MainWindowFixture;

TEST_F(DayNotes, SteppingBackFromFirstOfMarchGivesLastDayOfFebruary)
{
    for (auto [year, lastDay] : {std::pair{2024, 29}, std::pair{2023, 28}}) {
        SCOPED_TRACE(year);
        clock.set(QDateTime(QDate(year, 3, 1), QTime(23, 15)));
        start();
        const QDate expected(year, 2, lastDay);
        writeFile(dayText(expected.startOfDay()), "notes of february");
        QTest::mouseClick(child<QToolButton>(ui::kPreviousDayButton), Qt::LeftButton);
        EXPECT_EQ(form->day(), QDateTime(expected, QTime(23, 15)));
        EXPECT_EQ(child<QPushButton>(ui::kDayButton)->text(),
                  QLocale(QLocale::Arabic).dayName(expected.dayOfWeek()) + u' ' +
                      expected.toString(QStringLiteral("yyyy MM dd")));
        EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(), "notes of february");
        EXPECT_TRUE(child<QToolButton>(ui::kCoverPicture)->isHidden());

        QTest::mouseClick(child<QToolButton>(ui::kNextDayButton), Qt::LeftButton);
        EXPECT_EQ(form->day().date(), QDate(year, 3, 1));
        EXPECT_TRUE(child<QTextEdit>(ui::kNoteArea)->toPlainText().isEmpty());
    }
}

TEST_F(DayNotes, ClickingTheDayTextSavesTheNoteArea)
{
    start();
    const QString file = filePath(dayText(clock.now()));
    auto* memo = child<QTextEdit>(ui::kNoteArea);
    auto* dayButton = child<QPushButton>(ui::kDayButton);

    QTest::mouseClick(dayButton, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(file));
    EXPECT_EQ(readFileBytes(file), QByteArray()) << "an empty note area gives an empty file";

    memo->setPlainText(QStringLiteral("شراء خبز\nدفع الفاتورة\n"));
    QTest::mouseClick(dayButton, Qt::LeftButton);
    EXPECT_EQ(readFileBytes(file), QStringLiteral("شراء خبز\r\nدفع الفاتورة").toUtf8());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DayNotes, SavedInTheEncodingOfTheFileLoaded)
{
    // The stores' machines write the Arabic code page; a day file from one stays in it.
    writeFile(dayText(clock.now()), QByteArray("\xD3\xE1\xC7\xE3"));
    start();
    auto* memo = child<QTextEdit>(ui::kNoteArea);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("سلام"));
    memo->setPlainText(QStringLiteral("سلام\nسلام"));
    QTest::mouseClick(child<QPushButton>(ui::kDayButton), Qt::LeftButton);
    EXPECT_EQ(readFileBytes(filePath(dayText(clock.now()))),
              QByteArray("\xD3\xE1\xC7\xE3\r\n\xD3\xE1\xC7\xE3"));
}

// Writes in the working directory fail as on a full or read-only disk, even for root.
class WorkingDirectoryUnwritable : public MainWindowFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &m_saved), 0);
        m_previous = std::signal(SIGXFSZ, SIG_IGN);
    }
    void makeUnwritable()
    {
        struct rlimit none = m_saved;
        none.rlim_cur = 0;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    }
    void TearDown() override
    {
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
    start();
    makeUnwritable();

    auto* memo = child<QTextEdit>(ui::kNoteArea);
    memo->setPlainText("new notes");
    QTest::mouseClick(child<QPushButton>(ui::kDayButton), Qt::LeftButton);
    child<QLineEdit>(ui::kNameEdit)->setText("Sami");
    QTest::mouseClick(child<QPushButton>(ui::kStartShoppingButton), Qt::LeftButton);

    ASSERT_EQ(dialogs.errors().size(), 2);
    EXPECT_TRUE(dialogs.errors()[0].contains(notesFile));
    EXPECT_TRUE(dialogs.errors()[1].contains(kProfileFile));
    EXPECT_EQ(shoppingShown, 0) << "a failed handler ends there";
    EXPECT_EQ(memo->toPlainText(), "new notes");
    EXPECT_EQ(form->profile().name, "Sami");

    TearDown();
    EXPECT_EQ(readFileBytes(filePath(notesFile)), QByteArray("yesterday's text"));
    EXPECT_EQ(readFileBytes(filePath(kProfileFile)), QByteArray("Ali\r\n0999\r\nHoms\r\nMain st"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary files left";
}

using Navigation = MainWindowFixture;

TEST_F(Navigation, ClickingTheShoppingTabShowsTheCompaniesTab)
{
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* tabs = child<QTabWidget>(ui::kMainTabs);
    QTabBar* bar = tabs->tabBar();
    const int shopping = tabs->indexOf(child<QWidget>(ui::kStoreCardTab));

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(shopping).center());
    EXPECT_EQ(tabs->currentWidget()->objectName(), ui::kCompaniesTab);

    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(shopping);
    EXPECT_EQ(tabs->currentWidget()->objectName(), ui::kCompaniesTab)
        << "not by the keyboard either";

    form->showStoreCard();
    EXPECT_EQ(tabs->currentWidget()->objectName(), ui::kStoreCardTab);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(shopping).center());
    EXPECT_EQ(tabs->currentWidget()->objectName(), ui::kCompaniesTab) << "after a pick too";
}

TEST_F(Navigation, ButtonsShowTheOtherWindows)
{
    start();
    QTest::mouseClick(child<QPushButton>(ui::kReportsButton), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(ui::kLogsButton), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(ui::kCameraButton), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(ui::kPicturesButton), Qt::LeftButton);
    EXPECT_EQ(servicesShown, 2);
    EXPECT_EQ(cameraShown, 1);
    EXPECT_EQ(shoppingShown, 1);
}

TEST_F(Navigation, CoverPictureClickSwitchesTheSensorOnAndFocusesTheNotes)
{
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    child<QTabWidget>(ui::kMainTabs)->setCurrentIndex(1);
    auto* cover = child<QToolButton>(ui::kCoverPicture);
    EXPECT_TRUE(cover->isVisible());
    QTest::mouseClick(cover, Qt::LeftButton);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(child<QCheckBox>(ui::kSensorSwitch)->isChecked());
    EXPECT_TRUE(child<QTextEdit>(ui::kNoteArea)->hasFocus());
}

TEST_F(Navigation, EachShowFlipsTheWhiteFill)
{
    start();
    std::vector<bool> filled;
    for (int i = 0; i < 3; ++i) {
        form->show();
        filled.push_back(form->autoFillBackground());
        form->hide();
    }
    EXPECT_EQ(filled, (std::vector<bool>{true, false, true}));
}

} // namespace
} // namespace nuvo::test
