/*
 * Sets up the application's name and version, and gives exceptions a single route to the user.
 * `notify` catches anything thrown while an event is delivered and passes it to `handleException`.
 * That uses the installed handler when there is one, else a standard error box. `reportUncaught`
 * lets code outside event delivery take the same route, and shows the box directly when no
 * `Application` exists.
 */
#include "platform/Application.h"

#include "platform/Desktop.h"

#include <cstdio>

namespace norvale {

QString errorMessage(std::exception_ptr error)
{
    try {
        // Rethrowing is the only way to see what an `exception_ptr` holds, so the message can be
        // taken from `what()`.
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("Application", "Unknown error");
    }
}

void showStandardErrorBox(std::exception_ptr error)
{
    QString text = errorMessage(error);
    // A final period is added only when missing, so every box ends as a sentence.
    if (!text.endsWith(u'.'))
        text += u'.';
    showMessage(text, Application::title, MessageIcon::Error);
}

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    setApplicationName(QString::fromUtf8(product::name));
    // No display name: Qt would add it to every window's caption on X11.
    setApplicationVersion(QString::fromUtf8(product::versionText));
}

Application *Application::instance()
{
    // Null when the running application is not an `Application`, for example before one is made.
    return qobject_cast<Application *>(QCoreApplication::instance());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(receiver, std::current_exception());
        // The event counts as not handled, and the exception does not leave `notify`.
        return false;
    }
}

void Application::handleException(QObject *sender, std::exception_ptr error)
{
    try {
        // The installed handler takes priority; the standard box is only the fallback.
        if (m_handler)
            m_handler->handleException(sender, error);
        else
            showStandardErrorBox(error);
    } catch (...) {
        // A handler that fails itself must not take the program down.
        std::fprintf(stderr, "Error while reporting an error: %s\n",
                     qPrintable(errorMessage(std::current_exception())));
    }
}

void reportUncaught(QObject *sender, std::exception_ptr error)
{
    if (Application *app = Application::instance())
        app->handleException(sender, error);
    else
        showStandardErrorBox(error);
}

} // namespace norvale
