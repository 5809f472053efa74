#pragma once

#include "UrlOpener.h"

#include <functional>

namespace nuvo {

// Hands addresses to the desktop; failed tells the user when nothing could take one.
class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(std::function<void(const QString& address)> failed = {})
        : m_failed(std::move(failed))
    {}
    void open(const QString& address) override;

private:
    std::function<void(const QString& address)> m_failed;
};

} // namespace nuvo
