#pragma once

#include "BottomTabWidget.h"
#include "EnterLineEdit.h"
#include "PictureButton.h"

#include <QIcon>

class QLabel;
class QPushButton;

namespace nuvo {

QIcon picture(const QString& name);

QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent,
                        const QString& iconName = QString());
QPushButton* makeFlatButton(const QString& objectName, const QString& caption, QWidget* parent,
                            const QString& iconName = QString());
QLabel* makeLabel(const QString& objectName, const QString& text, QWidget* parent,
                  int pointSize = 0);
EnterLineEdit* makeEdit(const QString& objectName, const QString& accessibleName, QWidget* parent);
// A line break pasted into a one-line field is removed as it arrives: the
// field's text becomes one line of a file (the profile, a note name, a code).
void keepOnOneLine(QLineEdit* edit);

// A one-line label that never widens its window: a text longer than the label's
// width ends in an ellipsis on screen; the label's text itself stays whole.
void elideToWidth(QLabel* label);
// A label that wraps its text within the width its layout gives it, however long.
void wrapToWidth(QLabel* label);

// A top-level window of the program: its name, caption and a close box only.
void setUpWindow(QWidget* window, const QString& objectName, const QString& caption);
// Each show flips the window's solid white fill: the first paints white, the next removes it.
void toggleWhiteFill(QWidget* window, bool& filled);

// Lays content out over the whole of page.
void fillPage(QWidget* page, QWidget* content);

// Sizes a top-level window's client area and centres it on its screen.
void placeCentred(QWidget* window, QSize clientSize);

} // namespace nuvo
