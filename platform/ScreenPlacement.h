// Window placement on the screen.
#pragma once

class QWidget;

namespace norvale {

// Centres a window on its screen; each coordinate raised to 0 when negative.
void centerOnScreen(QWidget *window);

} // namespace norvale
