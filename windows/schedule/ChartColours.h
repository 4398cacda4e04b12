// The schedule chart's colours: as printed and in the light scheme, or
// derived from a dark palette so that lines and texts stay readable.
#pragma once

#include <QColor>

class QPalette;

namespace norvale::schedulewindow {

struct ChartColours {
    QColor background{Qt::white};
    QColor grid{0xe2, 0xe2, 0xe2};
    QColor ink{0x40, 0x40, 0x40}; // axes, ticks and their numbers
    QColor legendText{0x20, 0x20, 0x20};
    QColor balance{0x1f, 0x5f, 0xa8};
    QColor interest{0xc0, 0x54, 0x1a};
    QColor withoutExtras{0x6a, 0x7f, 0x96};
    QColor marker{0x80, 0x80, 0x80};
    QColor readoutFrame{0xa0, 0xa0, 0xa0};
    QColor readoutFill{255, 255, 240, 235};
    QColor readoutText{0x20, 0x20, 0x20};

    // The colours above with a light palette; with a dark one, the chart's
    // background is the palette's base and every other colour is derived
    // against it.
    static ChartColours forPalette(const QPalette &palette);
};

} // namespace norvale::schedulewindow
