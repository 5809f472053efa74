// Folder listings as servers send them (MLSD facts, Unix "ls -l" and DOS forms).
#include "FtpListing.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (auto form : {nuvo::FtpListingForm::Mlsd, nuvo::FtpListingForm::List}) {
        for (const nuvo::FtpEntry& entry : nuvo::parseFtpListing(bytes, form))
            if (entry.name.isEmpty() || entry.name == u"." || entry.name == u"..")
                __builtin_trap();
    }
    return 0;
}
