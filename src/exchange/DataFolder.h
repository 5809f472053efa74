#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace nuvo {

// The folder that holds every local file of the program: `requested` when given
// (the command line's --data-dir), else the per-user data folder of the
// application. Made when missing; FileError when it cannot be.
QString dataFolder(const QString& requested);

// Holds the data folder for this copy of the program while the lock lives: a second copy
// over the same folder would send the same kept orders and save over the other's log.
// FileError when another running copy holds it; a folder where no lock can be made (read
// only) is used without one, as each write there reports its own failure.
std::unique_ptr<QLockFile> lockDataFolder(const QString& folder);

} // namespace nuvo
