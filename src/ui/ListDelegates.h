#pragma once

#include "PictureEntryDelegate.h"
#include "RightToLeftTextDelegate.h"

#include <QRect>
#include <QString>

class QAbstractScrollArea;
class QLabel;
class QPainter;

namespace nuvo {

// Draws text within a rectangle, right to left, wrapped at word boundaries or, for a
// word longer than the line, anywhere; lines that do not fit the height are dropped.
void drawWrappedText(QPainter* painter, const QRect& rect, const QString& text,
                     Qt::Alignment alignment);

// A short grey text in the middle of a list, grid or browser, shown while it holds
// nothing. The caller shows and hides it; it follows the view's size and takes no input.
QLabel* addEmptyText(QAbstractScrollArea* view, const QString& objectName, const QString& text);

} // namespace nuvo
