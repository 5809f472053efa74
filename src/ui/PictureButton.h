#pragma once

#include <QIcon>
#include <QToolButton>

namespace nuvo {

// A picture that can be pressed, by mouse or by a screen reader.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(const QString& objectName, const QString& accessibleName, const QIcon& icon,
                  QSize size, QWidget* parent = nullptr);
};

} // namespace nuvo
