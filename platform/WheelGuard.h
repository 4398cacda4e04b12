// Spin boxes, date boxes, drop-downs and sliders take the mouse wheel only
// while they have the keyboard focus. Otherwise the wheel goes on to what is
// around them, so a form in a scroll area scrolls under the pointer and no
// value the user is not working on changes as it passes by.
#pragma once

class QWidget;

namespace norvale {

// Guards every such control inside root (root itself included) that exists
// now; call it once the controls are built. The wheel no longer gives these
// controls the focus: a click or Tab does.
void guardWheelInside(QWidget *root);

} // namespace norvale
