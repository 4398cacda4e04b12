// The program's windows are laid out in pixels for Arial (Liberation Sans
// where Arial is missing): every font is given by its pixel height.
#pragma once

#include <QFont>

namespace norvale {

QFont arialFont(int pixelSize, bool bold = false);

} // namespace norvale
