// Tooltip timing of the program: a tooltip shows 400 ms after the mouse
// stops over a control (its length of stay is set per control).
#pragma once

class QApplication;

namespace norvale {

void installHintTimingStyle(QApplication &app);

} // namespace norvale
