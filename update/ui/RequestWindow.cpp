#include "update/ui/RequestWindow.h"


#include <QCloseEvent>

namespace norvale::update {

RequestWindow::RequestWindow(QWidget *parent) : CentredDialog(parent)
{
    setCursor(Qt::WaitCursor);
}

void RequestWindow::closeEvent(QCloseEvent *event)
{
    // done() hides the window without a close event; anything else that
    // tries to close it is the user, and the request is still running.
    event->ignore();
}

} // namespace norvale::update
