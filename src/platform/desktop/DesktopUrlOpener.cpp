/*
 * Opens an address with the desktop's handler, calling the optional failure callback when none
 * takes it.
 */
#include "DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace nuvo {

void DesktopUrlOpener::open(const QString& address)
{
    if (!QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)) && m_failed)
        m_failed(address);
}

} // namespace nuvo
