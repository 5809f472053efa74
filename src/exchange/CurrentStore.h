#pragma once

#include <QString>

namespace nuvo {

// The store picked last from the directory. A field is set only when the store's
// record has its key, so a missing key keeps the previous store's value.
struct CurrentStore {
    QString storeNumber;     // "1_1" store number, base name of the catalogue files
    QString catalogueNumber; // "1_1" the same, handed to the shopping window
    QString storeName;       // "1_2" store name
    QString categoryNumber;  // "1_4" category number
    QString webSite;         // "1_7" web site
    QString mobile;          // "1_8" mobile number
    QString ownerCode;       // "2_6" owner code
    QString secondCode;      // "2_6" second code
    QString webDomain;       // "2_8" web domain
    QString storeFolder;     // "2_9" store folder, on the server and locally
    QString parentFolder;    // "3_1" parent folder below "public_html/", may be empty
    QString place;           // "3_6" place as latitude "-" longitude
    QString socialPage;      // "3_7" social page
    QString videoChannel;    // "3_8" video channel
    QString priceList;       // "4_1" price list
    QString pictureFile;     // store number + ".jpg"
    bool operator==(const CurrentStore&) const = default;
};

} // namespace nuvo
