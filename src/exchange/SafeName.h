#pragma once

#include <QString>

namespace nuvo {

// Whether a name from outside (a store folder, a record number, a typed code or
// mobile number) is one plain path component: not empty, no separator, not "."
// or "..", no NUL, at most 255 bytes.
bool isPlainName(const QString& name);

// Throws FileError with a message naming what was refused, before anything is
// written, deleted or fetched.
void requirePlainName(const QString& name);

} // namespace nuvo
