// A date box whose whole text is selected (Ctrl+A, or a double click) takes
// a whole date typed over it: the first digit starts the date's first
// section instead of replacing the text with a lone digit that the box
// would then mend into another date.
#pragma once

class QDateEdit;

namespace norvale::whatif {

void acceptWholeDatesTyped(QDateEdit *edit);

} // namespace norvale::whatif
