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
    EXPECT_EQ(child<QListView>("ListView1")->model()->rowCount(), 0);

    auto* tabs = child<QTabWidget>("TabControl1");
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabItem4");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
        EXPECT_FALSE(tabs->tabIcon(i).isNull()) << i;
    }
    EXPECT_EQ(captions, QStringList({texts::tabCompanies, texts::tabAbout, texts::tabGoogle,
                                     texts::tabShopping}));

    EXPECT_EQ(child<QPushButton>("Label8")->text(), dayText(clock.now()));
    EXPECT_TRUE(child<QTextEdit>("Memo1")->toPlainText().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "start-up writes nothing";
}

TEST_F(StartUp, EveryControlHasItsNameAndAScreenReaderHearsOne)
{
    nuvo::MainWindow& mainForm = start();
    const char* names[] = {"SpeedButton2", "Panel11",
                           "Label9",       "TMSFMXEdit15",
                           "TMSFMXEdit16", "Label6",
                           "TMSFMXEdit12", "mLabel9",
                           "TMSFMXEdit13", "Image1",
                           "Image12",      "Image23",
                           "SpeedButton1", "ListView1",
                           "Button29",     "CornerButton5",
                           "Label8",       "CornerButton6",
                           "Memo1",        "SpeedButton3",
                           "SpeedButton4", "SpeedButton5",
                           "SpeedButton6", "Image2",
                           "Button50",     "Button9",
                           "Button16",     "Button51",
                           "Button18",     "Button20",
                           "Button19",     "Button21",
                           "CheckBox1",    "Label10",
                           "Label11",      "ProgressBar1",
                           "ListBox1",     "swLocationSensorActive",
                           "lbLatitude",   "lbLongitude",
                           "WebBrowser1",  "Image5",
                           "Label27",      "Label28",
                           "Label29",      "Button13",
                           "Button42",     "Button15",
                           "Button17",     "TMSFMXEdit2",
                           "Button44",     "Button47",
                           "Button45",     "Button8",
                           "Image15",      "Image16",
                           "Image17",      "Image18",
                           "Image19",      "Button12",
                           "Button40"};
    for (const char* name : names) {
        QWidget* w = mainForm.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        if (QString::fromLatin1(name) != u"Panel11" && QString::fromLatin1(name) != u"ListBox1") {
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
    EXPECT_EQ(child<QPushButton>("Button29")->text(), texts::updateDirectory);
    EXPECT_EQ(child<QPushButton>("Button12")->text(), QStringLiteral(" اضغط هنا لتحديث المنتجات"));
    EXPECT_EQ(child<QPushButton>("Button40")->text(),
              QStringLiteral("اضغط هنا لمعرفة اخر التحديثات وحالة المتجر "));
    EXPECT_EQ(child<QLabel>("Label27")->text(),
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
    EXPECT_EQ(child<QTextEdit>("Memo1")->toPlainText(), "first\nsecond");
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
    EXPECT_EQ(child<QPushButton>("Label8")->text(), "الأربعاء 2026 01 07");

    // A day file named while the day name followed the machine's language is still shown.
    const QString machineNamed = dayText(clock.now(), QLocale::system());
    ASSERT_NE(machineNamed, dayText(clock.now()));
    writeFile(machineNamed, "older notes");
    start();
    EXPECT_EQ(child<QTextEdit>("Memo1")->toPlainText(), "older notes");
    QTest::mouseClick(child<QPushButton>("Label8"), Qt::LeftButton);
    EXPECT_EQ(readFileBytes(filePath(dayText(clock.now()))), "older notes");
}

TEST_F(StartUp, TabVisitsEachPageInReadingOrder)
{
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto* tabs = child<QTabWidget>("TabControl1");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        const QList<QWidget*> stops = tabStops(tabs->currentWidget());
        EXPECT_EQ(outOfReadingOrder(stops), QStringList()) << tabs->tabText(i).toStdString();
        for (const char* decorative : {"Image1", "Image12", "Image23"})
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
        {"TMSFMXEdit12", texts::placeholderName, ""},
        {"TMSFMXEdit12", texts::placeholderName + u' ', texts::placeholderName + u' '},
        {"TMSFMXEdit12", "Ali", "Ali"},
        {"TMSFMXEdit13", texts::placeholderMobile, ""},
        {"TMSFMXEdit13", texts::placeholderName, texts::placeholderName},
        {"TMSFMXEdit15", texts::placeholderCity, ""},
        {"TMSFMXEdit16", texts::placeholderAddress, ""},
        {"TMSFMXEdit16", u' ' + texts::placeholderAddress, u' ' + texts::placeholderAddress},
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
    child<QLineEdit>("TMSFMXEdit12")->setText(" Sami ");
    QTest::mouseClick(child<QPushButton>("Button17"), Qt::LeftButton);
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
    auto* name = child<QLineEdit>("TMSFMXEdit12");
    name->clear();
    QGuiApplication::clipboard()->setText("علي\r\nحسن\n");
    name->setFocus();
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), "عليحسن");
    child<QLineEdit>("TMSFMXEdit13")->setText("٠٩٣٣\u2028");
    child<QLineEdit>("TMSFMXEdit15")->setText("پ 😀");
    QTest::mouseClick(child<QPushButton>("SpeedButton1"), Qt::LeftButton);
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
    auto* panel = child<QWidget>("Panel11");
    auto* button = child<QPushButton>("SpeedButton2");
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
        QTest::mouseClick(child<QToolButton>("CornerButton5"), Qt::LeftButton);
        EXPECT_EQ(form->day(), QDateTime(expected, QTime(23, 15)));
        EXPECT_EQ(child<QPushButton>("Label8")->text(),
                  QLocale(QLocale::Arabic).dayName(expected.dayOfWeek()) + u' ' +
                      expected.toString(QStringLiteral("yyyy MM dd")));
        EXPECT_EQ(child<QTextEdit>("Memo1")->toPlainText(), "notes of february");
        EXPECT_TRUE(child<QToolButton>("Image2")->isHidden());

        QTest::mouseClick(child<QToolButton>("CornerButton6"), Qt::LeftButton);
        EXPECT_EQ(form->day().date(), QDate(year, 3, 1));
        EXPECT_TRUE(child<QTextEdit>("Memo1")->toPlainText().isEmpty());
    }
}

TEST_F(DayNotes, ClickingTheDayTextSavesTheNoteArea)
{
    start();
    const QString file = filePath(dayText(clock.now()));
    auto* memo = child<QTextEdit>("Memo1");
    auto* dayButton = child<QPushButton>("Label8");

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
    auto* memo = child<QTextEdit>("Memo1");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("سلام"));
    memo->setPlainText(QStringLiteral("سلام\nسلام"));
    QTest::mouseClick(child<QPushButton>("Label8"), Qt::LeftButton);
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

    auto* memo = child<QTextEdit>("Memo1");
    memo->setPlainText("new notes");
    QTest::mouseClick(child<QPushButton>("Label8"), Qt::LeftButton);
    child<QLineEdit>("TMSFMXEdit12")->setText("Sami");
    QTest::mouseClick(child<QPushButton>("Button17"), Qt::LeftButton);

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
    auto* tabs = child<QTabWidget>("TabControl1");
    QTabBar* bar = tabs->tabBar();
    const int shopping = tabs->indexOf(child<QWidget>("TabItem6"));

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(shopping).center());
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabItem4");

    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(shopping);
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabItem4") << "not by the keyboard either";

    form->showStoreCard();
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabItem6");
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(shopping).center());
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabItem4") << "after a pick too";
}

TEST_F(Navigation, ButtonsShowTheOtherWindows)
{
    start();
    QTest::mouseClick(child<QPushButton>("Button13"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("Button9"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("Button42"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("Button15"), Qt::LeftButton);
    EXPECT_EQ(servicesShown, 2);
    EXPECT_EQ(cameraShown, 1);
    EXPECT_EQ(shoppingShown, 1);
}

TEST_F(Navigation, CoverPictureClickSwitchesTheSensorOnAndFocusesTheNotes)
{
    start();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    child<QTabWidget>("TabControl1")->setCurrentIndex(1);
    auto* cover = child<QToolButton>("Image2");
    EXPECT_TRUE(cover->isVisible());
    QTest::mouseClick(cover, Qt::LeftButton);
    EXPECT_FALSE(cover->isVisible());
    EXPECT_TRUE(child<QCheckBox>("swLocationSensorActive")->isChecked());
    EXPECT_TRUE(child<QTextEdit>("Memo1")->hasFocus());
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
