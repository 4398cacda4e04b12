// Turns the mouse wheel over a widget as a mouse does: the event goes to the
// window under the pointer and is handed on from the widget there, so a
// control that refuses it passes it to what is around it.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <cstdlib>

namespace norvale::test {

// Negative notches turn the wheel towards the user (down).
inline void turnWheel(QWidget *over, int notches)
{
    QWidget *window = over->window();
    const QPoint local = over->mapTo(window, over->rect().center());
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWindowSystemInterface::handleWheelEvent(
            window->windowHandle(), QPointF(local), QPointF(window->mapToGlobal(local)), QPoint(),
            QPoint(0, notches < 0 ? -120 : 120));
        QWindowSystemInterface::flushWindowSystemEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace norvale::test
