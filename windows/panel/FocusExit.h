// When losing the focus counts as leaving a control: the focus went to
// another control of the same window. Focus that goes to another window (a
// message box, a dialog, another program) and comes back is no exit, and
// neither is a trip through the window's menus: the menu bar, its menus and
// the pop-up menu hold the focus only while they are open, as if it had
// stayed in the control.
#pragma once

#include <QObject>

#include <functional>

class QFocusEvent;
class QWidget;

namespace norvale {

// The menu bar, a menu or the pop-up menu.
bool isMenuWidget(const QWidget *widget);

bool isExitToAnotherControl(const QWidget *control, const QFocusEvent *event);

// Tells a control when it has been left. Most losses of the focus decide it
// at once; one into the menus is decided when the focus moves on: back to
// the control is no exit, on to another control of the window is one.
class FocusExitWatch : public QObject {
public:
    FocusExitWatch(QWidget *control, std::function<void()> leave);

    // To be called from the control's focusOutEvent, after the base class.
    void focusOut(const QFocusEvent *event);

private:
    void followParkedFocus(QWidget *now);

    QWidget *m_control;
    std::function<void()> m_leave;
    QMetaObject::Connection m_parked;
};

} // namespace norvale
