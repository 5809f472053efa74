#include "ShoppingWindowFixture.h"

#include "Texts.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <optional>

#include <sys/resource.h>

#include <QTextEdit>
using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// The outbox: orders that did not reach the server wait in the data folder and go later.
class OrderOutboxWindow : public ShoppingWindow {
protected:
    void serverDown()
    {
        FtpAccount down = server.account();
        down.port = closedPort();
        platform.account = down;
    }
    // One product into the cart and "ارسال الطلب" (or an owner record's button).
    void order(const QString& product, const char* button = ui::kSendOrderButton)
    {
        showTab(0);
        if (productTexts().contains(u"مجموعة 1"_s))
            tap(u"مجموعة 1"_s);
        tap(product);
        pressPrice(product);
        dialogs.clear();
        click(shop.get(), button);
    }
    QStringList waitingRows() const
    {
        QStringList rows;
        auto* list = shopChild<QListWidget>(ui::kWaitingOrdersList);
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows;
    }
    QStringList outboxFiles() const { return QDir(outbox->folder()).entryList(QDir::Files); }
    // Lets queued tries and timer ticks run until the outbox is empty or time is up.
    bool waitUntilSent(int ms = 10000)
    {
        return QTest::qWaitFor([this] { return outbox->waitingCount() == 0; }, ms);
    }
};

TEST_F(OrderOutboxWindow, KeptOrdersAreListedAndSentInTheOrderMadeWhenTheServerIsBack)
{
    openShop();
    state->setOwnerMode();
    const QStringList logBefore = state->logLines();
    serverDown();
    order(u"مادة 100"_s);
    EXPECT_EQ(dialogs.messages(), QStringList({u"not connected."_s, texts::orderKept}));
    EXPECT_TRUE(shop->cart().lines().isEmpty()) << "emptied as a sent order is";
    clock.set(clock.now().addSecs(60));
    order(u"مادة 101"_s, ui::kSaleButton);
    EXPECT_EQ(dialogs.messages(), QStringList({u"not connected."_s, texts::orderKept}));

    EXPECT_EQ(state->logLines(), logBefore) << "nothing logged before it is sent";
    EXPECT_EQ(outboxFiles().size(), 2);
    EXPECT_EQ(child<QLabel>(ui::kWaitingOrdersLabel)->text(), texts::waitingCount.arg(2));
    EXPECT_FALSE(child<QLabel>(ui::kWaitingOrdersLabel)->isHidden());
    const QStringList rows = waitingRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[0].contains(u"متجر النور"_s) && rows[0].contains(u"10:30"_s) &&
                rows[0].contains(u"500"_s) && rows[0].contains(texts::orderWaiting))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains(u"10:31"_s) && rows[1].contains(u"505"_s))
        << rows[1].toStdString();

    FtpServerSetup setup;
    setup.logCommands = true;
    FtpServer back(setup);
    ASSERT_TRUE(QDir().mkpath(back.publicHtml() + u"/nour"_s));
    platform.account = back.account();
    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::waitingOrdersSent.arg(2)});
    EXPECT_EQ(readFileBytes(back.publicHtml() + u"/nour/0999123456.htms"_s),
              orderFile({{u"100"_s, u"1"_s}}, u"500"_s));
    EXPECT_TRUE(QFile::exists(back.publicHtml() + u"/nour/09-10:31.uml"_s));
    const QByteArray commands = back.commandLog();
    EXPECT_LT(commands.indexOf("RNTO"), commands.lastIndexOf("RNTO"));
    EXPECT_LT(commands.indexOf("0999123456.htms"), commands.indexOf(".uml"))
        << "sent in the order made";
    EXPECT_TRUE(outboxFiles().isEmpty());
    EXPECT_TRUE(child<QLabel>(ui::kWaitingOrdersLabel)->isHidden());
    for (const QString& row : waitingRows())
        EXPECT_TRUE(row.contains(texts::orderSentAt.arg(u"10:31"_s))) << row.toStdString();
    const QStringList logged = readLines(state->logPath()).mid(logBefore.size());
    EXPECT_EQ(logged.indexOf(u"طلبية"_s), 1);
    EXPECT_GT(logged.indexOf(u"مبيع"_s), 1);
}

TEST_F(OrderOutboxWindow, AnOrderIsNeverSentTwiceAndAnotherOrderOfTheSameNameIsNotTouched)
{
    openShop();
    const QByteArray kept = orderFile({{u"100"_s, u"1"_s}}, u"500"_s);
    const struct {
        const char* what;
        bool replyLost; // kept because the rename's reply never came, not the server down
        QByteArray onServer;
        QStringList messages;
        int waiting;
    } cases[] = {
        {"the reply of an earlier send was lost", true, kept, {texts::waitingOrdersSent.arg(1)}, 0},
        {"same size, other bytes",
         true,
         QByteArray(kept).replace("500", "900"),
         {u"الطلب موجود من قبل 0999123456.htms"_s},
         1},
        {"another order",
         true,
         "an order made elsewhere",
         {u"الطلب موجود من قبل 0999123456.htms"_s},
         1},
        {"the same bytes, but kept while the server was down",
         false,
         kept,
         {u"الطلب موجود من قبل 0999123456.htms"_s},
         1},
    };
    for (const auto& c : cases) {
        for (const QString& file : outboxFiles())
            QFile::remove(outbox->folder() + file);
        // A server that renames the sent order into place and drops the connection
        // before it answers.
        FtpServer silent(QString(), {u"--silent-rename"_s});
        const QString folder = c.replyLost ? silent.publicHtml() + u"/nour/"_s : storeFolder();
        const QString remote = folder + u"0999123456.htms"_s;
        QDir().mkpath(folder);
        QFile::remove(remote);
        if (c.replyLost)
            platform.account = silent.account();
        else
            serverDown();
        order(u"مادة 100"_s);
        ASSERT_EQ(outbox->waitingCount(), 1) << c.what;
        if (c.replyLost) {
            ASSERT_EQ(readFileBytes(remote), kept) << c.what << ": renamed before the drop";
        }
        writeFileAtomic(remote, c.onServer);
        platform.account = c.replyLost ? silent.account() : server.account();
        dialogs.clear();
        click(shop.get(), ui::kSendWaitingOrdersButton);
        EXPECT_EQ(dialogs.messages(), c.messages) << c.what;
        EXPECT_EQ(outbox->waitingCount(), c.waiting) << c.what;
        EXPECT_EQ(readFileBytes(remote), c.onServer) << c.what << ": the server's file stays";
        EXPECT_EQ(QDir(folder).entryList({u"*.htms"_s, u"*.part"_s}, QDir::Files),
                  QStringList{u"0999123456.htms"_s})
            << c.what;
    }
}

// The outbox as it is on disk while the server renames a kept order and has not answered
// is what a program killed at that moment finds at its next start: the order marked as
// perhaps there, so that the same bytes on the server count as sent, not as a conflict.
TEST_F(OrderOutboxWindow, AnOrderRenamedAsTheProgramIsKilledIsKnownForItsOwnAtTheNextStart)
{
    CurlFtpClientFactory quickReplies{2};
    platform.ftp = &quickReplies;
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(outboxFiles().size(), 1);
    const QString entry = outbox->folder() + outboxFiles().constFirst();

    FtpServer hanging(QString(), {u"--hang-after-rename"_s});
    QDir().mkpath(hanging.publicHtml() + u"/nour"_s);
    const QString remote = hanging.publicHtml() + u"/nour/0999123456.htms"_s;
    platform.account = hanging.account();
    std::optional<bool> markedOnceRenamed;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!markedOnceRenamed && QFile::exists(remote))
            markedOnceRenamed = QJsonDocument::fromJson(readFileBytes(entry))
                                    .object()
                                    .value(u"mayBeOnServer"_s)
                                    .toBool();
    });
    watch.start();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    ASSERT_TRUE(markedOnceRenamed.has_value()) << "the server never renamed the order";
    EXPECT_TRUE(*markedOnceRenamed);
}

// An order kept because the server could not be reached never got there: an earlier
// order of the same cart still on the server is not this one, even byte for byte.
TEST_F(OrderOutboxWindow, AKeptOrderIsNotTakenForSentBecauseAnEarlierOneLikeItIsThere)
{
    openShop();
    order(u"مادة 100"_s);
    const QString remote = storeFolder() + u"0999123456.htms"_s;
    ASSERT_EQ(readFileBytes(remote), orderFile({{u"100"_s, u"1"_s}}, u"500"_s))
        << "the first order is on the server, not yet taken by the store";
    const QStringList logAfterFirst = state->logLines();

    // The same cart again while the server cannot be reached: kept.
    clock.set(clock.now().addSecs(3600));
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(dialogs.messages(), QStringList({u"not connected."_s, texts::orderKept}));
    ASSERT_EQ(outbox->waitingCount(), 1);

    platform.account = server.account();
    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"الطلب موجود من قبل 0999123456.htms"_s})
        << "as a direct send of the same order says";
    EXPECT_EQ(outbox->waitingCount(), 1) << "the second order still waits";
    EXPECT_EQ(state->logLines(), logAfterFirst) << "no second order logged as sent";
}

// Another order of the same name that is much larger than the kept one cannot be this
// one: its size alone says so, and every try (one each 3 minutes in the background)
// would otherwise bring the whole file onto the device again only to compare it.
TEST_F(OrderOutboxWindow, AMuchLargerFileOfTheSameNameIsNotFetchedToBeCompared)
{
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(outbox->waitingCount(), 1);
    FtpServerSetup setup;
    setup.logCommands = true;
    FtpServer back(setup);
    ASSERT_TRUE(QDir().mkpath(back.publicHtml() + u"/nour"_s));
    const QString remote = back.publicHtml() + u"/nour/0999123456.htms"_s;
    writeFileAtomic(remote, QByteArray(32 << 20, 'x'));
    platform.account = back.account();
    qint64 moved = 0;
    QObject::connect(&storeServer->transfers(), &TransferWorker::progressed,
                     [&moved](qint64 done, qint64) { moved = std::max(moved, done); });
    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    EXPECT_EQ(dialogs.messages(), QStringList{u"الطلب موجود من قبل 0999123456.htms"_s});
    EXPECT_EQ(outbox->waitingCount(), 1);
    EXPECT_FALSE(back.commandLog().contains("RETR 0999123456.htms"))
        << "fetched " << moved << " bytes to compare with an order of "
        << outbox->orders().first().document.size();
}

TEST_F(OrderOutboxWindow, OrdersKeptBeforeARestartAreListedAndSentAtStart)
{
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(outbox->waitingCount(), 1);

    // The program again, over the same data folder.
    shop.reset();
    platform.account = server.account();
    openShop();
    EXPECT_EQ(child<QLabel>(ui::kWaitingOrdersLabel)->text(), texts::waitingCount.arg(1));
    ASSERT_EQ(waitingRows().size(), 1);
    EXPECT_TRUE(waitingRows()[0].contains(texts::orderWaiting));
    dialogs.clear();
    outbox->start();
    EXPECT_TRUE(waitUntilSent());
    EXPECT_EQ(readFileBytes(storeFolder() + u"0999123456.htms"_s),
              orderFile({{u"100"_s, u"1"_s}}, u"500"_s));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "a try nobody asked for says nothing";
}

TEST_F(OrderOutboxWindow, TriesNobodyAskedForAreQuietAndFollowTheTimerAndOtherTransfers)
{
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    outbox->start();
    dialogs.clear();
    QTest::qWait(200);
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the try at start failed quietly";
    EXPECT_EQ(outbox->waitingCount(), 1);

    // Another transfer that reaches the server sends what waits.
    platform.account = server.account();
    click(mainWindow.get(), ui::kUpdateDirectoryButton);
    EXPECT_TRUE(waitUntilSent());
    EXPECT_EQ(readFileBytes(storeFolder() + u"0999123456.htms"_s),
              orderFile({{u"100"_s, u"1"_s}}, u"500"_s));

    // And so does the timer.
    QFile::remove(storeFolder() + u"0999123456.htms"_s);
    serverDown();
    order(u"مادة 101"_s);
    ASSERT_EQ(outbox->waitingCount(), 1);
    platform.account = server.account();
    outbox->setRetryInterval(50);
    EXPECT_TRUE(waitUntilSent());
    EXPECT_TRUE(QFile::exists(storeFolder() + u"0999123456.htms"_s));
    EXPECT_EQ(dialogs.messages(), QStringList({u"not connected."_s, texts::orderKept}))
        << "only what the send said";
}

// A try nobody asked for that meets another order of the same name says so once,
// through the main window, and leaves both orders as they are.
TEST_F(OrderOutboxWindow, ABackgroundTryTellsOfAConflictOnce)
{
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(outbox->waitingCount(), 1);
    const QString remote = storeFolder() + u"0999123456.htms"_s;
    writeFileAtomic(remote, "an order made elsewhere");
    platform.account = server.account();
    dialogs.clear();
    outbox->setRetryInterval(50);
    outbox->start();
    QTest::qWait(600);
    EXPECT_EQ(dialogs.messages(), QStringList{u"الطلب موجود من قبل 0999123456.htms"_s});
    EXPECT_EQ(outbox->waitingCount(), 1);
    EXPECT_EQ(readFileBytes(remote), "an order made elsewhere");
}

TEST_F(OrderOutboxWindow, ASendDuringABackgroundTrySaysToTryAgain)
{
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(outbox->waitingCount(), 1);
    // A slow server keeps the background try running while the customer presses send.
    FtpServer slow(QString(), {u"--rate"_s, u"200"_s});
    QDir().mkpath(slow.publicHtml() + u"/nour"_s);
    platform.account = slow.account();
    bool running = false;
    bool pressed = false;
    QTimer::singleShot(400, shop.get(), [&] {
        running = storeServer->transfers().isRunning();
        order(u"مادة 101"_s);
        pressed = true;
    });
    outbox->setRetryInterval(50);
    EXPECT_TRUE(waitUntilSent());
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(running);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::transferBusy});
    EXPECT_EQ(shop->cart().lines().size(), 1) << "the cart waits for another press";
}

TEST_F(OrderOutboxWindow, AnOutboxWriteCutShortLeavesTheKeptOrdersWhole)
{
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(outboxFiles().size(), 1);
    const QString first = outboxFiles().first();
    const QByteArray firstBytes = readFileBytes(outbox->folder() + first);

    // Room for the order file, not for its outbox entry (as a full disk, or the end of
    // the program in the middle of the write).
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = saved;
    tight.rlim_cur = rlim_t(orderFile({{u"100"_s, u"1"_s}}, u"500"_s).size() + 64);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    order(u"مادة 100"_s);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(dialogs.messages(), QStringList{u"not connected."_s});
    ASSERT_EQ(dialogs.errors().size(), 1) << "the write that failed is named";
    EXPECT_TRUE(dialogs.errors()[0].contains(outbox->folder()));
    EXPECT_EQ(outboxFiles(), QStringList{first}) << "no partial entry";
    EXPECT_EQ(readFileBytes(outbox->folder() + first), firstBytes);
    EXPECT_EQ(shop->cart().lines().size(), 1) << "the unkept order stays in the cart";
    EXPECT_TRUE(QFile::exists(filePath(u"0999123456.htms"_s)));
}

// A kept order starts the next one afresh, as a sent order does: its note and
// quantity do not go into the next order's file.
TEST_F(OrderOutboxWindow, AKeptOrdersNoteAndQuantityDoNotGoWithTheNextOrder)
{
    openShop();
    serverDown();
    tap(u"مجموعة 1"_s);
    auto* quantity = shopChild<QLineEdit>(ui::kQuantityEdit);
    quantity->selectAll();
    type(quantity, u"3"_s);
    tap(u"مادة 100"_s);
    pressPrice(u"مادة 100"_s);
    showTab(1);
    type(shopChild<QTextEdit>(ui::kOrderNote), u"الباب الخلفي"_s);
    dialogs.clear();
    click(shop.get(), ui::kSendOrderButton);
    ASSERT_EQ(dialogs.messages(), QStringList({u"not connected."_s, texts::orderKept}));
    EXPECT_TRUE(shop->cart().lines().isEmpty());
    EXPECT_EQ(shopChild<QTextEdit>(ui::kOrderNote)->toPlainText(), QString())
        << "the note went with the kept order";
    EXPECT_EQ(quantity->text(), u"1"_s);

    // The server is back and the store has taken the kept order; the next order is new.
    platform.account = server.account();
    dialogs.clear();
    click(shop.get(), ui::kSendWaitingOrdersButton);
    ASSERT_EQ(dialogs.messages(), QStringList{texts::waitingOrdersSent.arg(1)});
    ASSERT_TRUE(QFile::remove(storeFolder() + u"0999123456.htms"_s));
    order(u"مادة 101"_s);
    EXPECT_EQ(dialogs.messages(), QStringList{sentMessage(u"متجر النور"_s, u"505"_s)});
    EXPECT_EQ(readFileBytes(storeFolder() + u"0999123456.htms"_s),
              orderFile({{u"101"_s, u"1"_s}}, u"505"_s));
}

// A waiting order's row says, readable whole, which order it is and whether it went.
TEST_F(OrderOutboxWindow, AWaitingOrdersRowIsReadableWhole)
{
    openShop();
    serverDown();
    order(u"مادة 100"_s);
    ASSERT_EQ(dialogs.messages(), QStringList({u"not connected."_s, texts::orderKept}));
    showTab(1);
    QCoreApplication::processEvents();
    auto* list = shopChild<QListWidget>(ui::kWaitingOrdersList);
    ASSERT_EQ(list->count(), 1);
    const QString text = list->item(0)->text();
    EXPECT_TRUE(text.contains(texts::orderWaiting)) << text.toStdString();
    const QRect row = list->visualItemRect(list->item(0));
    EXPECT_TRUE(list->viewport()->rect().contains(row)) << row.height();
    const QRect needed =
        list->fontMetrics().boundingRect(QRect(0, 0, row.width(), 1000), Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), row.height()) << "the row's text is cut: " << text.toStdString();
    EXPECT_LE(needed.width(), row.width()) << text.toStdString();
}

} // namespace
} // namespace nuvo::test
