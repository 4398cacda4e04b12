/*
 * Test helpers for the update checker's tests, built around one Qt application.
 * `CheckerAgainstServer` builds a scripted local HTTP server, a `FakeDesktop`, an exception hook
 * and an `UpdateChecker` configured as the program configures it. It then points the checker at a
 * page on that server, or uses the server as its proxy. `WindowWatch` filters every application
 * event to log each dialog window as it appears and to hand it to the test while it is up.
 * `visibleDialogs` and `boxes` turn what is left on screen, and what was asked of the message
 * boxes, into string lists that a test can compare.
 */
#include "tests/updateui/UpdateTestKit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>

namespace norvale::test {

// Builds a fixed HTML head with one META line per pair, in list order. For example, the pair ("a",
// "b") adds `<META HTTP-EQUIV="a" CONTENT="b">` followed by CR LF. An empty list gives a head with
// only the title.
QByteArray metaPage(const QList<std::pair<QByteArray, QByteArray>> &values)
{
    QByteArray page = "<HTML><HEAD>\r\n<TITLE>Update</TITLE>\r\n";
    for (const auto &[name, value] : values)
        page += "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
    return page + "</HEAD><BODY></BODY></HTML>\r\n";
}

// Saves the current handler before installing itself, so the destructor can put back exactly that
// handler once the test scope ends.
AbortOnException::AbortOnException() : m_saved(Application::instance()->exceptionHandler())
{
    Application::instance()->setExceptionHandler(this);
}

AbortOnException::~AbortOnException()
{
    Application::instance()->setExceptionHandler(m_saved);
}

// Ends the whole test run at the first exception that reaches the event loop. The message names
// the receiver's class, or "none" when there is no receiver, and the text `errorMessage` makes of
// the error.
void AbortOnException::handleException(QObject *receiver, std::exception_ptr error)
{
    qFatal("An exception reached the event loop (receiver %s): %s",
           receiver ? receiver->metaObject()->className() : "none",
           qPrintable(errorMessage(error)));
}

WindowWatch::WindowWatch()
{
    // Installed on the application object, so the filter sees events for every object in the
    // program, not just one window.
    qApp->installEventFilter(this);
}

WindowWatch::~WindowWatch()
{
    qApp->removeEventFilter(this);
}

QStringList WindowWatch::names() const
{
    QStringList result;
    for (const Shown &window : shown)
        result << window.name;
    return result;
}

bool WindowWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow()) {
            // The wait window's text is read from its child label named `lblWaitMessage`. Dialogs
            // without that child record an empty message.
            const auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblWaitMessage"));
            shown.append({dialog->objectName(), dialog->windowTitle(),
                          dialog->windowModality() == Qt::ApplicationModal,
                          label ? label->text() : QString()});
            // Called after the entry is appended, so a callback that inspects `shown` already
            // finds this dialog there.
            if (onShown)
                onShown(dialog);
        }
    }
    // Always lets the event through, so watching never changes how a dialog is shown.
    return false;
}

QStringList visibleDialogs()
{
    QStringList names;
    // Only top-level widgets that are dialogs and still visible count. Hidden dialogs that have
    // not been destroyed are left out.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget) && widget->isVisible())
            names << widget->objectName();
    }
    return names;
}

bool CheckerAgainstServer::start()
{
    server = std::make_unique<ScriptedHttpServer>();
    // If the server cannot listen, nothing else is created, and the caller must not use desktop,
    // hook or checker.
    if (!server->listen())
        return false;
    desktop = std::make_unique<FakeDesktop>();
    hook = std::make_unique<AbortOnException>();
    checker = std::make_unique<update::UpdateChecker>();
    update::configureAsProgram(*checker);
    return true;
}

void CheckerAgainstServer::fetchPageFrom(const QByteArray &target)
{
    checker->setHomeUrl(server->url(QString::fromLatin1(target)));
}

void CheckerAgainstServer::useServerAsProxy()
{
    checker->setProxyHost(QStringLiteral("127.0.0.1"));
    checker->setProxyPort(server->port());
}

// Releases in the reverse of the order `start` built them, so the checker is gone while the hook,
// desktop and server it was set up with still exist.
void CheckerAgainstServer::stop()
{
    checker.reset();
    hook.reset();
    desktop.reset();
    server.reset();
}

// Each request becomes "caption|text", for example caption "Update" and text "Done" give
// "Update|Done". This lets a whole sequence of boxes be compared as one list.
QStringList boxes(const QVector<MessageRequest> &messages)
{
    QStringList result;
    for (const MessageRequest &message : messages)
        result << message.caption + u'|' + message.text;
    return result;
}

} // namespace norvale::test
