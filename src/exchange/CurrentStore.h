#pragma once

#include <QString>

namespace nuvo {

// The store picked last from the directory. A field is set only when the store's
// record has its key, so a missing key keeps the previous store's value.
struct CurrentStore {
    QString ltswqn;      // "1_1" store number, base name of the catalogue files
    QString bltswqn;     // "1_1" the same, handed to the shopping window
    QString lcmonm;      // "1_2" store name
    QString mnmtup;      // "1_4" category number
    QString websit;      // "1_7" web site
    QString mobno;       // "1_8" mobile number
    QString lusrnm;      // "2_6" owner code
    QString lpasswrd;    // "2_6" second code
    QString ldomain;     // "2_8" web domain
    QString tfolder;     // "2_9" store folder, on the server and locally
    QString lbfrfoldrnm; // "3_1" parent folder below "public_html/", may be empty
    QString lgooglplc;   // "3_6" place as latitude "-" longitude
    QString lfacebk;     // "3_7" social page
    QString lyutyp;      // "3_8" video channel
    QString lprlist;     // "4_1" price list
    QString kmlFile;     // store number + ".jpg"
    bool operator==(const CurrentStore&) const = default;
};

} // namespace nuvo
