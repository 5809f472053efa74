#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace nuvo {

class Camera {
public:
    virtual ~Camera() = default;
    // Whether the device has a camera at all.
    virtual bool isPresent() const = 0;
    // Takes a still; done receives the picture, or a null image and a message.
    virtual void takePhoto(std::function<void(const QImage& photo, const QString& error)> done) = 0;
};

} // namespace nuvo
