/*
 * Accepts only valid http or https addresses with a host, and either opens them or throws
 * FileError naming the address.
 */
#include "WebAddress.h"

#include "FileError.h"
#include "Texts.h"
#include "UrlOpener.h"

#include <QUrl>

namespace nuvo {

bool isWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

void openWebAddress(UrlOpener& opener, const QString& address)
{
    if (!isWebAddress(address))
        throw FileError(texts::addressRefused.arg(address));
    opener.open(address);
}

} // namespace nuvo
