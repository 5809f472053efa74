/*
 * Reads one store's record out of the directory's keyed text into the current store and the texts
 * its card shows. readStoreCard walks the text with LineCursor, skips blank lines and parses each
 * with KeyedLine; a record starts at a "1_1" line and runs to the next one. deriveOwnerCodes
 * splits one field's value into two codes by fixed positions, and takeSetTexts lays a later card
 * over an earlier one field by field.
 */
#include "StoreCard.h"

#include "KeyedLine.h"
#include "TextFile.h"
#include "Texts.h"

#include <optional>

namespace nuvo {

namespace {

// Empty once leading and trailing blanks and control characters are removed.
bool isBlankLine(QStringView line)
{
    // Every character at or below the space (U+0020) counts as blank, so an empty line, or one of
    // only spaces, tabs and line-end characters, is blank; any character above it, a non-ASCII one
    // included, makes the line non-blank.
    for (QChar c : line) {
        if (c.unicode() > u' ')
            return false;
    }
    return true;
}

} // namespace

void StoreCardTexts::takeSetTexts(const StoreCardTexts& later)
{
    // Pointers to members let one loop treat the six optional texts alike; a field left unset
    // (nullopt) in later keeps the current value, while one set to an empty string still
    // overwrites it.
    for (auto field :
         {&StoreCardTexts::headline, &StoreCardTexts::description, &StoreCardTexts::shoppingAt,
          &StoreCardTexts::customerAt, &StoreCardTexts::storeAt, &StoreCardTexts::messagePrompt}) {
        if (later.*field)
            this->*field = later.*field;
    }
}

void deriveOwnerCodes(const QString& v, QString& ownerCode, QString& secondCode)
{
    // Positions are fixed: the owner code is the two characters at 21 and 22 plus, when the tail
    // from position 30 holds a dash, the text before that dash; the second code is the three
    // characters from 25 plus the text before the first point after the dash. A tail "AB-CD.E"
    // adds "AB" and "CD"; with no dash the whole tail is searched for the point. A value too short
    // gives empty pieces, since mid past the end returns nothing.
    const QString w = v.mid(30, 99);
    const qsizetype dash = w.indexOf(u'-');
    const QString x = dash < 0 ? w : w.mid(dash + 1, 99);
    const qsizetype point = x.indexOf(u'.');
    ownerCode = v.mid(21, 2) + (dash < 0 ? QString() : w.left(dash));
    secondCode = v.mid(25, 3) + (point < 0 ? QString() : x.left(point));
}

bool readStoreCard(QStringView text, const QString& number, const QString& customerName,
                   CurrentStore& store, StoreCardTexts& card)
{
    bool found = false;
    // The last "1_1" passed, made a string once at the end.
    std::optional<QStringView> lastNumber;
    LineCursor lines(text);
    QStringView lineText;
    while (lines.next(lineText)) {
        if (isBlankLine(lineText))
            continue;
        const KeyedLine line(lineText);
        const QStringView key = line.key();
        // Until the wanted record is found only "1_1" keys matter; each one passed is remembered,
        // so lastNumber ends as the matched number or, on a miss, the last number in the text.
        if (!found) {
            if (key == u"1_1") {
                lastNumber = line.valueView();
                found = *lastNumber == number;
            }
            continue;
        }
        // The next record's "1_1" ends this one; the lines after it are not read.
        if (key == u"1_1")
            break;
        const QString value = line.value();
        if (key == u"1_2") {
            store.storeName = value;
            // All three location texts are set with the store name's line, so a record without
            // "1_2" leaves them as they were.
            card.shoppingAt = texts::youAreShoppingAt + value;
            card.storeAt = texts::currentlyAt + u' ' + value;
            card.customerAt = texts::currentlyAt + u' ' + customerName;
        } else if (key == u"1_4") {
            store.categoryNumber = value;
        } else if (key == u"1_6") {
            card.description = value;
        } else if (key == u"1_7") {
            store.webSite = value;
        } else if (key == u"1_8") {
            store.mobile = value;
            // The message prompt is set only when the record carries a mobile number.
            card.messagePrompt = texts::writeAMessage;
        } else if (key == u"2_4") {
            card.headline = value;
        } else if (key == u"2_6") {
            deriveOwnerCodes(value, store.ownerCode, store.secondCode);
        } else if (key == u"2_8") {
            store.webDomain = value;
        } else if (key == u"2_9") {
            store.storeFolder = value;
        } else if (key == u"3_1") {
            store.parentFolder = value;
        } else if (key == u"3_6") {
            store.place = value;
        } else if (key == u"3_7") {
            store.socialPage = value;
        } else if (key == u"3_8") {
            store.videoChannel = value;
        } else if (key == u"4_1") {
            store.priceList = value;
        }
    }
    // Runs even when nothing matched, so a miss still moves storeNumber and catalogueNumber to the
    // last record's number; a text with no "1_1" at all leaves them alone.
    if (lastNumber)
        store.storeNumber = store.catalogueNumber = lastNumber->toString();
    if (found) {
        // The picture file name is set only for a found record, from the number asked for.
        store.pictureFile = number + QStringLiteral(".jpg");
    }
    return found;
}

} // namespace nuvo
