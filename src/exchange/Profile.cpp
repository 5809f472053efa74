#include "Profile.h"

#include "Texts.h"

#include <QFileInfo>

namespace nuvo {

Profile profilePlaceholders()
{
    return {texts::placeholderName, texts::placeholderMobile, texts::placeholderCity,
            texts::placeholderAddress};
}

Profile withPlaceholders(Profile profile)
{
    const Profile placeholders = profilePlaceholders();
    auto fill = [](QString& field, const QString& placeholder) {
        if (field.isEmpty())
            field = placeholder;
    };
    fill(profile.name, placeholders.name);
    fill(profile.mobile, placeholders.mobile);
    fill(profile.city, placeholders.city);
    fill(profile.address, placeholders.address);
    return profile;
}

Profile loadProfile(LineBuffer& workBuffer, const QString& currentDir)
{
    workBuffer.clear();
    Profile profile;
    const QString path = currentDir + kProfileFile;
    if (!QFileInfo::exists(path))
        return profile;
    workBuffer.load(path);
    const QStringList& lines = workBuffer.lines();
    const qsizetype n = lines.size();
    if (n >= 2) {
        profile.name = lines[0];
        profile.mobile = lines[1];
    }
    if (n >= 3)
        profile.city = lines[2];
    if (n >= 4)
        profile.address = lines[3];
    return profile;
}

void saveProfile(LineBuffer& workBuffer, const QString& currentDir, const Profile& profile,
                 ProfileLines which)
{
    workBuffer.clear();
    workBuffer.append(profile.name.trimmed());
    workBuffer.append(profile.mobile.trimmed());
    if (which == ProfileLines::All) {
        workBuffer.append(profile.city.trimmed());
        workBuffer.append(profile.address.trimmed());
    }
    workBuffer.save(currentDir + kProfileFile);
}

void loadCompanyLogin(LineBuffer& workBuffer, const QString& currentDir, CompanyLogin& login)
{
    const QString path = currentDir + kCompanyLoginFile;
    if (!QFileInfo::exists(path))
        return;
    workBuffer.load(path);
    const QStringList& lines = workBuffer.lines();
    const qsizetype n = lines.size();
    if (n >= 2)
        login.cmppasw = lines[0];
    if (n >= 3)
        login.cmpname = lines[1];
    if (n >= 4)
        login.cmpmobl = lines[2];
    if (n == 4)
        login.cmpnote = lines[3];
}

} // namespace nuvo
