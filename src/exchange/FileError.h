#pragma once

#include <QString>

#include <stdexcept>

namespace nuvo {

// A failure that ends the running handler and reaches the default error box.
class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

} // namespace nuvo
