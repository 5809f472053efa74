#include "NoteFiles.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace nuvo::test {
namespace {

TEST(NoteNames, KindAndModeLetters)
{
    EXPECT_EQ(noteFileName("0999", NoteKind::Message, false), "0999.dddd");
    EXPECT_EQ(noteFileName("0999", NoteKind::Message, true), "0999.ddss");
    EXPECT_EQ(noteFileName("0999", NoteKind::ProfilePosition, false), "0999.ggdd");
    EXPECT_EQ(noteFileName("0999", NoteKind::ProfilePosition, true), "0999.ggss");
    EXPECT_EQ(noteFileName("0933", NoteKind::StorePosition, false), "0933.nndd");
    EXPECT_EQ(noteFileName("0933", NoteKind::StorePosition, true), "0933.nnss");
    EXPECT_EQ(noteFileName("", NoteKind::Message, false), ".dddd");

    EXPECT_TRUE(hasNoteExtension("A.dddd", "dddd"));
    EXPECT_TRUE(hasNoteExtension(".dddd", "dddd"));
    EXPECT_FALSE(hasNoteExtension("A.x.dddd", "dddd"));
    EXPECT_FALSE(hasNoteExtension("A.DDDD", "dddd"));
    EXPECT_FALSE(hasNoteExtension("Adddd", "dddd"));
}

TEST(PositionTexts, GeneralFormWithEightSignificantDigits)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {{33.5138, "33.5138"},          {-0.000001, "-1E-6"}, {0, "0"},
                 {12345.678912, "12345.679"},   {36.27, "36.27"},     {0.00001, "0.00001"},
                 {-33.123456789, "-33.123457"}, {180, "180"}};
    for (const auto& c : cases)
        EXPECT_EQ(positionText(c.value), c.text) << c.value;
}

TEST(PositionTexts, LinesSplitAtTheFirstSeparatingDash)
{
    const struct {
        QString line;
        QString latitude;
        QString longitude;
    } cases[] = {
        {"33.51-36.27", "33.51", "36.27"},
        {"-33.5-36.2", "-33.5", "36.2"},
        {"33.5--36.2", "33.5", "-36.2"},
        {"no dash at all, a long line", "", "no dash at all, a lo"},
        {"1-123456789012345678901234", "1", "12345678901234567890"},
    };
    for (const auto& c : cases) {
        const PositionTexts p = splitPositionLine(c.line);
        EXPECT_EQ(p.latitude, c.latitude) << c.line.toStdString();
        EXPECT_EQ(p.longitude, c.longitude) << c.line.toStdString();
    }
    EXPECT_EQ(mapLink("https://maps.example/", splitPositionLine("33.51-36.27")),
              "https://maps.example/maps?q=33.51,36.27");
}

TEST(NoteStamps, MidnightLeavesTheTimeOut)
{
    EXPECT_EQ(dateTimeStamp(QDateTime(QDate(2026, 3, 7), QTime(0, 0))), "2026_03_07");
    EXPECT_TRUE(
        dateTimeStamp(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 7))).startsWith("2026_03_07 "));
    EXPECT_EQ(messageLogEntry("s", {"a", "b"}), QStringList({"s", " ", "a", "b"}));
}

} // namespace
} // namespace nuvo::test
