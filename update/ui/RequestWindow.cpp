#include "RequestWindow.h"

#include "ScreenPlacement.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace norvale::update {

RequestWindow::RequestWindow(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setCursor(Qt::WaitCursor);
}

void RequestWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centerOnScreen(this);
}

void RequestWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void RequestWindow::closeEvent(QCloseEvent *event)
{
    // done() hides the window without a close event; anything else that
    // tries to close it is the user, and the request is still running.
    event->ignore();
}

} // namespace norvale::update
