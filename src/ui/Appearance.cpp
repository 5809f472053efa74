#include "Appearance.h"

#include "Texts.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace nuvo {

namespace {

// Qt's Arabic catalogue calls the OK button "حسنًا"; the program's boxes say "موافق".
class ButtonWording final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QPlatformTheme") == 0 && qstrcmp(sourceText, "OK") == 0)
            return texts::okButton;
        return QString();
    }
};

// Loads Qt's Arabic translation of its own texts; false when it is not installed.
bool installArabicTranslation(QApplication& app)
{
    // Qt's own texts (standard buttons, dialogs, edit menus) in Arabic, whatever the
    // machine's language.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    // Translators installed later are asked first.
    return QApplication::installTranslator(translator) &&
           QApplication::installTranslator(new ButtonWording(&app));
}

} // namespace

void applyAppearance(QApplication& app)
{
    installArabicTranslation(app);
    QApplication::setApplicationName(QStringLiteral("nuvomart"));
    QApplication::setApplicationDisplayName(QStringLiteral("nuvomart"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);

    // Noto's Arabic faces shape the captions; Latin text and digits fall back to Noto Sans.
    QFont font(QStringLiteral("Noto Sans Arabic"), 10);
    font.setFamilies({QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans"),
                      QStringLiteral("DejaVu Sans")});
    QApplication::setFont(font);

    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, QColor(0xf4, 0xf6, 0xf8));
    palette.setColor(QPalette::Highlight, QColor(0x1f, 0x6f, 0xb2));
    QApplication::setPalette(palette);
    app.setStyleSheet(QStringLiteral("QPushButton { min-height: 26px; text-align: center; }"));
}

} // namespace nuvo
