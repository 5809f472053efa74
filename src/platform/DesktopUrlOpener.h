/*
 * The UrlOpener for desktops, opening addresses through Qt's desktop services.
 */
#pragma once

#include "UrlOpener.h"

namespace nuvo {

class DesktopUrlOpener final : public UrlOpener {
public:
    void open(const QString& address) override;
};

} // namespace nuvo
