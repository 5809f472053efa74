#include "SafeName.h"

#include "FileError.h"
#include "Texts.h"

namespace nuvo {

bool isPlainName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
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
