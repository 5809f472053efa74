#pragma once

#include <QString>
#include <QStringList>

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

    // What the operation had told the user before it failed, shown before the error.
    const QStringList& toldBefore() const { return m_toldBefore; }
    FileError toldAfter(const QStringList& messages) const
    {
        FileError error(*this);
        error.m_toldBefore = messages + m_toldBefore;
        return error;
    }

private:
    QString m_message;
    QStringList m_toldBefore;
};

} // namespace nuvo
