/*
 * Exports the FTP module's versioned entry, which makes a CurlFtpClientFactory; the static_assert
 * pins its type to MakeFtp.
 */
#include "CurlFtpClient.h"
#include "ModuleEntries.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT nuvo::FtpClientFactory* nuvomart_make_ftp_v1()
{
    static_assert(std::is_same_v<decltype(&nuvomart_make_ftp_v1), nuvo::moduleEntries::MakeFtp>);
    return new nuvo::CurlFtpClientFactory;
}
