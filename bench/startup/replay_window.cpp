// A bare Qt window that plays a recorded first paint of the program's main
// window (record_first_paint), painted once: the cost of drawing the same
// texts and pictures without the program's widgets, settings or libraries.
// Usage: replay_window FILE
#include "bench/startup/FirstPaint.h"

#include <QApplication>
#include <QPainter>
#include <QPicture>
#include <QWidget>

namespace {

class Replay : public QWidget {
public:
    QPicture picture;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        picture.play(&painter);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    Replay window;
    if (argc != 2 || !window.picture.load(QString::fromLocal8Bit(argv[1])))
        return 2;
    window.setFixedSize(629, 316 + 22); // client area and menu bar
    ExitAfterFirstPaint exitAfterPaint;
    window.installEventFilter(&exitAfterPaint);
    window.show();
    return app.exec();
}
