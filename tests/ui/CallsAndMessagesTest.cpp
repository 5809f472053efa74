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

namespace nuvo::test {
namespace {

TEST_F(ServicesWindow, CallsThroughTheDialerAfterThePermission)
{
    startWithStore();
    services->show();
    auto* number = serviceChild<QLineEdit>(ui::kNumberToCall);
    EXPECT_EQ(number->text(), "0933000000") << "the built-in support number";

    // The store card's call trims the store's number into the field first.
    click(ui::kCallStoreButton);
    EXPECT_EQ(number->text(), "0933111222");
    ASSERT_TRUE(permissions.hasPending());
    number->setText("0944555666");
    permissions.answer({true}, {QString()});
    EXPECT_EQ(dialogs.messages(), QStringList{texts::callRationale});
    EXPECT_EQ(dialer.called, QStringList{"0944555666"}) << "the number in the field when granted";

    dialogs.clear();
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    permissions.answer({false});
    EXPECT_EQ(dialogs.messages(), QStringList{texts::callRefused}) << "refused once";
    EXPECT_EQ(dialer.called.size(), 1);

    dialogs.clear();
    number->setText("");
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList{texts::typeANumber});
    EXPECT_FALSE(permissions.hasPending());
}

TEST_F(ServicesWindow, WithoutADialerBothCallPathsSaySo)
{
    platform.dialer = nullptr;
    startWithStore();
    services->show();
    click(ui::kCallStoreButton);
    QTest::mouseClick(serviceChild<QToolButton>(ui::kCallNumberButton), Qt::LeftButton);
    EXPECT_EQ(dialogs.messages(), QStringList({"PhoneDialer service not supported",
                                               "PhoneDialer service not supported"}));
    EXPECT_EQ(serviceChild<QLineEdit>(ui::kNumberToCall)->text(), "0933000000");
}

// The desktop's XDG folders moved into a temporary folder for one test.
class TemporaryXdg {
public:
    TemporaryXdg()
    {
        for (const char* name : kNames) {
            m_saved.append(qgetenv(name));
            qputenv(name, (m_root.path() + u'/' + QString::fromLatin1(name)).toUtf8());
        }
        QDir().mkpath(m_root.path() + "/XDG_CONFIG_HOME");
    }
    ~TemporaryXdg()
    {
        for (int i = 0; i < 4; ++i)
            qputenv(kNames[i], m_saved[i]);
    }
    void registerHandler(const QString& schemes)
    {
        writeFileAtomic(m_root.path() + "/XDG_CONFIG_HOME/mimeapps.list",
                        ("[Default Applications]\n" + schemes).toUtf8());
    }

private:
    static constexpr const char* kNames[] = {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME",
                                             "XDG_DATA_DIRS"};
    QTemporaryDir m_root;
    QList<QByteArray> m_saved;
};

TEST_F(ServicesWindow, CallsAndMessagesGoToTheDesktopsPhoneLinkWhereItHasOne)
{
    TemporaryXdg xdg;
    TelLinkDialer phoneLink(urlOpener);
    SmsLinkSender smsLink(urlOpener);
    platform.dialer = &phoneLink;
    platform.sms = &smsLink;
    startWithStore();
    auto* message = child<QLineEdit>(ui::kStoreMessageEdit);
    message->setText("متى تفتحون؟ 50% & اكثر");

    // Without a handler: calls as before, messages say they are not available.
    click(ui::kCallStoreButton);
    click(ui::kTextStoreButton);
    EXPECT_EQ(dialogs.messages(), QStringList({texts::dialerNotSupported, texts::smsUnavailable}));
    EXPECT_TRUE(urlOpener.opened.isEmpty());

    xdg.registerHandler("x-scheme-handler/tel=phonelink.desktop;\n"
                        "x-scheme-handler/sms=phonelink.desktop;\n");
    dialogs.clear();
    click(ui::kCallStoreButton);
    permissions.answer({true});
    click(ui::kTextStoreButton);
    ASSERT_EQ(urlOpener.opened.size(), 2);
    EXPECT_EQ(urlOpener.opened[0], "tel:0933111222");
    const QUrl handedOver(urlOpener.opened[1], QUrl::StrictMode);
    ASSERT_TRUE(handedOver.isValid()) << urlOpener.opened[1].toStdString();
    EXPECT_EQ(handedOver.scheme(), "sms");
    EXPECT_EQ(handedOver.path(), "0933111222");
    EXPECT_EQ(QUrlQuery(handedOver).queryItemValue("body", QUrl::FullyDecoded),
              "متى تفتحون؟ 50% & اكثر");
    EXPECT_FALSE(dialogs.messages().contains(texts::smsUnavailable));
}

TEST(DesktopUrlOpener, AnAddressNothingCanOpenIsReportedNotDropped)
{
    QStringList failed;
    DesktopUrlOpener opener([&](const QString& address) { failed << address; });
    opener.open(QString());
    opener.open("http://[broken");
    EXPECT_EQ(failed, QStringList({"", "http://[broken"}));
}

TEST_F(ServicesWindow, WhatsAppOpensOnlyWhenTheDialogIsConfirmed)
{
    startWithStore();
    dialogs.queueInput(false, "ignored");
    click(services.get(), ui::kMakerWhatsAppButton);
    EXPECT_TRUE(urlOpener.opened.isEmpty());
    dialogs.queueInput(true, "مرحبا & hi 1+1=2 #x");
    click(services.get(), ui::kMakerWhatsAppButton);
    ASSERT_EQ(urlOpener.opened.size(), 1);
    EXPECT_TRUE(urlOpener.opened[0].startsWith("https://web.whatsapp.com/send?text="));
    EXPECT_FALSE(urlOpener.opened[0].contains('+')) << "a typed \"+\" would arrive as a blank";
    EXPECT_EQ(QUrlQuery(QUrl(urlOpener.opened[0])).queryItemValue("text", QUrl::FullyDecoded),
              "مرحبا & hi 1+1=2 #x");
}

TEST_F(ServicesWindow, ShortcutsSignTheNoteAreaAndOpenTheStorePages)
{
    startWithStore();
    child<QTextEdit>(ui::kNoteArea)->setPlainText("");
    click(ui::kWhatsAppStoreButton);
    click(ui::kWhatsAppStoreButton);
    EXPECT_EQ(child<QTextEdit>(ui::kNoteArea)->toPlainText(),
              "\nرسالة السيد :Ali\n\nرسالة السيد :Ali");
    click(ui::kProductsPageButton);
    EXPECT_EQ(urlOpener.opened.last(), "https://shop.example//nour/products.html");
    const qsizetype opened = urlOpener.opened.size();
    writeFile("prlist.html", "stale");
    writeFile("prlist.js", "stale");
    QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(filePath("prlist.html")));
    EXPECT_FALSE(QFile::exists(filePath("prlist.js")));
    EXPECT_EQ(urlOpener.opened.size(), opened) << "an empty price list address is not opened";
    ASSERT_EQ(dialogs.errors().size(), 1);

    // Addresses from the directory open only as web pages.
    auto setPriceList = [this](const QString& address) {
        CurrentStore store = state->store();
        store.priceList = address;
        state->setStore(store);
    };
    dialogs.clear();
    for (const QString address : {"file:///etc/passwd", "prlist.html", "javascript:alert(1)"}) {
        setPriceList(address);
        QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.errors().size(), 3);
    EXPECT_EQ(urlOpener.opened.size(), opened);
    setPriceList("https://shop.example/prices.html");
    QTest::mouseClick(child<QToolButton>(ui::kSharePicture), Qt::LeftButton);
    EXPECT_EQ(urlOpener.opened.last(), "https://shop.example/prices.html");

    click(ui::kTextCompanyButton);
    EXPECT_EQ(state->companyLogin().mobile, "0933000000");
}

} // namespace
} // namespace nuvo::test
