/*
 * Checks the small text helpers used when exchanging notes. It covers how a note file name is
 * built from a number, a kind and a mode flag, how a coordinate is printed, and how a fetched
 * position line is split and turned into a map link. It also checks which web addresses may be
 * opened and how date stamps and message log entries are built. Each test calls free functions
 * with literal inputs, and no file is touched. Only the web-address test uses a fake: a recording
 * opener that keeps every address passed to it.
 */
#include "Fakes.h"
#include "FileError.h"
#include "NoteFiles.h"
#include "QtPrinters.h"
#include "WebAddress.h"

#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// The extension is two letters for the kind followed by two for the flag: false gives "dd" and
// true gives "ss". So "0933" as a store position with the flag set becomes "0933.nnss", and an
// empty number still yields the bare extension.
TEST(NoteNames, KindAndModeLetters)
{
    EXPECT_EQ(noteFileName(u"0999"_s, NoteKind::Message, false), u"0999.dddd"_s);
    EXPECT_EQ(noteFileName(u"0999"_s, NoteKind::Message, true), u"0999.ddss"_s);
    EXPECT_EQ(noteFileName(u"0999"_s, NoteKind::ProfilePosition, false), u"0999.ggdd"_s);
    EXPECT_EQ(noteFileName(u"0999"_s, NoteKind::ProfilePosition, true), u"0999.ggss"_s);
    EXPECT_EQ(noteFileName(u"0933"_s, NoteKind::StorePosition, false), u"0933.nndd"_s);
    EXPECT_EQ(noteFileName(u"0933"_s, NoteKind::StorePosition, true), u"0933.nnss"_s);
    EXPECT_EQ(noteFileName(QString(), NoteKind::Message, false), u".dddd"_s);

    // A name matches only when everything after its one dot equals the extension exactly. A second
    // dot, a different letter case or no dot at all fails.
    EXPECT_TRUE(hasNoteExtension(u"A.dddd"_s, u"dddd"_s));
    EXPECT_TRUE(hasNoteExtension(u".dddd"_s, u"dddd"_s));
    EXPECT_FALSE(hasNoteExtension(u"A.x.dddd"_s, u"dddd"_s));
    EXPECT_FALSE(hasNoteExtension(u"A.DDDD"_s, u"dddd"_s));
    EXPECT_FALSE(hasNoteExtension(u"Adddd"_s, u"dddd"_s));
}

// At most eight significant digits are kept, and the exponent form is never used. For example,
// 12345.678912 becomes 12345.679, while 0.00000012345678 is written out in full.
TEST(PositionTexts, GeneralFormWithEightSignificantDigits)
{
    const struct {
        double value;
        QString text;
    } cases[] = {{33.5138, u"33.5138"_s},
                 {-0.000001, u"-0.000001"_s},
                 {0, u"0"_s},
                 {12345.678912, u"12345.679"_s},
                 {36.27, u"36.27"_s},
                 {0.00001, u"0.00001"_s},
                 {-33.123456789, u"-33.123457"_s},
                 {180, u"180"_s},
                 {0.00000012345678, u"0.00000012345678"_s}};
    for (const auto& c : cases)
        EXPECT_EQ(positionText(c.value), c.text) << c.value;
}

// A leading minus stays with the latitude, and a dash right after the separator becomes the
// longitude's sign. A dash right after "E", as in "1E-6", stays inside the number. A line with no
// separator gives an empty latitude, and the longitude is cut to twenty characters in every case.
TEST(PositionTexts, LinesSplitAtTheFirstSeparatingDash)
{
    const struct {
        QString line;
        QString latitude;
        QString longitude;
    } cases[] = {
        {u"33.51-36.27"_s, u"33.51"_s, u"36.27"_s},
        {u"-33.5-36.2"_s, u"-33.5"_s, u"36.2"_s},
        {u"33.5--36.2"_s, u"33.5"_s, u"-36.2"_s},
        {u"no dash at all, a long line"_s, QString(), u"no dash at all, a lo"_s},
        {u"1-123456789012345678901234"_s, u"1"_s, u"12345678901234567890"_s},
        {u"0.000001-36.2"_s, u"0.000001"_s, u"36.2"_s},
        {u"1E-6-36.2"_s, u"1E-6"_s, u"36.2"_s},
        {u"-1E-6-36.2"_s, u"-1E-6"_s, u"36.2"_s},
    };
    for (const auto& c : cases) {
        const PositionTexts p = splitPositionLine(c.line);
        EXPECT_EQ(p.latitude, c.latitude) << c.line.toStdString();
        EXPECT_EQ(p.longitude, c.longitude) << c.line.toStdString();
    }
    // The link is the base address, "maps?q=", then latitude and longitude joined by a comma.
    EXPECT_EQ(mapLink(u"https://maps.example/"_s, splitPositionLine(u"33.51-36.27"_s)),
              u"https://maps.example/maps?q=33.51,36.27"_s);
    // A fetched line cannot add parameters or a fragment to the map address.
    const QUrl hostile(
        mapLink(u"https://maps.example/"_s, splitPositionLine(u"33.5&z=3&q=elsewhere#x-36.2"_s)));
    // "&", "=" and "#" from the line are percent-encoded inside the single q value, so decoding q
    // gives back the fetched text unchanged.
    EXPECT_EQ(hostile.query(QUrl::FullyEncoded), u"q=33.5%26z%3D3%26q%3Delsewhere%23x,36.2"_s);
    EXPECT_FALSE(hostile.hasFragment());
    EXPECT_EQ(QUrlQuery(hostile).queryItemValue(u"q"_s, QUrl::FullyDecoded),
              u"33.5&z=3&q=elsewhere#x,36.2"_s);
    // A value printed by positionText, split out of a line and parsed again prints back as the
    // same text.
    EXPECT_EQ(
        positionText(splitPositionLine(positionText(0.000001) + u"-36.2"_s).latitude.toDouble()),
        u"0.000001"_s)
        << "a tiny latitude is written and read back in fixed form";
}

// Each refused address both fails isWebAddress and makes openWebAddress throw FileError. The
// scheme is compared without regard to case, and a host in Arabic letters is accepted.
TEST(WebAddresses, OnlyHttpAndHttpsWithAHostAreOpened)
{
    RecordingUrlOpener opener;
    for (const QString& refused :
         {QString(), u"file:///etc/passwd"_s, u"/etc/passwd"_s, u"prlist.html"_s,
          u"javascript:alert(1)"_s, u"https://javascript:alert(1)"_s, u"ftp://shop.example/x"_s,
          u"data:text/html,x"_s, u"https://"_s}) {
        EXPECT_FALSE(isWebAddress(refused)) << refused.toStdString();
        EXPECT_THROW(openWebAddress(opener, refused), FileError) << refused.toStdString();
    }
    // Every refusal happens before the opener is called, so nothing was recorded.
    EXPECT_TRUE(opener.opened.isEmpty());
    for (const QString& web : {u"https://shop.example/p.html"_s, u"HTTP://shop.example"_s,
                               u"https://متجر.example/صفحة"_s})
        openWebAddress(opener, web);
    EXPECT_EQ(opener.opened.size(), 3);
}

// Midnight gives only the date as year_month_day; any other time adds a space and then the time.
TEST(NoteStamps, MidnightLeavesTheTimeOut)
{
    EXPECT_EQ(dateTimeStamp(QDateTime(QDate(2026, 3, 7), QTime(0, 0))), u"2026_03_07"_s);
    EXPECT_TRUE(
        dateTimeStamp(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 7))).startsWith(u"2026_03_07 "_s));
    // The entry is the stamp, then a line holding one space, then the message lines in order.
    EXPECT_EQ(messageLogEntry(u"s"_s, {u"a"_s, u"b"_s}),
              QStringList({u"s"_s, u" "_s, u"a"_s, u"b"_s}));
}

} // namespace
} // namespace nuvo::test
