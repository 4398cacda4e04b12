// When losing the focus counts as leaving a control: the focus went to
// another control of the same window. Focus that goes to another window (a
// message box, a dialog, a menu or another program) and comes back is no exit.
#pragma once

class QFocusEvent;
class QWidget;

namespace norvale {

bool isExitToAnotherControl(const QWidget *control, const QFocusEvent *event);

} // namespace norvale
