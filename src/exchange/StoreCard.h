#pragma once

#include "CurrentStore.h"

#include <QStringList>

#include <optional>

namespace nuvo {

// What the store card shows, for each text the record set.
struct StoreCardTexts {
    std::optional<QString> headline;      // "2_4"
    std::optional<QString> description;   // "1_6"
    std::optional<QString> shoppingAt;    // "انت تتسوق من " + store name
    std::optional<QString> customerAt;    // "حاليا موقع:" + customer name
    std::optional<QString> storeAt;       // "حاليا موقع:" + store name
    std::optional<QString> messagePrompt; // "اكنب رسالة" when the record has a mobile number

    // Takes each text a later card set; what it lacks stays as shown before.
    void takeSetTexts(const StoreCardTexts& later);
};

// The owner code and second code derived from a "2_6" value.
void deriveOwnerCodes(const QString& value, QString& ownerCode, QString& secondCode);

// Reads the record of store `number` from the directory's decoded text into the current
// store. customerName is the name edit's text at that moment. Returns whether
// the record was found; storeNumber and catalogueNumber follow every "1_1" passed.
bool readStoreCard(QStringView text, const QString& number, const QString& customerName,
                   CurrentStore& store, StoreCardTexts& card);

} // namespace nuvo
