#pragma once

class QApplication;

namespace nuvo {

// Right to left, an Arabic font with Latin digits, and the program's light style.
void applyAppearance(QApplication& app);

} // namespace nuvo
