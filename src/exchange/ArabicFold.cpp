#include "ArabicFold.h"

namespace nuvo {

QString foldForSearch(QStringView text)
{
    QString out;
    out.reserve(text.size());
    appendFoldedForSearch(text, out);
    return out;
}

void appendFoldedForSearch(QStringView text, QString& out)
{
    // Folding never lengthens a text: write into room for all of it, then cut what
    // was dropped, instead of appending character by character.
    const qsizetype before = out.size();
    out.resize(before + text.size());
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data()) + before;
    char16_t* at = begin;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Most characters of a name are Latin or plain Arabic letters: decided first.
        if (u < 0x80) {
            *at++ = u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
            continue;
        }
        if (u < 0x0622 || u > 0x06F9 || (u >= 0x062A && u <= 0x063F) ||
            (u >= 0x0641 && u <= 0x0648)) {
            *at++ = u;
            continue;
        }
        switch (u) {
        case u'\u0623': // أ
        case u'\u0625': // إ
        case u'\u0622': // آ
        case u'\u0671': // ٱ
            *at++ = u'\u0627';
            continue;
        case u'\u0629': // ة
            *at++ = u'\u0647';
            continue;
        case u'\u0649': // ى
        case u'\u06CC': // Persian ی
            *at++ = u'\u064A';
            continue;
        case u'\u06A9': // ک
            *at++ = u'\u0643';
            continue;
        case u'\u0640': // tatweel
            continue;
        default:
            break;
        }
        // Arabic-Indic and Persian digits match the digits typed on a Latin keyboard.
        if (u >= 0x0660 && u <= 0x0669) {
            *at++ = char16_t(u'0' + (u - 0x0660));
            continue;
        }
        if (u >= 0x06F0 && u <= 0x06F9) {
            *at++ = char16_t(u'0' + (u - 0x06F0));
            continue;
        }
        // Harakat, shadda, sukun and the superscript alef.
        if ((u >= 0x064B && u <= 0x065F) || u == 0x0670)
            continue;
        *at++ = u;
    }
    out.truncate(before + (at - begin));
}

} // namespace nuvo
