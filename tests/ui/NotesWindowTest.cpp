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

namespace nuvo::test {
namespace {

// The main window with store "nour" (mobile 0933111222, place 34.73-36.71) picked,
// a real server, a position source driven by the test and a short timer tick.
class NotesWindow : public StorePickedFixture {
protected:
    NotesWindow()
        : StorePickedFixture({{"1_8", "0933111222"}, {"3_6", "34.73-36.71"}})
    {
        platform.location = &sensor;
        platform.timerIntervalMs = 5;
        QDir().mkpath(storeFolder());
    }

    void startWithStore(const QByteArray& profile = "Ali\r\n0999\r\nHoms\r\nMain st")
    {
        StorePickedFixture::startWithStore(profile);
    }
    QByteArray remote(const QString& name) const { return readFileBytes(storeFolder() + name); }
    QTextEdit* memo() const { return child<QTextEdit>(ui::kNoteArea); }
    static QByteArray noteBytes(const QStringList& lines)
    {
        return QByteArray("\xEF\xBB\xBF") + lines.join("\r\n").toUtf8();
    }

    FakeLocationSensor sensor;
};

// A text-message service whose hand-over fails.
class FailingSmsSender final : public SmsSender {
public:
    void send(const QString&, const QString&) override { throw std::runtime_error("no network"); }
};

TEST_F(NotesWindow, TheStoreIsTextedWhatIsTypedAndAFailedHandOverIsSaid)
{
    RecordingSmsSender sms;
    platform.sms = &sms;
    startWithStore();
    auto* message = child<QLineEdit>(ui::kStoreMessageEdit);
    EXPECT_EQ(message->text(), texts::writeAMessage);
    message->setText("هل الطلب جاهز؟");
    click(ui::kTextStoreButton);
    const QList<QStringList> texted{{"0933111222", "هل الطلب جاهز؟"}};
    EXPECT_EQ(sms.sent, texted);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    FailingSmsSender failing;
    platform.sms = &failing;
    QTest::keyClick(message, Qt::Key_Return);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::connectError});
    EXPECT_TRUE(dialogs.errors().isEmpty());
}

TEST_F(NotesWindow, AMessageLandsAsAMessageNoteAndReplacesTheLastOne)
{
    startWithStore();
    memo()->setPlainText("مرحبا\nهل الطلب جاهز؟");
    click(ui::kSendNoteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"تم ارسال "});
    EXPECT_EQ(remote("0999.dddd"), noteBytes({"مرحبا", "هل الطلب جاهز؟"}));
    EXPECT_FALSE(QFile::exists(filePath("0999.dddd"))) << "the staging file goes once sent";
    EXPECT_EQ(state->logLines().mid(1), QStringList({" ", "مرحبا", "هل الطلب جاهز؟"}));
    EXPECT_EQ(readLines(state->logPath()), state->logLines());

    memo()->setPlainText("ثانية");
    click(ui::kSendNoteButton);
    EXPECT_EQ(remote("0999.dddd"), noteBytes({"ثانية"})) << "replaced, never appended";

    state->setOwnerMode();
    click(ui::kSendNoteButton);
    EXPECT_EQ(remote("0999.ddss"), noteBytes({"ثانية"}));

    // Nothing to send: no note, no log entry.
    const qsizetype logSize = state->logLines().size();
    memo()->clear();
    click(ui::kSendNoteButton);
    EXPECT_EQ(state->logLines().size(), logSize);
}

TEST_F(NotesWindow, AFailedSendKeepsTheStagingFileAndStillLogs)
{
    startWithStore();
    server.stop();
    memo()->setPlainText("رسالة");
    click(ui::kSendNoteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"not connected."});
    EXPECT_EQ(readFileBytes(filePath("0999.dddd")), noteBytes({"رسالة"}));
    EXPECT_EQ(state->logLines().mid(1), QStringList({" ", "رسالة"}));
}

TEST_F(NotesWindow, AMobileThatIsNotAPlainNameIsRefusedBeforeAnythingIsWritten)
{
    startWithStore("Ali\r\n../x");
    memo()->setPlainText("رسالة");
    click(ui::kSendNoteButton);
    ASSERT_EQ(dialogs.errors().size(), 1);
    EXPECT_TRUE(dialogs.errors().first().contains("../x"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/../x.dddd"));
    EXPECT_TRUE(state->logLines().isEmpty());
}

TEST_F(NotesWindow, ReceiveTakesTheLastListedMessageNoteAndDeletesIt)
{
    for (const char* name : {"A.dddd", "B.dddd", "A.x.dddd", "C.DDDD", "D.ddss"})
        ASSERT_TRUE(tree.writeFile(QStringLiteral("nour/%1").arg(QLatin1String(name)),
                                   noteBytes({QLatin1String(name)})));
    // The server's own listing order decides which one is last.
    CurlFtpClient lister(10);
    ASSERT_TRUE(lister.connectAndLogin(server.account()));
    ASSERT_TRUE(lister.changeDirectory("/public_html/nour/"));
    QList<FtpEntry> entries;
    ASSERT_TRUE(lister.list(entries));
    lister.close();
    QString expected;
    for (const FtpEntry& e : entries)
        if (e.name == u"A.dddd" || e.name == u"B.dddd")
            expected = e.name;

    startWithStore();
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(memo()->toPlainText(), expected);
    EXPECT_FALSE(QFile::exists(storeFolder() + expected));
    EXPECT_TRUE(QFile::exists(storeFolder() + "A.x.dddd"));
    EXPECT_TRUE(QFile::exists(storeFolder() + "C.DDDD"));
    EXPECT_EQ(state->logLines().mid(1), QStringList({" ", expected}));

    click(ui::kReceiveNoteButton);
    const QString other = expected == u"A.dddd" ? "B.dddd" : "A.dddd";
    EXPECT_EQ(memo()->toPlainText(), other);
    dialogs.clear();
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(dialogs.errors(), QStringList{texts::noMessageWaiting}) << "nothing left to receive";
    EXPECT_EQ(memo()->toPlainText(), "");
}

TEST_F(NotesWindow, AReceiveThatCannotConnectShowsAndLogsNothingOld)
{
    ASSERT_TRUE(tree.writeFile("nour/A.dddd", noteBytes({"اول"})));
    startWithStore();
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(memo()->toPlainText(), "اول");
    const QStringList logAfterFirst = state->logLines();

    server.stop();
    memo()->clear();
    dialogs.clear();
    click(ui::kReceiveNoteButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"not connected."});
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(memo()->toPlainText(), "") << "the earlier message is not shown as new";
    EXPECT_EQ(state->logLines(), logAfterFirst) << "nor logged again";
    EXPECT_EQ(readLines(state->logPath()), logAfterFirst);
}

TEST_F(NotesWindow, ANoteThatCannotBeSavedHereStaysOnTheServer)
{
    ASSERT_TRUE(tree.writeFile("nour/A.dddd", noteBytes({"رسالة"})));
    startWithStore();
    // Writes fail as on a full disk, also for root; the limit stops the write, not the program.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    click(ui::kReceiveNoteButton);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(dialogs.messages().first().startsWith("could not write \"" + filePath("ttmp.doc")))
        << dialogs.messages().first().toStdString();
    EXPECT_TRUE(dialogs.errors().isEmpty());
    EXPECT_EQ(remote("A.dddd"), noteBytes({"رسالة"})) << "the server keeps the note";
    EXPECT_FALSE(QFile::exists(filePath("ttmp.doc")));
    EXPECT_TRUE(state->logLines().isEmpty());

    click(ui::kReceiveNoteButton);
    EXPECT_EQ(memo()->toPlainText(), "رسالة") << "a later receive still gets it";
    EXPECT_FALSE(QFile::exists(storeFolder() + "A.dddd"));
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
    for (const auto& [problem, message] : problems) {
        sensor.trouble = problem;
        dialogs.clear();
        click(ui::kSendStorePositionButton);
        EXPECT_EQ(dialogs.messages(), QStringList{message});
    }
    sensor.trouble = PositionProblem::None;

    sensor.report(33.5138, 36.2765);
    EXPECT_EQ(child<QLabel>(ui::kLatitudeLabel)->text(), "Latitude: 33.5138");
    dialogs.clear();
    click(ui::kSendCustomerPositionButton);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "the green button sends only in owner mode";
    EXPECT_TRUE(QDir(storeFolder()).entryList({"*.gg*"}).isEmpty());

    click(ui::kSendStorePositionButton);
    EXPECT_EQ(dialogs.messages(), QStringList{"تم ارسال "});
    const QStringList record = {"33.5138-36.2765", dateTimeStamp(clock.now()), "Ali", "0999",
                                "Main st"};
    EXPECT_EQ(remote("0933111222.nndd"), noteBytes(record));
    EXPECT_EQ(memo()->toPlainText(), record.join('\n'));

    state->setOwnerMode();
    click(ui::kSendCustomerPositionButton);
    EXPECT_EQ(remote("0999.ggss"), noteBytes(record));
}

TEST_F(NotesWindow, MapLinksFromFetchedNotesAndTheStorePlace)
{
    ASSERT_TRUE(tree.writeFile("nour/0944.nndd", noteBytes({"33.51-36.27", "stamp"})));
    startWithStore();
    click(ui::kShowStorePositionButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::noPositionYet})
        << "fetched and shown, then refused without a position of its own";
    EXPECT_EQ(memo()->toPlainText(), "33.51-36.27\nstamp");
    EXPECT_TRUE(QFile::exists(storeFolder() + "0944.nndd")) << "position notes stay";

    sensor.report(34.7, 36.7);
    click(ui::kShowStorePositionButton);
    EXPECT_EQ(urlOpener.opened, QStringList{"https://www.google.com/maps?q=33.51,36.27"});

    QTest::mouseClick(child<QToolButton>(ui::kStoreOnMapPicture), Qt::LeftButton);
    EXPECT_EQ(urlOpener.opened.last(), "https://www.google.com/maps?q=34.73,36.71");
    click(ui::kStoreMapButton);
    EXPECT_EQ(urlOpener.opened.last(), "https://www.google.com/maps?q=34.73,36.71");
    EXPECT_EQ(state->logLines().mid(state->logLines().size() - 1), QStringList{"34.7-36.7"});
}

TEST_F(NotesWindow, PeriodicSendingEveryTwentyFifthTick)
{
    startWithStore();
    auto* bar = child<QProgressBar>(ui::kSendingCountdown);
    auto* box = child<QCheckBox>(ui::kPeriodicSendingBox);
    auto* timer = form->findChild<QTimer*>(ui::kSendingTimer);
    ASSERT_NE(timer, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(bar->value(), 100);
    timer->stop(); // stepped by hand from here
    auto* sharing = form->findChild<nuvo::LocationPanel*>();
    ASSERT_NE(sharing, nullptr);

    sharing->countDown();
    EXPECT_EQ(bar->value(), 96);
    for (int i = 1; i < 25; ++i)
        sharing->countDown();
    EXPECT_EQ(bar->value(), 100) << "no position yet: the countdown restarts, nothing sent";
    EXPECT_TRUE(dialogs.shown().isEmpty());

    sensor.report(33.5, 36.25);
    timer->stop();
    for (int i = 0; i < 25; ++i) {
        timer->stop();
        sharing->countDown();
    }
    EXPECT_EQ(remote("0933111222.nndd"), noteBytes({"33.5-36.25", dateTimeStamp(clock.now())}));
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "no sent message while periodic sending is on";

    // Once more with the real timer on a short tick.
    QFile::remove(storeFolder() + "0933111222.nndd");
    timer->start();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QFile::exists(storeFolder() + "0933111222.nndd"); }, 10000));

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    EXPECT_FALSE(bar->isVisible());
}

} // namespace
} // namespace nuvo::test
