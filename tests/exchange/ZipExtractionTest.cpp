/*
 * Runs the zip reader against hostile, oversized, corrupt and missing archives and checks what
 * lands on disk afterwards. The first test mixes safe members with ones that climb out of the
 * target, use absolute or drive paths, are symlinks or dot-files, or sit in folders, then checks
 * that only two plain files appear. It also covers extracting a named member, a per-member size
 * bound, and headers patched to claim a huge size. The second test covers compression bombs,
 * members that are small one by one but large together, an archive bound and a disk reserve. In
 * these budget cases an over-budget archive must leave earlier files untouched.
 */
#include "LibZipReader.h"
#include "TestFiles.h"
#include "ZipWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

TEST(ZipExtraction, HostileMembersLandNowhereOutsideTheTarget)
{
    // Every path below is built inside this temporary folder, so the escape checks on "evil" and
    // "evil2" look exactly where a "../" member would land.
    QTemporaryDir dir;
    const QString target = dir.filePath(u"store"_s);
    QDir().mkpath(target);
    // A stale catalogue is put there first, so the test can tell whether the archive's copy
    // replaced it.
    EXPECT_TRUE(putFile(target + u"/12.jsn"_s, "old"));
    const QString archive = dir.filePath(u"a.zip"_s);
    ASSERT_TRUE(writeZip(archive, {{u"12.jsn"_s, "new catalogue"},
                                   {u"../evil"_s, "escaped"},
                                   {u"/tmp/nuvomart-absolute-evil"_s, "absolute"},
                                   {u"sub/../../evil2"_s, "escaped"},
                                   {u"link"_s, "/etc/passwd", true},
                                   {u"pics/1.jpg"_s, "picture"},
                                   {u".bashrc"_s, "rm -rf ~"},
                                   {u".config/autostart/evil.desktop"_s, "[Desktop Entry]"},
                                   {u".."_s, "dots"},
                                   {u"c:\\evil"_s, "drive"},
                                   {u"10001.jpg"_s, "picture"}}));
    LibZipReader reader;
    // Refused members do not stop the others: the call reports false, yet the two plain top-level
    // members are still written, as the next checks show.
    EXPECT_FALSE(reader.extractAll(archive, target, {})) << "some members were refused";
    EXPECT_EQ(fileBytes(target + u"/12.jsn"_s), "new catalogue");
    EXPECT_EQ(fileBytes(target + u"/10001.jpg"_s), "picture");
    // Hidden and System are listed so that dot-files and symlinks, including broken ones, would
    // show up. Only two names are expected, so "pics/1.jpg", ".bashrc", ".config/...", "link" and
    // ".." all leave no trace.
    EXPECT_EQ(QDir(target).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                     QDir::System),
              QStringList({u"10001.jpg"_s, u"12.jsn"_s}))
        << "no folder, dot-file or symlink is made";
    EXPECT_FALSE(QFile::exists(dir.filePath(u"evil"_s)));
    EXPECT_FALSE(QFile::exists(dir.filePath(u"evil2"_s)));
    EXPECT_FALSE(QFile::exists(u"/tmp/nuvomart-absolute-evil"_s));

    // Asked for one member, the reader writes that one and passes the others over.
    QTemporaryDir only;
    // With a member list, only "12.jsn" is considered and the hostile members are never looked at,
    // so the call succeeds.
    EXPECT_TRUE(reader.extractAll(archive, only.path(), {u"12.jsn"_s}));
    EXPECT_EQ(QDir(only.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList({u"12.jsn"_s}));

    // A member over the size bound is not written, not even in part.
    ZipLimits tiny;
    // "new catalogue" is 13 bytes, over the bound of 8, so it must be refused. The "old" content
    // written just before must survive whole rather than be cut short.
    tiny.memberBound = 8;
    LibZipReader small(tiny);
    EXPECT_TRUE(putFile(target + u"/12.jsn"_s, "old"));
    EXPECT_FALSE(small.extractAll(archive, target, {}));
    EXPECT_EQ(fileBytes(target + u"/12.jsn"_s), "old");

    // A member whose headers claim 4 GiB is not written, and nothing of it is left.
    ASSERT_TRUE(writeZip(dir.filePath(u"huge.zip"_s), {{u"huge.bin"_s, QByteArray(64, 'h')}}));
    // The archive's only member sits first, so its local header starts at byte 0 and the ZIP field
    // offsets below are counted from the file's start.
    QByteArray huge = fileBytes(dir.filePath(u"huge.zip"_s));
    const QByteArray claim("\xF0\xFF\xFF\xFF", 4);
    huge.replace(22, 4, claim); // local header: uncompressed size
    // The central directory entry is found by its signature, since its place depends on the
    // compressed data before it.
    const qsizetype central = huge.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    huge.replace(central + 24, 4, claim); // central directory: uncompressed size
    EXPECT_TRUE(putFile(dir.filePath(u"huge.zip"_s), huge));
    EXPECT_FALSE(reader.extractAll(dir.filePath(u"huge.zip"_s), target, {}));
    // Hidden is included so that a leftover partial file whose name starts with "huge" would also
    // be caught.
    EXPECT_TRUE(QDir(target).entryList({u"huge*"_s}, QDir::Files | QDir::Hidden).isEmpty());

    // The archive opens with a valid local-header signature but nothing valid follows, so it has
    // to fail while being read, not at the first check.
    EXPECT_TRUE(putFile(dir.filePath(u"corrupt.zip"_s), "PK\x03\x04 not really"));
    EXPECT_FALSE(reader.extractAll(dir.filePath(u"corrupt.zip"_s), target, {}));
    // A path that does not exist must give false rather than an empty success.
    EXPECT_FALSE(reader.extractAll(dir.filePath(u"absent.zip"_s), target, {}));
}

// Bombs and budgets: a small archive never unpacks more than the reader allows,
// and an archive over its budget writes nothing at all.
TEST(ZipExtraction, ASmallArchiveCannotFillTheDisk)
{
    QTemporaryDir dir;
    // Lists plain files, hidden ones included, so leftovers cannot hide behind a leading dot.
    const auto written = [&](const QString& folder) {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden);
    };
    // 16 MiB of zeros pack into about 16 KB.
    const QString bomb = dir.filePath(u"bomb.zip"_s);
    ASSERT_TRUE(
        writeZip(bomb, {{u"12.jsn"_s, "catalogue"}, {u"zeros.bin"_s, QByteArray(16 << 20, 0)}}));
    // The check that the archive is under 1 MiB (1 << 20 bytes) while holding 16 MiB (16 << 20
    // bytes) confirms a compression ratio far above 16 to 1.
    ASSERT_LT(QFileInfo(bomb).size(), 1 << 20);
    // Forty members of 1 MiB each stay under the ratio floor one by one, not together.
    QList<ZipMember> many{{u"12.jsn"_s, "catalogue"}};
    // Forty members of 1 MiB each make 40 MiB of output from an archive that is still small.
    for (int i = 0; i < 40; ++i)
        many.append({u"z%1.bin"_s.arg(i), QByteArray(1 << 20, 0)});
    const QString spread = dir.filePath(u"spread.zip"_s);
    ASSERT_TRUE(writeZip(spread, many));
    // A catalogue that packs as text does: about 4 to 1.
    QByteArray text;
    // Lines are added until the text passes 3 MiB (3 << 20 = 3,145,728 bytes). The varying numbers
    // keep it from packing as tightly as the zeros above.
    for (int i = 0; text.size() < (3 << 20); ++i)
        text += QByteArray::number(quint64(i) * 2654435761u % 1000003) + "!" +
                QByteArray::number(i * 7) + "!product " + QByteArray::number(i) + "\r\n";
    const QString real = dir.filePath(u"real.zip"_s);
    ASSERT_TRUE(writeZip(real, {{u"12.jsn"_s, text}, {u"10001.jpg"_s, "picture"}}));

    LibZipReader reader;
    QTemporaryDir a, b, c;
    EXPECT_FALSE(reader.extractAll(bomb, a.path(), {}));
    // The bomb member is judged on its own, so the catalogue listed before it is still written.
    EXPECT_EQ(written(a.path()), QStringList{u"12.jsn"_s}) << "the bomb member is refused alone";
    EXPECT_FALSE(reader.extractAll(spread, b.path(), {}));
    // Here the whole archive is refused before anything is written, so even the catalogue is
    // absent.
    EXPECT_TRUE(written(b.path()).isEmpty()) << "the whole archive is refused before writing";
    EXPECT_TRUE(reader.extractAll(real, c.path(), {}));
    // The large ordinary catalogue comes back byte for byte, so the limits do not reject a
    // realistic archive.
    EXPECT_EQ(fileBytes(c.filePath(u"12.jsn"_s)), text);

    struct Case {
        const char* name;
        ZipLimits limits;
    };
    ZipLimits archiveBound;
    // The "real" archive's catalogue alone is over 3 MiB, so a 1 MiB bound on the archive's total
    // is exceeded.
    archiveBound.archiveBound = 1 << 20;
    ZipLimits noDisk;
    // Half of the largest qint64 is still far beyond any disk, so no free space is left once the
    // reserve is taken off.
    noDisk.diskReserve = std::numeric_limits<qint64>::max() / 2;
    for (const Case& limit : {Case{"all members together over the archive bound", archiveBound},
                              Case{"free disk minus the reserve", noDisk}}) {
        SCOPED_TRACE(limit.name);
        QTemporaryDir target;
        EXPECT_TRUE(putFile(target.filePath(u"12.jsn"_s), "old"));
        EXPECT_FALSE(LibZipReader(limit.limits).extractAll(real, target.path(), {}));
        // "10001.jpg" is absent as well, which shows that the refusal comes before the first
        // member is written.
        EXPECT_EQ(written(target.path()), QStringList{u"12.jsn"_s});
        EXPECT_EQ(fileBytes(target.filePath(u"12.jsn"_s)), "old") << "nothing is written at all";
    }
}

} // namespace
} // namespace nuvo::test
