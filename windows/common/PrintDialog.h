// The print dialog the windows run before printing, and the seam that lets
// a test answer it instead.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace norvale {

// True when the user chose to print, with the printer set up as chosen.
using PrintDialogRunner = std::function<bool(QPrinter &printer, QWidget *parent)>;

// The system's print dialog, modal over parent.
bool runPrintDialog(QPrinter &printer, QWidget *parent);

} // namespace norvale
