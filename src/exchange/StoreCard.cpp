#include "StoreCard.h"

#include "KeyedLine.h"
#include "Texts.h"

namespace nuvo {

namespace {

// Empty once leading and trailing blanks and control characters are removed.
bool isBlankLine(const QString& line)
{
    for (QChar c : line) {
        if (c.unicode() > u' ')
            return false;
    }
    return true;
}

} // namespace

void deriveOwnerCodes(const QString& v, QString& lusrnm, QString& lpasswrd)
{
    const QString w = v.mid(30, 99);
    const qsizetype dash = w.indexOf(u'-');
    const QString x = dash < 0 ? w : w.mid(dash + 1, 99);
    const qsizetype point = x.indexOf(u'.');
    lusrnm = v.mid(21, 2) + (dash < 0 ? QString() : w.left(dash));
    lpasswrd = v.mid(25, 3) + (point < 0 ? QString() : x.left(point));
}

bool readStoreCard(const QStringList& lines, const QString& number, const QString& customerName,
                   CurrentStore& store, StoreCardTexts& card)
{
    bool found = false;
    for (const QString& text : lines) {
        if (isBlankLine(text))
            continue;
        const KeyedLine line(text);
        const QStringView key = line.key();
        if (!found) {
            if (key == u"1_1") {
                store.ltswqn = store.bltswqn = line.value();
                found = store.ltswqn == number;
            }
            continue;
        }
        if (key == u"1_1")
            break;
        const QString value = line.value();
        if (key == u"1_2") {
            store.lcmonm = value;
            card.shoppingAt = texts::youAreShoppingAt + value;
            card.storeAt = texts::currentlyAt + u' ' + value;
            card.customerAt = texts::currentlyAt + u' ' + customerName;
        } else if (key == u"1_4") {
            store.mnmtup = value;
        } else if (key == u"1_6") {
            card.description = value;
        } else if (key == u"1_7") {
            store.websit = value;
        } else if (key == u"1_8") {
            store.mobno = value;
            card.messagePrompt = texts::writeAMessage;
        } else if (key == u"2_4") {
            card.headline = value;
        } else if (key == u"2_6") {
            deriveOwnerCodes(value, store.lusrnm, store.lpasswrd);
        } else if (key == u"2_8") {
            store.ldomain = value;
        } else if (key == u"2_9") {
            store.tfolder = value;
        } else if (key == u"3_1") {
            store.lbfrfoldrnm = value;
        } else if (key == u"3_6") {
            store.lgooglplc = value;
        } else if (key == u"3_7") {
            store.lfacebk = value;
        } else if (key == u"3_8") {
            store.lyutyp = value;
        } else if (key == u"4_1") {
            store.lprlist = value;
        }
    }
    if (found) {
        store.kmlFile = number + QStringLiteral(".jpg");
    }
    return found;
}

} // namespace nuvo
