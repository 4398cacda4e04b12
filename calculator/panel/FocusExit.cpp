#include "FocusExit.h"

#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace norvale {

bool isExitToAnotherControl(const QWidget *control, const QFocusEvent *event)
{
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return false;
    // By the time the old control hears of it, the new one holds the focus.
    const QWidget *next = QApplication::focusWidget();
    return next && next != control && !control->isAncestorOf(next) &&
           next->window() == control->window();
}

} // namespace norvale
