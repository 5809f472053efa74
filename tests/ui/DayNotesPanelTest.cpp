/*
 * Checks the notes tab's day navigation and saving. Stepping back from the first of March must
 * land on the last day of February in both a leap year and a common year. Clicking the day text
 * saves the note area to that day's file with CRLF line endings. A file loaded in a single-byte
 * code page must be saved back in the same encoding.
 */
#include "MainWindowFixture.h"

#include "DayNotes.h"
#include "Texts.h"

#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

using DayNotes = MainWindowFixture;

TEST_F(DayNotes, SteppingBackFromFirstOfMarchGivesLastDayOfFebruary)
{
    // 2024 is a leap year, so the step lands on the 29th; in 2023 it lands on the 28th.
    for (auto [year, lastDay] : {std::pair{2024, 29}, std::pair{2023, 28}}) {
        SCOPED_TRACE(year);
        // A late time of day checks that the step moves only the date and keeps 23:15.
        clock.set(QDateTime(QDate(year, 3, 1), QTime(23, 15)));
        start();
        openTab(ui::kNotesTab);
        const QDate expected(year, 2, lastDay);
        // The February file exists before the click, so its loading shows in the note area.
        writeFile(dayText(expected.startOfDay()), "notes of february");
        QTest::mouseClick(child<QToolButton>(ui::kPreviousDayButton), Qt::LeftButton);
        EXPECT_EQ(mainWindow->day(), QDateTime(expected, QTime(23, 15)));
        EXPECT_EQ(child<QPushButton>(ui::kDayButton)->text(),
                  QLocale(QLocale::Arabic).dayName(expected.dayOfWeek()) + u' ' +
                      expected.toString(QStringLiteral("yyyy MM dd")));
        EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(), u"notes of february"_s);
        EXPECT_TRUE(child<QToolButton>(ui::kCoverPicture)->isHidden());

        QTest::mouseClick(child<QToolButton>(ui::kNextDayButton), Qt::LeftButton);
        // Stepping forward returns to the first of March, which has no file, so the note area is
        // cleared.
        EXPECT_EQ(mainWindow->day().date(), QDate(year, 3, 1));
        EXPECT_TRUE(child<QTextEdit>(ui::kNoteArea)->toPlainText().isEmpty());
    }
}

TEST_F(DayNotes, ClickingTheDayTextSavesTheNoteArea)
{
    start();
    openTab(ui::kNotesTab);
    const QString file = filePath(dayText(clock.now()));
    auto* memo = child<QTextEdit>(ui::kNoteArea);
    auto* dayButton = child<QPushButton>(ui::kDayButton);

    QTest::mouseClick(dayButton, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(file));
    // Saving an empty area still creates the file, with no bytes in it.
    EXPECT_EQ(readFileBytes(file), QByteArray()) << "an empty note area gives an empty file";

    memo->setPlainText(QStringLiteral("شراء خبز\nدفع الفاتورة\n"));
    QTest::mouseClick(dayButton, Qt::LeftButton);
    // Lines are joined with CRLF, and the trailing newline is dropped.
    EXPECT_EQ(readFileBytes(file), QStringLiteral("شراء خبز\r\nدفع الفاتورة").toUtf8());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DayNotes, SavedInTheEncodingOfTheFileLoaded)
{
    // The stores' machines write the Arabic code page; a day file from one stays in it.
    writeFile(dayText(clock.now()), QByteArray("\xD3\xE1\xC7\xE3"));
    start();
    openTab(ui::kNotesTab);
    auto* memo = child<QTextEdit>(ui::kNoteArea);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("سلام"));
    memo->setPlainText(QStringLiteral("سلام\nسلام"));
    // After editing, the save keeps the code page of the loaded file and writes a CRLF line break
    // rather than UTF-8.
    QTest::mouseClick(child<QPushButton>(ui::kDayButton), Qt::LeftButton);
    EXPECT_EQ(readFileBytes(filePath(dayText(clock.now()))),
              QByteArray("\xD3\xE1\xC7\xE3\r\n\xD3\xE1\xC7\xE3"));
}

} // namespace
} // namespace nuvo::test
