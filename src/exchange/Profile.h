#pragma once

#include "TextFile.h"

#include <QString>

#include <optional>

namespace nuvo {

// The customer's four profile fields as the edits hold them.
struct Profile {
    QString name;
    QString mobile;
    QString city;
    QString address;
    bool operator==(const Profile&) const = default;
};

// The company login record read at start; only the mobile number is used later.
struct CompanyLogin {
    QString password;
    QString name;
    QString mobile;
    QString note;
    bool operator==(const CompanyLogin&) const = default;
};

inline const QString kProfileFile = QStringLiteral("filnm.txt");
inline const QString kCompanyLoginFile = QStringLiteral("filnm1.txt");

// The placeholder text an empty profile edit shows.
Profile profilePlaceholders();
// Each empty field of the profile receives its placeholder.
Profile withPlaceholders(Profile profile);

// The profile as its file holds it, and the encoding the file was read in; without
// the file, empty fields and no encoding. A file of one line sets no field, lines
// beyond the fourth are ignored, values are taken as they stand.
struct ProfileRead {
    Profile profile;
    std::optional<TextEncoding> encoding;
};
ProfileRead loadProfile(const QString& currentDir);

enum class ProfileLines { NameAndMobile, All };
// Replaces the profile file with the trimmed fields, two or four lines.
void saveProfile(const QString& currentDir, const Profile& profile, ProfileLines which,
                 TextEncoding encoding);

// The company login record with the values filnm1.txt sets when present; missing
// lines keep what `login` held. The encoding is the file's, when it was read.
struct CompanyLoginRead {
    CompanyLogin login;
    std::optional<TextEncoding> encoding;
};
CompanyLoginRead loadCompanyLogin(const QString& currentDir, CompanyLogin login);

} // namespace nuvo
