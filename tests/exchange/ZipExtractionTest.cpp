#include "LibZipReader.h"
#include "TestFiles.h"
#include "ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace nuvo::test {
namespace {

TEST(ZipExtraction, HostileMembersLandNowhereOutsideTheTarget)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("store");
    QDir().mkpath(target);
    EXPECT_TRUE(putFile(target + "/12.jsn", "old"));
    const QString archive = dir.filePath("a.zip");
    ASSERT_TRUE(writeZip(archive, {{"12.jsn", "new catalogue"},
                                   {"../evil", "escaped"},
                                   {"/tmp/nuvomart-absolute-evil", "absolute"},
                                   {"sub/../../evil2", "escaped"},
                                   {"link", "/etc/passwd", true},
                                   {"pics/1.jpg", "picture"},
                                   {".bashrc", "rm -rf ~"},
                                   {".config/autostart/evil.desktop", "[Desktop Entry]"},
                                   {"..", "dots"},
                                   {"c:\\evil", "drive"},
                                   {"10001.jpg", "picture"}}));
    LibZipReader reader;
    EXPECT_FALSE(reader.extractAll(archive, target, {})) << "some members were refused";
    EXPECT_EQ(fileBytes(target + "/12.jsn"), "new catalogue");
    EXPECT_EQ(fileBytes(target + "/10001.jpg"), "picture");
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                     QDir::System),
              QStringList({"10001.jpg", "12.jsn"}))
        << "no folder, dot-file or symlink is made";
    EXPECT_FALSE(QFile::exists(dir.filePath("evil")));
    EXPECT_FALSE(QFile::exists(dir.filePath("evil2")));
    EXPECT_FALSE(QFile::exists("/tmp/nuvomart-absolute-evil"));

    // Asked for one member, the reader writes that one and passes the others over.
    QTemporaryDir only;
    EXPECT_TRUE(reader.extractAll(archive, only.path(), {"12.jsn"}));
    EXPECT_EQ(QDir(only.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({"12.jsn"}));

    // A member over the size bound is not written, not even in part.
    ZipLimits tiny;
    tiny.memberBound = 8;
    LibZipReader small(tiny);
    EXPECT_TRUE(putFile(target + "/12.jsn", "old"));
    EXPECT_FALSE(small.extractAll(archive, target, {}));
    EXPECT_EQ(fileBytes(target + "/12.jsn"), "old");

    // A member whose headers claim 4 GiB is not written, and nothing of it is left.
    ASSERT_TRUE(writeZip(dir.filePath("huge.zip"), {{"huge.bin", QByteArray(64, 'h')}}));
    QByteArray huge = fileBytes(dir.filePath("huge.zip"));
    const QByteArray claim("\xF0\xFF\xFF\xFF", 4);
    huge.replace(22, 4, claim); // local header: uncompressed size
    const qsizetype central = huge.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    huge.replace(central + 24, 4, claim); // central directory: uncompressed size
    EXPECT_TRUE(putFile(dir.filePath("huge.zip"), huge));
    EXPECT_FALSE(reader.extractAll(dir.filePath("huge.zip"), target, {}));
    EXPECT_TRUE(QDir(target).entryList({"huge*"}, QDir::Files | QDir::Hidden).isEmpty());

    EXPECT_TRUE(putFile(dir.filePath("corrupt.zip"), "PK\x03\x04 not really"));
    EXPECT_FALSE(reader.extractAll(dir.filePath("corrupt.zip"), target, {}));
    EXPECT_FALSE(reader.extractAll(dir.filePath("absent.zip"), target, {}));
}

// Bombs and budgets: a small archive never unpacks more than the reader allows,
// and an archive over its budget writes nothing at all.
TEST(ZipExtraction, ASmallArchiveCannotFillTheDisk)
{
    QTemporaryDir dir;
    const auto written = [&](const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    };
    // 16 MiB of zeros pack into about 16 KB.
    const QString bomb = dir.filePath("bomb.zip");
    ASSERT_TRUE(writeZip(bomb, {{"12.jsn", "catalogue"}, {"zeros.bin", QByteArray(16 << 20, 0)}}));
    ASSERT_LT(QFileInfo(bomb).size(), 1 << 20);
    // Forty members of 1 MiB each stay under the ratio floor one by one, not together.
    QList<ZipMember> many{{"12.jsn", "catalogue"}};
    for (int i = 0; i < 40; ++i)
        many.append({QString("z%1.bin").arg(i), QByteArray(1 << 20, 0)});
    const QString spread = dir.filePath("spread.zip");
    ASSERT_TRUE(writeZip(spread, many));
    // A catalogue that packs as text does: about 4 to 1.
    QByteArray text;
    for (int i = 0; text.size() < (3 << 20); ++i)
        text += QByteArray::number(quint64(i) * 2654435761u % 1000003) + "!" +
                QByteArray::number(i * 7) + "!product " + QByteArray::number(i) + "\r\n";
    const QString real = dir.filePath("real.zip");
    ASSERT_TRUE(writeZip(real, {{"12.jsn", text}, {"10001.jpg", "picture"}}));

    LibZipReader reader;
    QTemporaryDir a, b, c;
    EXPECT_FALSE(reader.extractAll(bomb, a.path(), {}));
    EXPECT_EQ(written(a.path()), QStringList{"12.jsn"}) << "the bomb member is refused alone";
    EXPECT_FALSE(reader.extractAll(spread, b.path(), {}));
    EXPECT_TRUE(written(b.path()).isEmpty()) << "the whole archive is refused before writing";
    EXPECT_TRUE(reader.extractAll(real, c.path(), {}));
    EXPECT_EQ(fileBytes(c.filePath("12.jsn")), text);

    struct Case {
        const char* name;
        ZipLimits limits;
    };
    ZipLimits archiveBound;
    archiveBound.archiveBound = 1 << 20;
    ZipLimits noDisk;
    noDisk.diskReserve = std::numeric_limits<qint64>::max() / 2;
    for (const Case& limit : {Case{"all members together over the archive bound", archiveBound},
                              Case{"free disk minus the reserve", noDisk}}) {
        SCOPED_TRACE(limit.name);
        QTemporaryDir target;
        EXPECT_TRUE(putFile(target.filePath("12.jsn"), "old"));
        EXPECT_FALSE(LibZipReader(limit.limits).extractAll(real, target.path(), {}));
        EXPECT_EQ(written(target.path()), QStringList{"12.jsn"});
        EXPECT_EQ(fileBytes(target.filePath("12.jsn")), "old") << "nothing is written at all";
    }
}

} // namespace
} // namespace nuvo::test
