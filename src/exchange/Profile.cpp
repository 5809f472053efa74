/*
 * Reads and writes the customer profile and the company login record as one value per line in
 * files of the working directory, and fills empty profile fields with placeholder texts. The
 * loaders return the encoding the file was decoded in, so the caller can write back in that same
 * encoding.
 */
#include "Profile.h"

#include "Texts.h"

#include <QFileInfo>

namespace nuvo {

Profile profilePlaceholders()
{
    return {texts::placeholderName, texts::placeholderMobile, texts::placeholderCity,
            texts::placeholderAddress};
}

// Only fields that are truly empty are filled; a field holding just spaces is kept as it stands.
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

ProfileRead loadProfile(const QString& currentDir)
{
    ProfileRead read;
    const QString path = currentDir + kProfileFile;
    if (!QFileInfo::exists(path))
        return read;
    const DecodedText decoded = readText(path);
    read.encoding = decoded.encoding;
    const QStringList lines = splitLines(decoded.text);
    const qsizetype n = lines.size();
    Profile& profile = read.profile;
    // Name and mobile need at least two lines, so a file of one line sets neither.
    if (n >= 2) {
        profile.name = lines[0];
        profile.mobile = lines[1];
    }
    if (n >= 3)
        profile.city = lines[2];
    if (n >= 4)
        profile.address = lines[3];
    return read;
}

void saveProfile(const QString& currentDir, const Profile& profile, ProfileLines which,
                 TextEncoding encoding)
{
    // Values are trimmed when written but not when read.
    QStringList lines{profile.name.trimmed(), profile.mobile.trimmed()};
    if (which == ProfileLines::All)
        lines << profile.city.trimmed() << profile.address.trimmed();
    writeLines(currentDir + kProfileFile, lines, encoding);
}

CompanyLoginRead loadCompanyLogin(const QString& currentDir, CompanyLogin login)
{
    CompanyLoginRead read{std::move(login), std::nullopt};
    const QString path = currentDir + kCompanyLoginFile;
    if (!QFileInfo::exists(path))
        return read;
    const DecodedText decoded = readText(path);
    read.encoding = decoded.encoding;
    const QStringList lines = splitLines(decoded.text);
    const qsizetype n = lines.size();
    // Password needs 2 lines, name 3 and mobile 4, and the note is read only at exactly 4 lines.
    // For example, three lines set password and name, and five lines set everything but the note;
    // fields not set keep login's values.
    if (n >= 2)
        read.login.password = lines[0];
    if (n >= 3)
        read.login.name = lines[1];
    if (n >= 4)
        read.login.mobile = lines[2];
    if (n == 4)
        read.login.note = lines[3];
    return read;
}

} // namespace nuvo
