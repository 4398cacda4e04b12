#include "windows/panel/FocusExit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace norvale {

bool isMenuWidget(const QWidget *widget)
{
    return qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QMenu *>(widget);
}

namespace {

bool isAnotherControlOfTheWindow(const QWidget *control, const QWidget *next)
{
    return next && next != control && !control->isAncestorOf(next) && !isMenuWidget(next) &&
           next->window() == control->window();
}

} // namespace

bool isExitToAnotherControl(const QWidget *control, const QFocusEvent *event)
{
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return false;
    default: break;
    }
    // By the time the old control hears of it, the new one holds the focus.
    return isAnotherControlOfTheWindow(control, QApplication::focusWidget());
}

FocusExitWatch::FocusExitWatch(QWidget *control, std::function<void()> leave)
    : QObject(control), m_control(control), m_leave(std::move(leave))
{
}

void FocusExitWatch::focusOut(const QFocusEvent *event)
{
    if (isExitToAnotherControl(m_control, event)) {
        m_leave();
        return;
    }
    // The menu bar keeps the focus while it is in keyboard mode; a click on
    // another control from there leaves this one.
    if (isMenuWidget(QApplication::focusWidget()) && !m_parked)
        m_parked = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget *, QWidget *now) { followParkedFocus(now); });
}

void FocusExitWatch::followParkedFocus(QWidget *now)
{
    if (!now || isMenuWidget(now) || now->window() != m_control->window())
        return; // still in the menus, or in another window for a while
    disconnect(m_parked);
    m_parked = {};
    if (now != m_control && !m_control->isAncestorOf(now))
        m_leave();
}

} // namespace norvale
