/*
 * Passes the leniently parsed address to the desktop's handler, ignoring the result.
 */
#include "DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace nuvo {

void DesktopUrlOpener::open(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

} // namespace nuvo
