// The program entry: one running copy, the main window, the event loop.
#include "platform/Application.h"
#include "platform/language/Translations.h"
#include "shell/instance/SingleInstance.h"
#include "shell/MainWindow.h"
#include "shell/widgets/Pictures.h"

#include <QFileInfo>

namespace {

// "norvale-loan-calculator FILE": the scenario file to open, made absolute
// so that the running copy, in a folder of its own, finds it too.
QString scenarioArgument()
{
    for (const QString &argument : QCoreApplication::arguments().mid(1))
        if (!argument.startsWith(u'-'))
            return QFileInfo(argument).absoluteFilePath();
    return {};
}

int run(norvale::Application &app)
{
    const QString file = scenarioArgument();
    // A second copy brings the running one to the front, handing it the
    // file to open, and ends quietly: no window, no settings written.
    norvale::SingleInstance instance(norvale::Application::title);
    if (!instance.acquire()) {
        instance.notifyRunningCopy(5000, file);
        return 0;
    }

    norvale::MainWindow window(QCoreApplication::applicationDirPath());
    QObject::connect(&instance, &norvale::SingleInstance::openRequested, &window,
                     &norvale::MainWindow::openScenario);
    QObject::connect(&instance, &norvale::SingleInstance::activationRequested, &window,
                     &norvale::MainWindow::bringToFront);
    window.show();
    if (!file.isEmpty())
        window.openScenario(file);
    return app.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // The layout is in pixels at 96 dots per inch, point sizes included.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    norvale::Application app(argc, argv);
    app.setWindowIcon(norvale::programIcon());
    // Words in the user's language; numbers follow the locale by themselves.
    norvale::installTranslations();

    // The last resort: an error that the window's creation or anything
    // outside an event handler did not catch is told in the standard error
    // box and ends the program normally, never by an abort.
    try {
        return run(app);
    } catch (...) {
        norvale::showStandardErrorBox(std::current_exception());
        return 1;
    }
}
