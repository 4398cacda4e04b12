/*
 * Shows Qt's print dialog modally over parent on the caller's printer; only an accepted dialog
 * means print.
 */
#include "windows/common/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace norvale {

bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace norvale
