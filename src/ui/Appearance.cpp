#include "Appearance.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace nuvo {

void applyAppearance(QApplication& app)
{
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
