/*
 * Tests the text file layer: decoding bytes together with the encoding found, cutting lines,
 * reading a file whole, in pieces or line by line, and writing lines in a chosen encoding. It also
 * covers the LineBuffer, which remembers the last encoding loaded, size caps on server files, and
 * writes cut short. Reading takes UTF-16 or UTF-8 from a byte order mark. Without a mark it takes
 * UTF-8 when the bytes are valid and the Arabic code page when they are not. Writing joins lines
 * with CR LF and ends without one. Files live in temporary folders, and one test lowers the
 * process file size limit, then restores it.
 */
#include "TextFile.h"
#include "FileError.h"
#include "QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

using namespace nuvo;

namespace {

// Copies the string's UTF-16 code units as they lie in memory, two bytes each, with no mark.
QByteArray utf16le(const QString& s)
{
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// Writes each code unit high byte first, giving UTF-16 BE with no mark.
QByteArray utf16be(const QString& s)
{
    QByteArray out;
    for (QChar c : s) {
        out.append(char(c.unicode() >> 8));
        out.append(char(c.unicode() & 0xff));
    }
    return out;
}

const QString salam = QStringLiteral("سلام");
// "سلام" in the Arabic 8-bit code page.
const QByteArray salam1256("\xD3\xE1\xC7\xE3");

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QStringList lines;
    TextEncoding encoding;
};

// CR LF, LF and a lone CR each end a line, and LF followed by CR counts as two ends. A final line
// end adds no empty line, though "\r\n" alone is one empty line. Empty input gives no lines and
// UTF-8. Only the first mark is taken as a mark.
TEST(TextFileRead, BytesGiveLinesAndEncoding)
{
    const DecodeCase cases[] = {
        {"empty", "", {}, TextEncoding::Utf8},
        {"crlf", "a\r\nb", {u"a"_s, u"b"_s}, TextEncoding::Utf8},
        {"lf with final line end", "a\nb\n", {u"a"_s, u"b"_s}, TextEncoding::Utf8},
        {"cr only", "a\rb\rc", {u"a"_s, u"b"_s, u"c"_s}, TextEncoding::Utf8},
        {"mixed with empty line",
         "a\rb\r\n\r\nc",
         {u"a"_s, u"b"_s, QString(), u"c"_s},
         TextEncoding::Utf8},
        {"one line end", "\r\n", {QString()}, TextEncoding::Utf8},
        {"lf cr is two line ends", "a\n\rb", {u"a"_s, QString(), u"b"_s}, TextEncoding::Utf8},
        {"utf-8 mark",
         QByteArray("\xEF\xBB\xBF") + salam.toUtf8() + "\r\nx",
         {salam, u"x"_s},
         TextEncoding::Utf8Bom},
        {"utf-16 le mark",
         QByteArray("\xFF\xFE") + utf16le(salam + u"\r\nb"_s),
         {salam, u"b"_s},
         TextEncoding::Utf16LE},
        {"utf-16 be mark",
         QByteArray("\xFE\xFF") + utf16be(salam + u"\nb"_s),
         {salam, u"b"_s},
         TextEncoding::Utf16BE},
        {"utf-8 without mark", salam.toUtf8() + "\r\n1", {salam, u"1"_s}, TextEncoding::Utf8},
        {"arabic code page",
         salam1256 + "\r\n" + salam1256,
         {salam, salam},
         TextEncoding::Windows1256},
        {"blanks kept", "  a \r\n\tb", {u"  a "_s, u"\tb"_s}, TextEncoding::Utf8},
        // A second mark after the first is text, not another mark (found by fuzzing).
        {"mark as text after the mark",
         QByteArray("\xFF\xFE\xFF\xFE"
                    "a\0",
                    6),
         {QString(QChar(0xFEFF)) + u"a"_s},
         TextEncoding::Utf16LE},
        {"utf-8 mark as text after the mark",
         "\xEF\xBB\xBF\xEF\xBB\xBFx",
         {QString(QChar(0xFEFF)) + u"x"_s},
         TextEncoding::Utf8Bom},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = decodeText(c.bytes);
        EXPECT_EQ(splitLines(decoded.text), c.lines);
        EXPECT_EQ(decoded.encoding, c.encoding);
    }
}

// The parsers walk a decoded text with a cursor instead of a list of lines: it
// must cut the same lines at the same ends.
TEST(TextFileLines, TheCursorCutsTheLinesSplittingGives)
{
    const QString texts[] = {
        QString(),
        u"a"_s,
        u"a\r\nb\r\n"_s,
        u"a\nb\rc\r\nd"_s,
        u"a\r\rb\n\nc"_s,
        u"\r\n\r\n"_s,
        u"\n"_s,
        u"x\r"_s,
        QStringLiteral("سلام\r\n") + QString(300, u'ب') + u"\n\r"_s + QString(40, u'x'),
        QString(100, u'a') + u"\r"_s + QString(100, u'b') + u"\r"_s + QString(10, u'c') + u"\n"_s +
            QString(70, u'd') + u"\r\n"_s + QString(65, u'e'),
    };
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        QStringList cut;
        // next yields each line in turn as a view into the text and returns false after the last
        // one. The view is copied before the next call.
        LineCursor lines(text);
        QStringView line;
        while (lines.next(line))
            cut << line.toString();
        EXPECT_EQ(cut, splitLines(text));
    }
}

// A file is read in pieces of a megabyte; whatever falls across a piece's end, and
// wherever the first byte that is not UTF-8 lies, the text is the one decoding the
// whole file gives.
TEST(TextFileRead, AFileReadInPiecesDecodesAsAWhole)
{
    // Each repeat is 11 UTF-16 units and 17 UTF-8 bytes, mixing 1, 2 and 4 byte characters.
    // Reaching 1,800,000 units takes 163,637 repeats, or about 2.78 MB, so the text spans three
    // pieces of 1 MiB.
    const QString mixed = QStringLiteral("سلام 😀 x\r\n");
    QString big;
    while (big.size() < 1800000)
        big += mixed;
    const QByteArray bigUtf8 = big.toUtf8();
    QByteArray big1256;
    // Each repeat is 7 bytes, so 500,000 repeats give exactly 3,500,000 bytes, four pieces.
    while (big1256.size() < 3500000)
        big1256 += salam1256 + " \r\n";
    struct Case {
        QByteArray name;
        QByteArray bytes;
        TextEncoding encoding;
    };
    QList<Case> cases{{"empty", "", TextEncoding::Utf8}};
    // Shifting by a byte puts each byte of a character at a piece's end in turn.
    for (int shift = 0; shift < 4; ++shift) {
        const QByteArray pad(shift, 'p');
        const QByteArray n = QByteArray::number(shift);
        cases.append({"utf-8 " + n, pad + bigUtf8, TextEncoding::Utf8});
        cases.append({"utf-8 mark " + n, "\xEF\xBB\xBF" + pad + bigUtf8, TextEncoding::Utf8Bom});
        cases.append({"utf-16 le " + n, "\xFF\xFE" + utf16le(QString(shift, u'p') + big),
                      TextEncoding::Utf16LE});
        cases.append({"utf-16 be " + n, "\xFE\xFF" + utf16be(QString(shift, u'p') + big),
                      TextEncoding::Utf16BE});
        cases.append({"code page " + n, pad + big1256, TextEncoding::Windows1256});
    }
    // One invalid byte after valid UTF-8 pieces, or a lead byte cut short at the very end, makes
    // the whole file count as the code page.
    cases.append({"not utf-8 in the third piece", bigUtf8 + salam1256, TextEncoding::Windows1256});
    cases.append({"utf-8 cut short at the end", bigUtf8 + "\xD8", TextEncoding::Windows1256});
    // An odd last byte keeps UTF-16 LE; reading in pieces must treat that byte as decoding the
    // whole does.
    cases.append({"utf-16 odd last byte", "\xFF\xFE" + utf16le(big) + "a", TextEncoding::Utf16LE});
    // The first piece is 1 MiB and 4 bytes; its last byte a carriage return.
    cases.append({"a lone carriage return ends a piece", QByteArray((1 << 20) + 3, 'x') + "\ry\r\n",
                  TextEncoding::Utf8});
    QTemporaryDir dir;
    const QString path = dir.filePath(u"text"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.constData());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        // Decoding the whole byte array in one call is the reference that piecewise reading must
        // match in both encoding and text.
        const DecodedText whole = decodeText(c.bytes);
        const DecodedText read = readText(path, fileLimits::directory);
        EXPECT_EQ(read.encoding, c.encoding);
        EXPECT_EQ(whole.encoding, c.encoding);
        // Comparing with == prints only the two sizes on failure instead of megabytes of text.
        EXPECT_TRUE(read.text == whole.text)
            << "sizes " << read.text.size() << " and " << whole.text.size();

        // Given line by line, without the text kept, the lines are the same.
        struct Collect final : LineReceiver {
            QStringList lines;
            int restarts = 0;
            void line(QStringView line) override { lines.append(line.toString()); }
            void restart() override
            {
                lines.clear();
                ++restarts;
            }
        } collect;
        // Every non-empty code page file gets exactly one restart, after which its lines are given
        // again in the code page.
        const LinesRead streamed = readLinesInto(path, fileLimits::directory, collect);
        EXPECT_EQ(streamed.encoding, c.encoding);
        EXPECT_EQ(streamed.empty, whole.text.isEmpty());
        const QStringList lines = splitLines(whole.text);
        EXPECT_TRUE(collect.lines == lines)
            << "counts " << collect.lines.size() << " and " << lines.size();
        EXPECT_EQ(collect.restarts,
                  c.encoding == TextEncoding::Windows1256 && !c.bytes.isEmpty() ? 1 : 0);
    }
}

struct EncodeCase {
    const char* name;
    QStringList lines;
    TextEncoding encoding;
    QByteArray bytes;
};

// Lines are joined by CR LF with none after the last, so an empty last line leaves the bytes
// ending in CR LF. No lines give zero bytes even for an encoding with a mark.
TEST(TextFileWrite, LinesGiveBytes)
{
    const EncodeCase cases[] = {
        {"no lines", {}, TextEncoding::Utf8, ""},
        {"no lines, no lone mark", {}, TextEncoding::Utf8Bom, ""},
        {"crlf between, none after", {u"a"_s, u"b"_s}, TextEncoding::Utf8, "a\r\nb"},
        {"empty last line", {u"a"_s, QString()}, TextEncoding::Utf8, "a\r\n"},
        {"utf-8 mark", {salam}, TextEncoding::Utf8Bom, QByteArray("\xEF\xBB\xBF") + salam.toUtf8()},
        {"utf-16 le",
         {u"a"_s, u"b"_s},
         TextEncoding::Utf16LE,
         QByteArray("\xFF\xFE"
                    "a\0\r\0\n\0b\0",
                    10)},
        {"utf-16 be", {u"a"_s}, TextEncoding::Utf16BE, QByteArray("\xFE\xFF\0a", 4)},
        {"arabic code page", {salam, u"1"_s}, TextEncoding::Windows1256, salam1256 + "\r\n1"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const EncodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        writeLines(path, c.lines, c.encoding);
        EXPECT_EQ(readFileBytes(path), c.bytes);
    }
}

// Before any load, saving writes UTF-8 with no mark. After that, each file, whether code page,
// UTF-16 LE with a mark or UTF-8 with a mark, is loaded and saved back byte for byte.
TEST(LineBuffer, WritesInTheEncodingOfTheLastFileLoaded)
{
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.txt"));
    const QString out = dir.filePath(QStringLiteral("out.txt"));

    LineBuffer buffer;
    buffer.setLines({salam});
    buffer.save(out);
    EXPECT_EQ(readFileBytes(out), salam.toUtf8()) << "before any load: UTF-8 without a mark";

    for (const QByteArray& original :
         {QByteArray(salam1256 + "\r\nx"), QByteArray("\xFF\xFE") + utf16le(salam + u"\r\nx"_s),
          QByteArray("\xEF\xBB\xBF") + salam.toUtf8() + "\r\nx"}) {
        QFile f(in);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
        f.close();
        buffer.load(in);
        EXPECT_EQ(buffer.lines(), QStringList({salam, u"x"_s}));
        buffer.save(out);
        EXPECT_EQ(readFileBytes(out), original);
    }
}

// A missing file throws instead of giving empty bytes.
TEST(TextFileRead, MissingFileIsAFileError)
{
    QTemporaryDir dir;
    EXPECT_THROW(readFileBytes(dir.filePath(QStringLiteral("absent.txt"))), FileError);
}

// A write that the file system cuts short leaves the previous file whole and no
// temporary file beside it. The file size limit makes the write fail even for root.
// Each cap is checked against the file's size before anything is read, so an
// oversized file costs no memory; the files here are sparse.
TEST(TextFileRead, AFileFromTheServerOverItsCapIsNotReadAtAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"from-server"_s);
    for (const qint64 cap : {fileLimits::directory, fileLimits::catalogue, fileLimits::statement,
                             fileLimits::branches, fileLimits::note}) {
        SCOPED_TRACE(cap);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing to cap + 1 makes a file one byte over its cap without writing that many bytes.
        ASSERT_TRUE(file.write("first\r\n") == 7 && file.resize(cap + 1));
        file.close();
        LineBuffer buffer;
        buffer.setLines({u"kept"_s});
        try {
            buffer.load(path, cap);
            ADD_FAILURE() << "read a file over its cap";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(path));
            // The message names the path and the cap in MiB, which is cap shifted right by 20.
            EXPECT_TRUE(e.message().contains(QString::number(cap >> 20)));
        }
        EXPECT_EQ(buffer.lines(), QStringList{u"kept"_s}) << "nothing partial";
        EXPECT_THROW(readLines(path, cap), FileError);
        // Shrinking to exactly the cap makes the same file readable.
        ASSERT_TRUE(file.resize(cap));
        EXPECT_EQ(readLines(path, cap).first(), u"first"_s) << "a file of exactly the cap is read";
    }
}

// The rewrite must fail part way. Afterwards the old bytes are still there, and only the target
// file remains in the folder.
TEST(TextFileWrite, FailedWriteKeepsTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("filnm.txt"));
    writeLines(path, {u"old name"_s, u"0999"_s}, TextEncoding::Utf8);

    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going over the limit makes the write return an error instead of ending
    // the test process.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    // A soft limit of 4 bytes is far below the new content, so the write fails.
    tight.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    bool threw = false;
    try {
        writeLines(path, {u"a much longer new name"_s, u"0123456789"_s}, TextEncoding::Utf8);
    } catch (const FileError& e) {
        threw = true;
        EXPECT_TRUE(e.message().contains(path));
    }
    // The limit and the signal handler are restored right after the write, so the checks and later
    // tests write normally.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(threw);
    EXPECT_EQ(readFileBytes(path), QByteArray("old name\r\n0999"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"filnm.txt"_s});
}

TEST(TextFileWrite, UnwritableFolderIsAFileError)
{
    QTemporaryDir dir;
    // A path below a plain file cannot be created, whoever runs the test.
    writeLines(dir.filePath(QStringLiteral("plain")), {u"x"_s}, TextEncoding::Utf8);
    EXPECT_THROW(
        writeLines(dir.filePath(QStringLiteral("plain/inner.txt")), {u"y"_s}, TextEncoding::Utf8),
        FileError);
}

} // namespace
