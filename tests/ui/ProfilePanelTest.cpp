/*
 * Tests the main window's profile fields: a field empties on focus only when it holds exactly its
 * own placeholder, and saving writes a trimmed name and the mobile as two CRLF-separated lines. It
 * also checks that a directory loaded in a code page does not garble the saved profile, that
 * labels render plain text, and that the profile button toggles its panel. Each test runs through
 * the shared MainWindowFixture, calling start() before looking up children by object name.
 */
#include "MainWindowFixture.h"

#include "ServerTree.h"
#include "StoreDirectory.h"
#include "Texts.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace nuvo::test {
namespace {

using ProfileEdits = MainWindowFixture;

TEST_F(ProfileEdits, EnteringEmptiesOnlyAnExactPlaceholder)
{
    start();
    struct Case {
        const char* edit;
        QString text;
        QString after;
    };
    // Only an exact match is cleared: a placeholder with an added leading or trailing space, or
    // another field's placeholder (the name placeholder put into the mobile field), stays as
    // typed.
    const Case cases[] = {
        {ui::kNameEdit, texts::placeholderName, QString()},
        {ui::kNameEdit, texts::placeholderName + u' ', texts::placeholderName + u' '},
        {ui::kNameEdit, u"Ali"_s, u"Ali"_s},
        {ui::kMobileEdit, texts::placeholderMobile, QString()},
        {ui::kMobileEdit, texts::placeholderName, texts::placeholderName},
        {ui::kCityEdit, texts::placeholderCity, QString()},
        {ui::kAddressEdit, texts::placeholderAddress, QString()},
        {ui::kAddressEdit, u' ' + texts::placeholderAddress, u' ' + texts::placeholderAddress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edit);
        auto* edit = child<QLineEdit>(c.edit);
        edit->setText(c.text);
        // The focus-in event is sent straight to the edit, so the window need not be shown or hold
        // real keyboard focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(edit, &focusIn);
        EXPECT_EQ(edit->text(), c.after);
    }
}

TEST_F(ProfileEdits, OpeningTheShoppingWindowSavesNameAndMobile)
{
    // The profile starts with four lines, but after shopping opens only name and mobile are
    // written back. The name " Sami " is trimmed to "Sami", so city and address fall back to their
    // placeholders on the next start.
    writeFile(kProfileFile, "Ali\r\n0999\r\nHoms\r\nMain st");
    startAndPickStoreOnDisk();
    child<QLineEdit>(ui::kNameEdit)->setText(u" Sami "_s);
    QTest::mouseClick(child<QPushButton>(ui::kStartShoppingButton), Qt::LeftButton);
    EXPECT_EQ(shoppingShown, 1);
    EXPECT_EQ(readFileBytes(filePath(kProfileFile)), QByteArray("Sami\r\n0999"));

    // The next start shows the placeholders for city and address again.
    EXPECT_EQ(profileTexts(start()), QStringList({u"Sami"_s, u"0999"_s, texts::placeholderCity,
                                                  texts::placeholderAddress}));
}

// After a directory in the Arabic code page was loaded, the profile is saved in
// the buffer's encoding: a pasted line break must not shift its lines, and
// characters the code page lacks must not become byte 0x1A.
TEST_F(ProfileEdits, PastedLineBreaksAndCharactersOutsideTheCodePageKeepTheProfileWhole)
{
    writeFile(
        kDirectoryFile,
        encodeText(joinLines(ServerTree::keyedLines({ServerTree::category(u"16401"_s, u"سلام"_s)})),
                   TextEncoding::Windows1256));
    start();
    mainWindow->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow.get()));
    auto* name = child<QLineEdit>(ui::kNameEdit);
    name->clear();
    // The clipboard holds both a CRLF and a bare LF; both are dropped so the name stays on one
    // saved line.
    QGuiApplication::clipboard()->setText(u"علي\r\nحسن\n"_s);
    name->setFocus();
    QTest::keySequence(name, QKeySequence::Paste);
    EXPECT_EQ(name->text(), u"عليحسن"_s);
    // The mobile ends in U+2028, a line separator; it is stripped too, leaving four digits on the
    // mobile line.
    child<QLineEdit>(ui::kMobileEdit)->setText(u"٠٩٣٣\u2028"_s);
    // The emoji lies outside any single-byte code page, which pushes the save to UTF-8 with a
    // byte-order mark.
    child<QLineEdit>(ui::kCityEdit)->setText(u"پ 😀"_s);
    QTest::mouseClick(child<QPushButton>(ui::kCategoriesButton), Qt::LeftButton);
    const QByteArray bytes = readFileBytes(filePath(kProfileFile));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "UTF-8 with a mark";
    EXPECT_FALSE(bytes.contains('\x1A'));
    EXPECT_EQ(readLines(filePath(kProfileFile)),
              QStringList({u"عليحسن"_s, u"٠٩٣٣"_s, u"پ 😀"_s, texts::placeholderAddress}));

    // Names from the directory and notes are never rendered as rich text.
    for (QWidget* window : QList<QWidget*>{mainWindow.get()}) {
        for (QLabel* label : window->findChildren<QLabel*>()) {
            // Labels that carry a pixmap show an image, not text, so their text format is not
            // checked.
            if (label->pixmap().isNull()) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
            }
        }
    }
}

TEST_F(ProfileEdits, PanelToggles)
{
    start();
    // The window is shown first because isVisible() is false for any child of a hidden window.
    mainWindow->show();
    auto* panel = child<QWidget>(ui::kProfilePanel);
    auto* button = child<QPushButton>(ui::kProfileButton);
    EXPECT_TRUE(panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
}

} // namespace
} // namespace nuvo::test
