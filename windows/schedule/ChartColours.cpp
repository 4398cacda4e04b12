/*
 * Gives the light colours as they are for a light palette. For a dark one, each colour is derived
 * from its light counterpart: the background and grid as backgrounds, lines and texts as
 * foregrounds against the derived background at the scheme's text or graphic contrast ratio.
 */
#include "windows/schedule/ChartColours.h"

#include "platform/ColourScheme.h"

#include <QPalette>

namespace norvale::schedulewindow {

ChartColours ChartColours::forPalette(const QPalette &palette)
{
    const ChartColours light;
    if (!scheme::isDark(palette))
        return light;
    ChartColours dark;
    dark.background = scheme::background(light.background, palette);
    const auto line = [&](const QColor &colour, double ratio) {
        return scheme::foreground(colour, dark.background, ratio, palette);
    };
    dark.grid = scheme::background(light.grid, palette);
    dark.ink = line(light.ink, scheme::bodyTextRatio);
    dark.legendText = line(light.legendText, scheme::bodyTextRatio);
    // The series lines get the text's ratio, clearly over what lines need.
    dark.balance = line(light.balance, scheme::bodyTextRatio);
    dark.interest = line(light.interest, scheme::bodyTextRatio);
    dark.withoutExtras = line(light.withoutExtras, scheme::bodyTextRatio);
    dark.marker = line(light.marker, scheme::graphicRatio);
    dark.readoutFrame = line(light.readoutFrame, scheme::graphicRatio);
    // The fill is derived opaque and then given back its alpha, so the read-out stays as
    // translucent as in the light scheme; its text is set against this fill, not the chart
    // background.
    dark.readoutFill = scheme::background(QColor(light.readoutFill.rgb()), palette);
    dark.readoutFill.setAlpha(light.readoutFill.alpha());
    dark.readoutText =
        scheme::foreground(light.readoutText, dark.readoutFill, scheme::bodyTextRatio, palette);
    return dark;
}

} // namespace norvale::schedulewindow
