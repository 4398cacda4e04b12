// The baseline: an empty Qt window of the main window's size, painted once.
// With --with-text it also draws one line of text, which is what it costs a
// window to have the font database loaded at all.
#include "bench/startup/FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(629, 316 + 22); // client area and menu bar
    if (argc > 1 && std::strcmp(argv[1], "--with-text") == 0)
        (new QLabel(QStringLiteral("Loan Calculator"), &window))->move(10, 10);
    ExitAfterFirstPaint exitAfterPaint;
    window.installEventFilter(&exitAfterPaint);
    window.show();
    return app.exec();
}
