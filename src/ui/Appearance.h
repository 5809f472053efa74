#pragma once

class QApplication;

namespace nuvo {

// Qt's texts in Arabic, right to left, an Arabic font with Latin digits, and the program's light
// style.
void applyAppearance(QApplication& app);

} // namespace nuvo
