/*
 * These are GoogleTest checks of the notes tab, the store card's message box and the position
 * tools of the main window. They run against a real file server whose store folder the tests read
 * directly, a position sensor the test drives and recorded dialogs. A note goes up as UTF-8 with a
 * byte-order mark and CRLF line ends, in a file named by a mobile number with a suffix that
 * depends on the kind of note and on owner mode. Each test starts the window through the fixture
 * and then checks the server files, the log, the note area and the dialogs shown.
 */
#include "DayNotes.h"
#include "LocationPanel.h"
#include "NoteFiles.h"
#include "StorePickedFixture.h"
#include "Texts.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <csignal>
#include <stdexcept>

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// The main window with store "nour" (mobile 0933111222, place 34.73-36.71) picked,
// a real server, a position source driven by the test and a short timer tick.
class NotesWindow : public StorePickedFixture {
protected:
    // The two pairs give the picked store its mobile and its place, which later checks expect as a
    // remote file name and as a map query.
    NotesWindow()
        : StorePickedFixture({{u"1_8"_s, u"0933111222"_s}, {u"3_6"_s, u"34.73-36.71"_s}})
    {
        // The sensor is set before the window starts, so the position tools read the test's
        // reports rather than a real source.
        platform.location = &sensor;
        // A 5 ms tick lets the real-timer check reach 25 ticks in about 125 ms.
        platform.timerIntervalMs = 5;
        // The store folder must exist before the tests read or write remote files through it.
        QDir().mkpath(storeFolder());
    }

    // The lines are CRLF-separated. The second line is the mobile that message notes are named by
    // (0999.dddd). A position record takes the first, second and fourth lines.
    static constexpr char kProfile[] = "Ali\r\n0999\r\nHoms\r\nMain st";
    // The store picked, then the notes tab opened.
    void startWithStore(const QByteArray& profile = kProfile)
    {
        StorePickedFixture::startWithStore(profile);
        openTab(ui::kNotesTab);
    }
    // This reads the server's copy through the store folder, not the local staging copy that
    // filePath names.
    QByteArray remote(const QString& name) const { return readFileBytes(storeFolder() + name); }
    QTextEdit* memo() const { return child<QTextEdit>(ui::kNoteArea); }
    static QByteArray noteBytes(const QStringList& lines)
    {
        // The lines are joined without a trailing break; for example, {"a","b"} becomes EF BB BF
        // 'a' CR LF 'b'.
        return QByteArray("\xEF\xBB\xBF") + lines.join(u"\r\n"_s).toUtf8();
    }

    FakeLocationSensor sensor;
};

// A text-message service whose hand-over fails.
class FailingSmsSender final : public SmsSender {
public:
    // The throw stands for a failed hand-over, which the window must turn into a message rather
    // than a crash.
    void send(const QString&, const QString&) override { throw std::runtime_error("no network"); }
};

TEST_F(NotesWindow, TheStoreIsTextedWhatIsTypedAndAFailedHandOverIsSaid)
{
    RecordingSmsSender sms;
    platform.sms = &sms;
    // The base start is used so that the notes tab stays closed, since the message box is on the
    // store card.
    StorePickedFixture::startWithStore(kProfile);
    auto* message = child<QLineEdit>(ui::kStoreMessageEdit);
    EXPECT_EQ(message->text(), texts::writeAMessage);
    message->setText(u"هل الطلب جاهز؟"_s);
    click(ui::kTextStoreButton);
    const QList<QStringList> texted{{u"0933111222"_s, u"هل الطلب جاهز؟"_s}};
    // One send is recorded, addressed to the store's mobile with the typed text.
    EXPECT_EQ(sms.sent, texted);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    FailingSmsSender failing;
    platform.sms = &failing;
    // Return in the edit sends just as the button does, here through the failing sender.
    QTest::keyClick(message, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::connectError});
    // The failure is reported as a message, not as an error.
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(NotesWindow, AMessageLandsAsAMessageNoteAndReplacesTheLastOne)
{
    startWithStore();
    memo()->setPlainText(u"مرحبا\nهل الطلب جاهز؟"_s);
    click(ui::kSendNoteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"تم ارسال "_s});
    // The note area's line breaks become CRLF in the remote file.
    EXPECT_EQ(remote(u"0999.dddd"_s), noteBytes({u"مرحبا"_s, u"هل الطلب جاهز؟"_s}));
    EXPECT_FALSE(QFile::exists(filePath(u"0999.dddd"_s))) << "the staging file goes once sent";
    // The first log line is skipped because its content is not fixed. After it come a blank entry
    // and the note's lines.
    EXPECT_EQ(state->logLines().mid(1), QStringList({u" "_s, u"مرحبا"_s, u"هل الطلب جاهز؟"_s}));
    // The in-memory log must match the log file line for line.
    EXPECT_EQ(readLines(state->logPath()), state->logLines());

    memo()->setPlainText(u"ثانية"_s);
    click(ui::kSendNoteButton);
    EXPECT_EQ(remote(u"0999.dddd"_s), noteBytes({u"ثانية"_s})) << "replaced, never appended";

    // In owner mode the same text goes to the .ddss file instead of .dddd.
    state->setOwnerMode();
    click(ui::kSendNoteButton);
    EXPECT_EQ(remote(u"0999.ddss"_s), noteBytes({u"ثانية"_s}));

    // Nothing to send: no note, no log entry.
    const qsizetype logSize = state->logLines().size();
    // With an empty note area the send does nothing, so the log size must not change.
    memo()->clear();
    click(ui::kSendNoteButton);
    EXPECT_EQ(state->logLines().size(), logSize);
}

// Today's notes, signed from the store card before the notes tab was ever opened, are
// shown and sent as the note area has them: a line separator is a new line, a no-break
// space a blank.
TEST_F(NotesWindow, TodaysNotesSignedBeforeTheTabOpensAreSentAsShown)
{
    // The day notes hold a line separator and a no-break space, which the note area shows as a
    // newline and a plain space.
    writeFile(dayText(clock.now()), u"one\u2028two\u00A0three"_s.toUtf8());
    StorePickedFixture::startWithStore(kProfile);
    // The WhatsApp button is what adds the signature to the day's notes here.
    click(ui::kWhatsAppStoreButton);
    openTab(ui::kNotesTab);
    const QString signature = texts::signature + u"Ali"_s;
    EXPECT_EQ(memo()->toPlainText(), u"one\ntwo three\n\n"_s + signature);
    click(ui::kSendNoteButton);
    // The blank line between the notes and the signature survives as an empty CRLF line.
    EXPECT_EQ(remote(u"0999.dddd"_s), noteBytes({u"one"_s, u"two three"_s, QString(), signature}));
}

TEST_F(NotesWindow, AFailedSendKeepsTheStagingFileAndStillLogs)
{
    startWithStore();
    // With the server stopped, the send fails after the staging file is written.
    server.stop();
    memo()->setPlainText(u"رسالة"_s);
    click(ui::kSendNoteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"not connected."_s});
    // The staging file keeps exactly the bytes that would have gone up.
    EXPECT_EQ(readFileBytes(filePath(u"0999.dddd"_s)), noteBytes({u"رسالة"_s}));
    EXPECT_EQ(state->logLines().mid(1), QStringList({u" "_s, u"رسالة"_s}));
}

// Periodic sending quiets only the "sent" message: a message typed and sent by hand while
// it runs must still say that it did not reach the store.
TEST_F(NotesWindow, AFailedSendIsSaidAlsoWhilePeriodicSendingIsOn)
{
    startWithStore();
    // Ticking the box starts periodic sending, and its timer is stopped right away so that no
    // timed send runs into the hand send.
    QTest::mouseClick(child<QCheckBox>(ui::kPeriodicSendingBox), Qt::LeftButton);
    mainWindow->findChild<QTimer*>(QString::fromLatin1(ui::kSendingTimer))->stop();
    server.stop();
    memo()->setFocus();
    QTest::keyClicks(memo(), u"hello"_s);
    click(ui::kSendNoteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"not connected."_s});
    EXPECT_TRUE(QFile::exists(filePath(u"0999.dddd"_s)));
}

TEST_F(NotesWindow, AMobileThatIsNotAPlainNameIsRefusedBeforeAnythingIsWritten)
{
    // "../x" becomes the mobile, so the note's file name would point outside the store folder.
    startWithStore("Ali\r\n../x");
    memo()->setPlainText(u"رسالة"_s);
    click(ui::kSendNoteButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains(u"../x"_s));
    // Nothing is created beside the data folder.
    EXPECT_FALSE(QFile::exists(dir.path() + u"/../x.dddd"_s));
    EXPECT_TRUE(state->logLines().isEmpty());
}

TEST_F(NotesWindow, ReceiveTakesTheLastListedMessageNoteAndDeletesIt)
{
    // Of these files, the test expects only A.dddd and B.dddd to be taken: A.x.dddd, C.DDDD and
    // D.ddss must stay.
    for (const char* name : {"A.dddd", "B.dddd", "A.x.dddd", "C.DDDD", "D.ddss"})
        ASSERT_TRUE(tree.writeFile(QStringLiteral("nour/%1").arg(QLatin1String(name)),
                                   noteBytes({QLatin1String(name)})));
    // The server's own listing order decides which one is last.
    CurlFtpClient lister(10);
    ASSERT_TRUE(lister.connectAndLogin(server.account()));
    ASSERT_TRUE(lister.changeDirectory(u"/public_html/nour/"_s));
    QList<FtpEntry> entries;
    ASSERT_TRUE(lister.list(entries));
    lister.close();
    QString expected;
    // Whichever of A or B the server lists later ends up in expected.
    for (const FtpEntry& e : entries)
        if (e.name == u"A.dddd" || e.name == u"B.dddd")
            expected = e.name;

    startWithStore();
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(memo()->toPlainText(), expected);
    EXPECT_FALSE(QFile::exists(storeFolder() + expected));
    EXPECT_TRUE(QFile::exists(storeFolder() + u"A.x.dddd"_s));
    EXPECT_TRUE(QFile::exists(storeFolder() + u"C.DDDD"_s));
    EXPECT_EQ(state->logLines().mid(1), QStringList({u" "_s, expected}));

    click(ui::kReceiveNoteButton);
    // After the first receive deletes the later file, the second receive must take the one left.
    const QString other = expected == u"A.dddd" ? u"B.dddd"_s : u"A.dddd"_s;
    EXPECT_EQ(memo()->toPlainText(), other);
    dialogs.clear();
    click(ui::kReceiveNoteButton);
    // A third receive finds nothing, so it shows an error and leaves the note area empty.
    EXPECT_EQ(dialogs.errors(), QStringList{texts::noMessageWaiting}) << "nothing left to receive";
    EXPECT_EQ(memo()->toPlainText(), QString());
}

TEST_F(NotesWindow, AReceiveThatCannotConnectShowsAndLogsNothingOld)
{
    ASSERT_TRUE(tree.writeFile(u"nour/A.dddd"_s, noteBytes({u"اول"_s})));
    startWithStore();
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(memo()->toPlainText(), u"اول"_s);
    const QStringList logAfterFirst = state->logLines();

    // With the server stopped, the earlier note must not be shown or logged again.
    server.stop();
    memo()->clear();
    dialogs.clear();
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"not connected."_s});
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(memo()->toPlainText(), QString()) << "the earlier message is not shown as new";
    EXPECT_EQ(state->logLines(), logAfterFirst) << "nor logged again";
    EXPECT_EQ(readLines(state->logPath()), logAfterFirst);
}

TEST_F(NotesWindow, ANoteThatCannotBeSavedHereStaysOnTheServer)
{
    ASSERT_TRUE(tree.writeFile(u"nour/A.dddd"_s, noteBytes({u"رسالة"_s})));
    startWithStore();
    // Writes fail as on a full disk, also for root; the limit stops the write, not the program.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // SIGXFSZ is ignored, so going over the limit fails the write instead of killing the test
    // process.
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    click(ui::kReceiveNoteButton);
    // The limit and the signal handler are restored right after the click, so the checks and later
    // tests can write again.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.messages().first().startsWith(u"could not write \""_s + filePath(u"ttmp.doc"_s)))
        << dialogs.messages().first().toStdString();
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(remote(u"A.dddd"_s), noteBytes({u"رسالة"_s})) << "the server keeps the note";
    // No partly written temporary file is left behind.
    EXPECT_FALSE(QFile::exists(filePath(u"ttmp.doc"_s)));
    EXPECT_TRUE(state->logLines().isEmpty());

    // Once writes work again, the note still on the server is received and then deleted.
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(memo()->toPlainText(), u"رسالة"_s) << "a later receive still gets it";
    EXPECT_FALSE(QFile::exists(storeFolder() + u"A.dddd"_s));
}

// A message too large to be read here is refused, and the store folder keeps it.
TEST_F(NotesWindow, AMessageOverItsCapIsNotTakenOffTheServer)
{
    // The file holds fileLimits::note characters plus the three BOM bytes.
    const QByteArray big = noteBytes({QString(fileLimits::note, u'x')});
    ASSERT_TRUE(tree.writeFile(u"nour/A.dddd"_s, big));
    startWithStore();
    click(ui::kReceiveNoteButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(memo()->toPlainText().isEmpty());
    EXPECT_TRUE(state->logLines().isEmpty());
    ASSERT_TRUE(QFile::exists(storeFolder() + u"A.dddd"_s))
        << "the message that was not shown stays on the server";
    EXPECT_EQ(remote(u"A.dddd"_s), big);
}

TEST_F(NotesWindow, PositionNotesAndRefusalsBeforeTheFirstPosition)
{
    startWithStore();
    // Before any position: each button says its own text, the green one nothing.
    click(ui::kSendCustomerPositionButton);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_TRUE(child<QCheckBox>(ui::kSensorSwitch)->isChecked());
    EXPECT_TRUE(sensor.isActive());
    click(ui::kSendStorePositionButton);
    click(ui::kStoreMapButton);
    EXPECT_EQ(dialogs.messages(), QStringList({texts::noPositionYet, texts::noPositionYet}));

    // A source that cannot give a position says why.
    const std::pair<PositionProblem, QString> problems[] = {
        {PositionProblem::NoSource, texts::noPositionSource},
        {PositionProblem::AccessDenied, texts::positionRefused},
        {PositionProblem::SourceFailed, texts::positionSourceFailed},
    };
    // Each sensor problem must give its own message on the store-position button.
    for (const auto& [problem, message] : problems) {
        sensor.trouble = problem;
        dialogs.clear();
        click(ui::kSendStorePositionButton);
        EXPECT_EQ(dialogs.messages(), QStringList{message});
    }
    sensor.trouble = PositionProblem::None;

    // A report fills the latitude label because the position tab is already open here.
    sensor.report(33.5138, 36.2765);
    EXPECT_EQ(child<QLabel>(ui::kLatitudeLabel)->text(), u"Latitude: 33.5138"_s);
    dialogs.clear();
    click(ui::kSendCustomerPositionButton);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "the green button sends only in owner mode";
    EXPECT_TRUE(QDir(storeFolder()).entryList({u"*.gg*"_s}).isEmpty());

    click(ui::kSendStorePositionButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"تم ارسال "_s});
    // The position is written as latitude-longitude, followed by a stamp and three profile lines.
    const QStringList record = {u"33.5138-36.2765"_s, dateTimeStamp(clock.now()), u"Ali"_s,
                                u"0999"_s, u"Main st"_s};
    // Store-position notes are named by the store's mobile with .nndd.
    EXPECT_EQ(remote(u"0933111222.nndd"_s), noteBytes(record));
    EXPECT_EQ(memo()->toPlainText(), record.join(u'\n'));

    state->setOwnerMode();
    click(ui::kSendCustomerPositionButton);
    // In owner mode the green button sends the same record under the customer mobile with .ggss.
    EXPECT_EQ(remote(u"0999.ggss"_s), noteBytes(record));
}

// The position tab is made when first opened; a position that came before is on it.
TEST_F(NotesWindow, APositionThatCameBeforeThePositionTabWasOpenedIsOnIt)
{
    startWithStore();
    sensor.report(33.5138, 36.2765);
    // The label does not exist before the tab is opened, so the report must be kept and shown
    // later.
    ASSERT_EQ(mainWindow->findChild<QLabel*>(QString::fromLatin1(ui::kLatitudeLabel)), nullptr);
    openTab(ui::kPositionTab);
    EXPECT_EQ(child<QLabel>(ui::kLatitudeLabel)->text(), u"Latitude: 33.5138"_s);
    EXPECT_EQ(child<QLabel>(ui::kLongitudeLabel)->text(), u"Longitude: 36.2765"_s);
    EXPECT_FALSE(child<QCheckBox>(ui::kSensorSwitch)->isChecked());
}

TEST_F(NotesWindow, MapLinksFromFetchedNotesAndTheStorePlace)
{
    ASSERT_TRUE(tree.writeFile(u"nour/0944.nndd"_s, noteBytes({u"33.51-36.27"_s, u"stamp"_s})));
    startWithStore();
    // The button fetches the .nndd note into the note area and leaves it on the server. It then
    // refuses because there is no own position yet.
    click(ui::kShowStorePositionButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::noPositionYet})
        << "fetched and shown, then refused without a position of its own";
    EXPECT_EQ(memo()->toPlainText(), u"33.51-36.27\nstamp"_s);
    EXPECT_TRUE(QFile::exists(storeFolder() + u"0944.nndd"_s)) << "position notes stay";

    sensor.report(34.7, 36.7);
    click(ui::kShowStorePositionButton);
    // The map query is the fetched position with '-' replaced by ','.
    EXPECT_EQ(urlOpener.opened, QStringList{u"https://www.google.com/maps?q=33.51,36.27"_s});

    QTest::mouseClick(child<QToolButton>(ui::kStoreOnMapPicture), Qt::LeftButton);
    EXPECT_EQ(urlOpener.opened.last(), u"https://www.google.com/maps?q=34.73,36.71"_s);
    click(ui::kStoreMapButton);
    EXPECT_EQ(urlOpener.opened.last(), u"https://www.google.com/maps?q=34.73,36.71"_s);
    // The last log line is the sensor's own position, not the store place.
    EXPECT_EQ(state->logLines().mid(state->logLines().size() - 1), QStringList{u"34.7-36.7"_s});
}

TEST_F(NotesWindow, PeriodicSendingEveryTwentyFifthTick)
{
    startWithStore();
    auto* bar = child<QProgressBar>(ui::kSendingCountdown);
    auto* box = child<QCheckBox>(ui::kPeriodicSendingBox);
    auto* timer = mainWindow->findChild<QTimer*>(QString::fromLatin1(ui::kSendingTimer));
    ASSERT_NE(timer, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(timer->isActive());
    // Ticking the box fills the bar to 100.
    EXPECT_EQ(bar->value(), 100);
    timer->stop(); // stepped by hand from here
    auto* sharing = mainWindow->findChild<nuvo::LocationPanel*>();
    ASSERT_NE(sharing, nullptr);

    sharing->countDown();
    // Each step takes 4 off the bar, so 25 steps run one full countdown.
    EXPECT_EQ(bar->value(), 96);
    for (int i = 1; i < 25; ++i)
        sharing->countDown();
    // With no position at the end of the countdown, the bar is refilled and nothing is sent.
    EXPECT_EQ(bar->value(), 100) << "no position yet: the countdown restarts, nothing sent";
    EXPECT_TRUE(dialogs.shown().isEmpty());

    sensor.report(33.5, 36.25);
    timer->stop();
    for (int i = 0; i < 25; ++i) {
        // The timer is stopped before each step, so only the hand-driven steps count.
        timer->stop();
        sharing->countDown();
    }
    // A periodic record carries only the position and the stamp.
    EXPECT_EQ(remote(u"0933111222.nndd"_s),
              noteBytes({u"33.5-36.25"_s, dateTimeStamp(clock.now())}));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "no sent message while periodic sending is on";

    // Once more with the real timer on a short tick.
    QFile::remove(storeFolder() + u"0933111222.nndd"_s);
    timer->start();
    // With the real 5 ms timer running, up to 10 s is allowed for the file to appear.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(storeFolder() + u"0933111222.nndd"_s); },
                                10000));

    // Unticking the box stops the timer and hides the bar.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
} // namespace nuvo::test
