#pragma once

#include "FtpClient.h"

#include <QByteArray>
#include <QList>

namespace nuvo {

enum class FtpListingForm { Mlsd, List };

// Parses a folder listing as servers send it: MLSD facts, or LIST output in the
// Unix "ls -l" form or the DOS/IIS form. Names keep their blanks, letter case
// and Arabic letters; "." and ".." are left out; a symlink counts as a file.
QList<FtpEntry> parseFtpListing(const QByteArray& data, FtpListingForm form);

} // namespace nuvo
