#pragma once

#include <QString>
#include <QStringView>

namespace nuvo {

// The text a search compares: Arabic letters folded the way people type them
// (أ إ آ ٱ → ا, ة → ه, ى → ي, Persian ی → ي, ک → ك), tatweel and harakat
// dropped, Arabic-Indic and Persian digits as 0-9, Latin letters in lower case.
// Only for matching, never for showing.
QString foldForSearch(QStringView text);
// The same fold appended to out, so many texts can share one buffer.
void appendFoldedForSearch(QStringView text, QString& out);

} // namespace nuvo
