#pragma once

#include "Camera.h"

#include <QObject>

namespace nuvo {

// Takes a still with Qt Multimedia from the system's default camera. Where the
// computer has none, says so and takes nothing.
class QtCamera final : public QObject, public Camera {
    Q_OBJECT
public:
    using QObject::QObject;
    bool isPresent() const override;
    void takePhoto(std::function<void(const QImage& photo, const QString& error)> done) override;
};

} // namespace nuvo
