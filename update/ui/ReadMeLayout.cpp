/*
 * Places the memo 10 pixels in and the button centred 56 pixels above the bottom. A 1000×800
 * screen gives an 800×640 window, a 775×560 memo at 10,10 and a button at 366,584.
 */
#include "update/ui/ReadMeLayout.h"

namespace norvale::update {

ReadMeLayout readMeLayout(QSize screen)
{
    const int width = screen.width() * 4 / 5;
    const int height = screen.height() * 4 / 5;
    return {QSize(width, height), QRect(10, 10, width - 25, height - 80),
            QRect(width / 2 - 34, height - 56, 68, 22)};
}

} // namespace norvale::update
