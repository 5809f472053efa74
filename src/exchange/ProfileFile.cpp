/*
 * Binds the profile functions to one directory and remembers an encoding. Each load that finds its
 * file switches later saves to that file's encoding.
 */
#include "ProfileFile.h"

namespace nuvo {

Profile ProfileFile::load()
{
    const ProfileRead read = loadProfile(m_currentDir);
    if (read.encoding)
        follow(*read.encoding);
    return read.profile;
}

CompanyLogin ProfileFile::loadCompanyLogin(const CompanyLogin& before)
{
    const CompanyLoginRead read = nuvo::loadCompanyLogin(m_currentDir, before);
    if (read.encoding)
        follow(*read.encoding);
    return read.login;
}

void ProfileFile::save(const Profile& profile, ProfileLines which) const
{
    saveProfile(m_currentDir, profile, which, m_encoding);
}

} // namespace nuvo
