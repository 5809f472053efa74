/*
 * Covers where the program keeps its data and how the user's profile and the company login are
 * read from and written to text files there. dataFolder picks and creates the folder, and
 * lockDataFolder lets only one running copy hold it. loadProfile, saveProfile, loadCompanyLogin
 * and the ProfileFile object map file lines to fields by position. ProfileFile remembers the
 * encoding of the last file it read and writes in that encoding, so the order of loads and saves
 * decides the bytes written. Each fixture test works in its own temporary folder.
 */
#include "Profile.h"
#include "DataFolder.h"
#include "DayNotes.h"
#include "FileError.h"
#include "ProfileFile.h"
#include "QtPrinters.h"
#include "Texts.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

using namespace nuvo;

namespace {

// Test mode points writable locations at a test-only folder, so removing it cannot touch a real
// user's data. With an empty argument the per-user folder is returned and made. A given path is
// made along with its parents. A path that is a plain file, or lies below one, throws FileError.
TEST(DataFolder, TheCommandLineFolderOrThePerUserFolderMadeOnFirstUse)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir(perUser).removeRecursively();
    EXPECT_EQ(dataFolder(QString()), perUser);
    EXPECT_TRUE(QFileInfo(perUser).isDir()) << "made on the first start";
    EXPECT_NE(dataFolder(QString()), QDir::currentPath());

    QTemporaryDir dir;
    EXPECT_EQ(dataFolder(dir.filePath(u"a/b"_s)), dir.filePath(u"a/b"_s));
    EXPECT_TRUE(QFileInfo(dir.filePath(u"a/b"_s)).isDir());
    writeFileAtomic(dir.filePath(u"file"_s), "x");
    EXPECT_THROW(dataFolder(dir.filePath(u"file"_s)), FileError);
    EXPECT_THROW(dataFolder(dir.filePath(u"file/sub"_s)), FileError);
}

// One copy of the program per data folder: the next one is refused while the first runs,
// and takes the folder over once the first was killed without letting it go.
TEST(DataFolder, HeldByOneRunningCopyAtATime)
{
    QTemporaryDir dir;
    const QString folder = dataFolder(dir.path());
    // The folder stays held while the returned pointer lives. While it is held, a second call
    // throws; resetting the pointer releases the folder.
    auto first = lockDataFolder(folder);
    ASSERT_NE(first, nullptr);
    EXPECT_THROW(lockDataFolder(folder), FileError);
    first.reset();
    EXPECT_NE(lockDataFolder(folder), nullptr);

    // A lock left by a copy that no longer runs, as SIGKILL leaves it.
    QProcess ended;
    ended.start(u"/bin/true"_s);
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    // The lock file is written by hand with the dead process number, a program name and this
    // host's name, each on its own line. Because that process has ended, lockDataFolder takes the
    // folder over instead of refusing it.
    writeFileAtomic(dir.filePath(u".nuvomart.lock"_s),
                    QByteArray::number(deadPid) + "\nnuvomart\n" +
                        QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_NE(lockDataFolder(folder), nullptr);
}

// Gives each test a fresh temporary folder. currentDir ends in a slash so that a file name can be
// appended to it directly, as writeFile does.
class ProfileFileTest : public ::testing::Test {
protected:
    QString currentDir() const { return m_dir.path() + u'/'; }
    void writeFile(const QString& name, const QByteArray& bytes)
    {
        writeFileAtomic(currentDir() + name, bytes);
    }
    QTemporaryDir m_dir;
};

// Lines fill name, mobile, city and address in that order. A file of one line sets nothing, and
// lines past the fourth are ignored. CR LF and LF both end a line, and values keep their blanks.
TEST_F(ProfileFileTest, FieldsFollowTheNumberOfLines)
{
    struct Case {
        const char* name;
        QByteArray file;
        Profile expected;
    };
    const Profile placeholders = profilePlaceholders();
    const Case cases[] = {
        {"one line sets nothing", "Ali", placeholders},
        {"two lines: name and mobile",
         "Ali\r\n0999",
         {u"Ali"_s, u"0999"_s, placeholders.city, placeholders.address}},
        {"three lines",
         "Ali\r\n0999\r\nHoms",
         {u"Ali"_s, u"0999"_s, u"Homs"_s, placeholders.address}},
        {"four lines",
         "Ali\r\n0999\r\nHoms\r\nMain st",
         {u"Ali"_s, u"0999"_s, u"Homs"_s, u"Main st"_s}},
        {"fifth line ignored",
         "Ali\n0999\nHoms\nMain st\nextra",
         {u"Ali"_s, u"0999"_s, u"Homs"_s, u"Main st"_s}},
        {"values not trimmed",
         " Ali \r\n0999",
         {u" Ali "_s, u"0999"_s, placeholders.city, placeholders.address}},
        {"empty line gets its placeholder",
         "\r\n0999",
         {placeholders.name, u"0999"_s, placeholders.city, placeholders.address}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kProfileFile, c.file);
        // withPlaceholders gives every field that loadProfile left unset, or read as an empty
        // line, the matching value from profilePlaceholders.
        EXPECT_EQ(withPlaceholders(loadProfile(currentDir()).profile), c.expected);
    }
}

TEST_F(ProfileFileTest, MissingFileGivesPlaceholders)
{
    // With no file, every field ends up as its placeholder and no encoding is recorded.
    const ProfileRead read = loadProfile(currentDir());
    EXPECT_EQ(withPlaceholders(read.profile), profilePlaceholders());
    EXPECT_FALSE(read.encoding.has_value());
}

// Saving trims each field and joins the lines with CR LF, with no line end after the last one. The
// NameAndMobile choice writes only the first two lines. A placeholder value is written as ordinary
// text.
TEST_F(ProfileFileTest, SaveWritesTrimmedFieldsInTwoOrFourLines)
{
    const Profile profile{u" Ali "_s, u"0999 "_s, texts::placeholderCity, u"Main st"_s};
    saveProfile(currentDir(), profile, ProfileLines::All, TextEncoding::Utf8);
    EXPECT_EQ(readFileBytes(currentDir() + kProfileFile),
              QByteArray("Ali\r\n0999\r\n") + texts::placeholderCity.toUtf8() + "\r\nMain st");

    saveProfile(currentDir(), profile, ProfileLines::NameAndMobile, TextEncoding::Utf8);
    EXPECT_EQ(readFileBytes(currentDir() + kProfileFile), QByteArray("Ali\r\n0999"));

    // A placeholder saved as text comes back as that field's value.
    const Profile back = withPlaceholders(loadProfile(currentDir()).profile);
    EXPECT_EQ(back.city, texts::placeholderCity);
}

// Before anything is read, ProfileFile writes UTF-8 without a mark. Once a UTF-16 LE profile has
// been loaded, the next save writes UTF-16 LE.
TEST_F(ProfileFileTest, WrittenInTheEncodingOfTheLastFileRead)
{
    ProfileFile file(currentDir());
    const Profile profile{u"علي"_s, u"0999"_s, u"حمص"_s, u"شارع"_s};
    file.save(profile, ProfileLines::NameAndMobile);
    EXPECT_EQ(readFileBytes(currentDir() + kProfileFile),
              QByteArray("\xD8\xB9\xD9\x84\xD9\x8A\r\n0999"))
        << "UTF-8 without a mark before any file was read";

    writeFile(kProfileFile, encodeText(QStringLiteral("Ali\r\n0999"), TextEncoding::Utf16LE));
    EXPECT_EQ(file.load().name, u"Ali"_s);
    file.save(profile, ProfileLines::NameAndMobile);
    EXPECT_EQ(readFileBytes(currentDir() + kProfileFile),
              encodeText(QStringLiteral("علي\r\n0999"), TextEncoding::Utf16LE));

    // The login record read next sets the encoding; a missing one leaves it.
    writeFile(kCompanyLoginFile, encodeText(QStringLiteral("pw\r\nname"), TextEncoding::Utf8Bom));
    EXPECT_EQ(file.loadCompanyLogin({}).password, u"pw"_s);
    QFile::remove(currentDir() + kProfileFile);
    file.load();
    EXPECT_EQ(file.encoding(), TextEncoding::Utf8Bom);
}

// The first line is the password. Two or more lines also set the name, three or more the mobile,
// and exactly four the note. A single line changes nothing, and any field not taken keeps its
// value from the login passed in.
TEST_F(ProfileFileTest, CompanyLoginTakesValuesByLineCount)
{
    struct Case {
        const char* name;
        QByteArray file;
        CompanyLogin expected;
    };
    const CompanyLogin before{u"p0"_s, u"n0"_s, u"m0"_s, u"note0"_s};
    const Case cases[] = {
        {"one line sets nothing", "pw", before},
        {"two lines", "pw\r\nname", {u"pw"_s, u"n0"_s, u"m0"_s, u"note0"_s}},
        {"three lines", "pw\r\nname\r\n0933", {u"pw"_s, u"name"_s, u"m0"_s, u"note0"_s}},
        {"four lines", "pw\r\nname\r\n0933\r\nhello", {u"pw"_s, u"name"_s, u"0933"_s, u"hello"_s}},
        {"five lines keep the note",
         "pw\r\nname\r\n0933\r\nhello\r\nx",
         {u"pw"_s, u"name"_s, u"0933"_s, u"note0"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(kCompanyLoginFile, c.file);
        EXPECT_EQ(loadCompanyLogin(currentDir(), before).login, c.expected);
    }
}

// dayText gives the locale's long day name, then year, month and day separated by spaces. The
// digits are Latin even for the Arabic locale.
TEST(DayText, LongDayNameAndDateWithLatinDigits)
{
    const QDateTime wednesday(QDate(2020, 12, 9), QTime(8, 0));
    EXPECT_EQ(dayText(wednesday, QLocale(QLocale::Arabic, QLocale::Syria)),
              QStringLiteral("الأربعاء 2020 12 09"));
    EXPECT_EQ(dayText(wednesday, QLocale(QLocale::English)),
              QStringLiteral("Wednesday 2020 12 09"));
}

} // namespace
