// Records what the program's main window paints when it is first shown into
// a picture file (paint commands, not pixels), for replay_window to play.
// Usage: record_first_paint FILE
#include "platform/Application.h"
#include "shell/MainWindow.h"

#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    norvale::Application app(argc, argv);
    if (argc != 2)
        return 2;
    QTemporaryDir folder;
    norvale::MainWindow window(folder.path());
    window.show();
    QTimer::singleShot(0, &window, [&window, file = QString::fromLocal8Bit(argv[1])] {
        QPicture picture;
        {
            QPainter painter(&picture);
            window.render(&painter);
        }
        QCoreApplication::exit(picture.save(file) ? 0 : 1);
    });
    return app.exec();
}
