#pragma once

class QApplication;

namespace nuvo {

// Loads Qt's Arabic translation of its own texts; false when it is not installed.
bool installArabicTranslation(QApplication& app);

// Qt's texts in Arabic, right to left, an Arabic font with Latin digits, and the program's light
// style.
void applyAppearance(QApplication& app);

} // namespace nuvo
