#include "SafeName.h"

#include "FileError.h"
#include "Texts.h"

namespace nuvo {

bool isPlainName(const QString& name)
{
    // 255 bytes is the longest name the file systems we run on take.
    if (name.isEmpty() || name == u"." || name == u".." || name.toUtf8().size() > 255)
        return false;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.isNull())
            return false;
    }
    return true;
}

void requirePlainName(const QString& name)
{
    if (!isPlainName(name))
        throw FileError(texts::invalidName.arg(name));
}

} // namespace nuvo
