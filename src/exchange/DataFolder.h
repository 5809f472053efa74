#pragma once

#include <QString>

namespace nuvo {

// The folder that holds every local file of the program: `requested` when given
// (the command line's --data-dir), else the per-user data folder of the
// application. Made when missing; FileError when it cannot be.
QString dataFolder(const QString& requested);

} // namespace nuvo
