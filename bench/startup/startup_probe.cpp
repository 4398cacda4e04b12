// The program's own start-up, from exec to its main window painted once.
// It does what the program's entry does, in a fresh settings folder and
// under a lock name of its own.
#include "bench/startup/FirstPaint.h"
#include "platform/Application.h"
#include "shell/instance/SingleInstance.h"
#include "shell/MainWindow.h"
#include "shell/widgets/Pictures.h"

#include <QTemporaryDir>

int main(int argc, char *argv[])
{
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    norvale::Application app(argc, argv);
    app.setWindowIcon(norvale::programIcon());
    norvale::SingleInstance instance(QStringLiteral("Norvale start-up benchmark"));
    if (!instance.acquire())
        return 1;
    QTemporaryDir folder;
    norvale::MainWindow window(folder.path());
    ExitAfterFirstPaint exitAfterPaint;
    window.installEventFilter(&exitAfterPaint);
    window.show();
    return app.exec();
}
