// The small HTML of the program's HTML labels (p, font size, b, a href, br)
// made ready for Qt's rich text: <font size="N"> becomes a point size, since
// Qt would read N as a step relative to the base font, and runs of spaces in
// the text are kept instead of folded into one.
#pragma once

#include <QString>

namespace norvale {

// Point size of <font size="N">: 1 is 8 pt, 2 is 10 pt; 0 for a size out of 1..7.
int labelFontPoints(int htmlSize);

QString labelHtmlToRichText(const QString &html);

} // namespace norvale
