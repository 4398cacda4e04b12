/*
 * Builds an Arial font of the given pixel height, bold or regular.
 */
#include "platform/ArialFont.h"

namespace norvale {

QFont arialFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace norvale
