// The frame a list, a table or a chart draws round itself while it has the
// keyboard focus: two pixels of the highlight colour, as plain as a focused
// field's. The dotted line round a current cell alone is easy to miss, and
// an empty list has no cell to show it on.
#pragma once

class QPainter;
class QPalette;
class QRect;

namespace norvale {

void drawFocusFrame(QPainter &painter, const QRect &area, const QPalette &palette);

} // namespace norvale
