/*
 * Draws a two-pixel highlight frame just inside area and leaves the painter as it found it.
 */
#include "platform/FocusFrame.h"

#include <QPainter>
#include <QPalette>

namespace norvale {

void drawFocusFrame(QPainter &painter, const QRect &area, const QPalette &palette)
{
    painter.save();
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen straddles its line, so the 1-pixel inset keeps the frame inside area.
    painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace norvale
