#include "ServicesWindowFixture.h"

#include "DesktopDevices.h"
#include "DesktopUrlOpener.h"
#include "Texts.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

// The number dialled is read when the grant arrives, not when the button is pressed, so a change
// made while the request is pending is what gets called.
TEST_F(ServicesWindow, CallsThroughTheDialerAfterThePermission)
{
    startWithStore();
    services->show();
    auto* number = serviceChild<QLineEdit>(ui::kNumberToCall);
    EXPECT_EQ(number->text(), u"0933000000"_s) << "the built-in support number";

    // The store card's call trims the store's number into the field first.
    click(ui::kCallStoreButton);
    // The store card's call has filled the field before the permission is even answered.
    EXPECT_EQ(number->text(), u"0933111222"_s);
    ASSERT_TRUE(permissions.hasPending());
    number->setText(u"0944555666"_s);
    // Answered with a rationale request, the window shows the call rationale and then dials.
    permissions.answer({true}, {QString()});
    EXPECT_EQ(dialogs.messages(), QStringList{texts::callRationale});
    EXPECT_EQ(dialer.called, QStringList{u"0944555666"_s})
        << "the number in the field when granted";

    dialogs.clear();
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    // A refusal dials nothing and reports it; the earlier call stays the only one.
    permissions.answer({false});
    EXPECT_EQ(dialogs.messages(), QStringList{texts::callRefused}) << "refused once";
    EXPECT_EQ(dialer.called.size(), 1);

    dialogs.clear();
    // An empty field stops before any permission is requested.
    number->setText(QString());
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::typeANumber});
    EXPECT_FALSE(permissions.hasPending());
}

// Without a dialer, both the store card's call and the number field's call report the same
// unsupported message, and the store call leaves the built-in number in the field.
TEST_F(ServicesWindow, WithoutADialerBothCallPathsSaySo)
{
    platform.dialer = nullptr;
    startWithStore();
    services->show();
    click(ui::kCallStoreButton);
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList({u"PhoneDialer service not supported"_s,
                                               u"PhoneDialer service not supported"_s}));
    EXPECT_EQ(serviceChild<QLineEdit>(ui::kNumberToCall)->text(), u"0933000000"_s);
}

// The desktop's XDG folders moved into a temporary folder for one test.
class TemporaryXdg {
public:
    // Saves each variable's old value, then points it at a subfolder named after it; only the
    // config home is created, so the other folders stay absent.
    TemporaryXdg()
    {
        for (const char* name : kNames) {
            m_saved.append(qgetenv(name));
            qputenv(name, (m_root.path() + u'/' + QString::fromLatin1(name)).toUtf8());
        }
        QDir().mkpath(m_root.path() + u"/XDG_CONFIG_HOME"_s);
    }
    ~TemporaryXdg()
    {
        // The bound 4 is the number of names in kNames, and m_saved was filled in the same order.
        for (int i = 0; i < 4; ++i)
            qputenv(kNames[i], m_saved[i]);
    }
    // Writes mimeapps.list with a default-applications section holding the given lines, which is
    // where a scheme handler is looked up; each line needs its own newline.
    void registerHandler(const QString& schemes)
    {
        writeFileAtomic(m_root.path() + u"/XDG_CONFIG_HOME/mimeapps.list"_s,
                        (u"[Default Applications]\n"_s + schemes).toUtf8());
    }

private:
    static constexpr const char* kNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                             "XDG_DATA_DIRS"};
    QTemporaryDir m_root;
    QList<QByteArray> m_saved;
};

// Without a registered handler, the tel-link dialer reports itself unsupported, the SMS sender
// reports SMS unavailable, and nothing opens; once tel and sms handlers are registered, both go
// out as links.
TEST_F(ServicesWindow, CallsAndMessagesGoToTheDesktopsPhoneLinkWhereItHasOne)
{
    TemporaryXdg xdg;
    TelLinkDialer phoneLink(urlOpener);
    SmsLinkSender smsLink(urlOpener);
    platform.dialer = &phoneLink;
    platform.sms = &smsLink;
    startWithStore();
    auto* message = child<QLineEdit>(ui::kStoreMessageEdit);
    // Arabic text, a percent sign and an ampersand together force the sms link to percent-encode
    // its body, or the query would not decode back unchanged.
    message->setText(u"متى تفتحون؟ 50% & اكثر"_s);

    // Without a handler: calls as before, messages say they are not available.
    click(ui::kCallStoreButton);
    click(ui::kTextStoreButton);
    EXPECT_EQ(dialogs.messages(), QStringList({texts::dialerNotSupported, texts::smsUnavailable}));
    EXPECT_TRUE(urlOpener.opened.isEmpty());

    xdg.registerHandler(u"x-scheme-handler/tel=phonelink.desktop;\n"
                        u"x-scheme-handler/sms=phonelink.desktop;\n"_s);
    dialogs.clear();
    click(ui::kCallStoreButton);
    // The call still waits on the permission, while the message button below opens its link at
    // once.
    permissions.answer({true});
    click(ui::kTextStoreButton);
    ASSERT_EQ(urlOpener.opened.size(), 2);
    EXPECT_EQ(urlOpener.opened[0], u"tel:0933111222"_s);
    // StrictMode rejects characters that were not encoded, so a valid parse shows the address was
    // built properly.
    const QUrl handedOver(urlOpener.opened[1], QUrl::StrictMode);
    ASSERT_TRUE(handedOver.isValid()) << urlOpener.opened[1].toStdString();
    EXPECT_EQ(handedOver.scheme(), u"sms"_s);
    EXPECT_EQ(handedOver.path(), u"0933111222"_s);
    EXPECT_EQ(QUrlQuery(handedOver).queryItemValue(u"body"_s, QUrl::FullyDecoded),
              u"متى تفتحون؟ 50% & اكثر"_s);
    EXPECT_FALSE(dialogs.messages().contains(texts::smsUnavailable));
}

TEST(DesktopUrlOpener, AnAddressNothingCanOpenIsReportedNotDropped)
{
    QStringList failed;
    // The callback collects each address the opener could not open, so the test can see what was
    // reported.
    DesktopUrlOpener opener([&](const QString& address) { failed << address; });
    opener.open(QString());
    opener.open(u"http://[broken"_s);
    EXPECT_EQ(failed, QStringList({QString(), u"http://[broken"_s}));
}

// Cancelling the input dialog opens nothing; on confirm, the typed text becomes the text query of
// the web WhatsApp link.
TEST_F(ServicesWindow, WhatsAppOpensOnlyWhenTheDialogIsConfirmed)
{
    startWithStore();
    dialogs.queueInput(false, u"ignored"_s);
    click(services.get(), ui::kMakerWhatsAppButton);
    EXPECT_TRUE(urlOpener.opened.isEmpty());
    dialogs.queueInput(true, u"مرحبا & hi 1+1=2 #x"_s);
    click(services.get(), ui::kMakerWhatsAppButton);
    ASSERT_EQ(urlOpener.opened.size(), 1);
    EXPECT_TRUE(urlOpener.opened[0].startsWith(u"https://web.whatsapp.com/send?text="_s));
    EXPECT_FALSE(urlOpener.opened[0].contains(u'+')) << "a typed \"+\" would arrive as a blank";
    // Decoding must give back exactly what was typed, including the ampersand and hash that would
    // otherwise split or cut off the query.
    EXPECT_EQ(QUrlQuery(QUrl(urlOpener.opened[0])).queryItemValue(u"text"_s, QUrl::FullyDecoded),
              u"مرحبا & hi 1+1=2 #x"_s);
}

// Each WhatsApp store click appends a newline and a signed line to the note area; the products
// page address joins the store's site and folder with the double slash the test expects.
TEST_F(ServicesWindow, ShortcutsSignTheNoteAreaAndOpenTheStorePages)
{
    startWithStore();
    click(ui::kWhatsAppStoreButton);
    click(ui::kWhatsAppStoreButton);
    openTab(ui::kNotesTab);
    EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(),
              u"\nرسالة السيد :Ali\n\nرسالة السيد :Ali"_s);
    click(ui::kProductsPageButton);
    EXPECT_EQ(urlOpener.opened.last(), u"https://shop.example//nour/products.html"_s);
    const qsizetype opened = urlOpener.opened.size();
    // Old price list files are removed on the share click even when the address is empty and
    // nothing opens.
    writeFile(u"prlist.html"_s, "stale");
    writeFile(u"prlist.js"_s, "stale");
    QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(filePath(u"prlist.html"_s)));
    EXPECT_FALSE(QFile::exists(filePath(u"prlist.js"_s)));
    EXPECT_EQ(urlOpener.opened.size(), opened) << "an empty price list address is not opened";
    ASSERT_EQ(dialogs.errors().size(), 1);

    // Addresses from the directory open only as web pages.
    auto setPriceList = [this](const QString& address) {
        CurrentStore store = state->store();
        store.priceList = address;
        state->setStore(store);
    };
    dialogs.clear();
    // A file address, a bare relative name and a script address are each refused with an error and
    // open nothing; only the https address below opens.
    for (const QString& address :
         {u"file:///etc/passwd"_s, u"prlist.html"_s, u"javascript:alert(1)"_s}) {
        setPriceList(address);
        QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.errors().size(), 3);
    EXPECT_EQ(urlOpener.opened.size(), opened);
    setPriceList(u"https://shop.example/prices.html"_s);
    QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    EXPECT_EQ(urlOpener.opened.last(), u"https://shop.example/prices.html"_s);

    click(ui::kTextCompanyButton);
    // The company text button stores the built-in support number as the company login's mobile.
    EXPECT_EQ(state->companyLogin().mobile, u"0933000000"_s);
}

} // namespace
} // namespace nuvo::test
