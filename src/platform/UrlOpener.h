#pragma once

#include <QString>

namespace nuvo {

// The operating system's "open" on an address; the outcome is not examined.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString& address) = 0;
};

} // namespace nuvo
