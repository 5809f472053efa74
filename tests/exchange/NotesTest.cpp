#include "Fakes.h"
#include "FileError.h"
#include "NoteFiles.h"
#include "QtPrinters.h"
#include "WebAddress.h"

#include <QUrl>
#include <QUrlQuery>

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
    } cases[] = {{33.5138, "33.5138"},
                 {-0.000001, "-0.000001"},
                 {0, "0"},
                 {12345.678912, "12345.679"},
                 {36.27, "36.27"},
                 {0.00001, "0.00001"},
                 {-33.123456789, "-33.123457"},
                 {180, "180"},
                 {0.00000012345678, "0.00000012345678"}};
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
        {"0.000001-36.2", "0.000001", "36.2"},
        {"1E-6-36.2", "1E-6", "36.2"},
        {"-1E-6-36.2", "-1E-6", "36.2"},
    };
    for (const auto& c : cases) {
        const PositionTexts p = splitPositionLine(c.line);
        EXPECT_EQ(p.latitude, c.latitude) << c.line.toStdString();
        EXPECT_EQ(p.longitude, c.longitude) << c.line.toStdString();
    }
    EXPECT_EQ(mapLink("https://maps.example/", splitPositionLine("33.51-36.27")),
              "https://maps.example/maps?q=33.51,36.27");
    // A fetched line cannot add parameters or a fragment to the map address.
    const QUrl hostile(
        mapLink("https://maps.example/", splitPositionLine("33.5&z=3&q=elsewhere#x-36.2")));
    EXPECT_EQ(hostile.query(QUrl::FullyEncoded), "q=33.5%26z%3D3%26q%3Delsewhere%23x,36.2");
    EXPECT_FALSE(hostile.hasFragment());
    EXPECT_EQ(QUrlQuery(hostile).queryItemValue("q", QUrl::FullyDecoded),
              "33.5&z=3&q=elsewhere#x,36.2");
    EXPECT_EQ(positionText(splitPositionLine(positionText(0.000001) + "-36.2").latitude.toDouble()),
              "0.000001")
        << "a tiny latitude is written and read back in fixed form";
}

TEST(WebAddresses, OnlyHttpAndHttpsWithAHostAreOpened)
{
    RecordingUrlOpener opener;
    for (const QString refused :
         {"", "file:///etc/passwd", "/etc/passwd", "prlist.html", "javascript:alert(1)",
          "https://javascript:alert(1)", "ftp://shop.example/x", "data:text/html,x", "https://"}) {
        EXPECT_FALSE(isWebAddress(refused)) << refused.toStdString();
        EXPECT_THROW(openWebAddress(opener, refused), FileError) << refused.toStdString();
    }
    EXPECT_TRUE(opener.opened.isEmpty());
    for (const QString web :
         {"https://shop.example/p.html", "HTTP://shop.example", "https://متجر.example/صفحة"})
        openWebAddress(opener, web);
    EXPECT_EQ(opener.opened.size(), 3);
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
