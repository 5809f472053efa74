#pragma once

#include "TextFile.h"

#include <QString>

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
    QString cmppasw;
    QString cmpname;
    QString cmpmobl;
    QString cmpnote;
    bool operator==(const CompanyLogin&) const = default;
};

inline const QString kProfileFile = QStringLiteral("filnm.txt");
inline const QString kCompanyLoginFile = QStringLiteral("filnm1.txt");

// The placeholder text an empty profile edit shows.
Profile profilePlaceholders();
// Each empty field of the profile receives its placeholder.
Profile withPlaceholders(Profile profile);

// Empties the work buffer and, when the profile file exists in currentDir, takes
// the fields from it: a file of one line sets none, lines beyond the fourth are
// ignored, values are taken as they stand.
Profile loadProfile(LineBuffer& workBuffer, const QString& currentDir);

enum class ProfileLines { NameAndMobile, All };
// Replaces the profile file with the trimmed fields, two or four lines.
void saveProfile(LineBuffer& workBuffer, const QString& currentDir, const Profile& profile,
                 ProfileLines which);

// Reads filnm1.txt when present into the values it sets; missing lines keep
// what the record held before.
void loadCompanyLogin(LineBuffer& workBuffer, const QString& currentDir, CompanyLogin& login);

} // namespace nuvo
