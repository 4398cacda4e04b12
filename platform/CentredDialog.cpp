/*
 * Sets the frame flags once, centres the dialog after every show, and swallows Esc so that the key
 * never closes the dialog.
 */
#include "platform/CentredDialog.h"

#include "platform/ScreenPlacement.h"

#include <QKeyEvent>

namespace norvale {

CentredDialog::CentredDialog(QWidget *parent) : QDialog(parent)
{
    // With CustomizeWindowHint and only the title hint, the title bar has no buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void CentredDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centerOnScreen(this);
}

void CentredDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Accepting Esc here keeps QDialog from rejecting the dialog.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace norvale
