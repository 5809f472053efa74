/*
 * Builds an icon-only, auto-raised tool button whose accessible name doubles as its tooltip, so a
 * screen reader and a mouse hover describe it alike.
 */
#include "PictureButton.h"

namespace nuvo {

PictureButton::PictureButton(const QString& objectName, const QString& accessibleName,
                             const QIcon& icon, QSize size, QWidget* parent)
    : QToolButton(parent)
{
    setObjectName(objectName);
    setAccessibleName(accessibleName);
    setToolTip(accessibleName);
    setIcon(icon);
    setIconSize(size);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

} // namespace nuvo
