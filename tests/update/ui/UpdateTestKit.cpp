/*
 * Builds the fixtures the update tests share: a page of META lines for the scripted server to
 * serve, an exception handler that ends the run, an application-wide filter that logs each dialog
 * as it appears, and a rig that creates server, fake desktop, hook and presenter in that order and
 * frees them in reverse. Every operation wrapper goes through finish, which subscribes to the
 * presenter's finished signal, starts the operation and turns the event loop until a status
 * arrives or two minutes pass.
 */
#include "tests/update/ui/UpdateTestKit.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QTest>

#include <optional>

namespace norvale::test {

QByteArray metaPage(const QList<std::pair<QByteArray, QByteArray>> &values)
{
    // Lines end in CRLF and the HEAD closes after the last META line; an empty list gives a page
    // with only its title.
    QByteArray page = "<HTML><HEAD>\r\n<TITLE>Update</TITLE>\r\n";
    for (const auto &[name, value] : values)
        page += "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">\r\n";
    return page + "</HEAD><BODY></BODY></HTML>\r\n";
}

// The handler in place is saved before this one replaces it, so the destructor can put it back and
// nested hooks unwind in reverse order.
AbortOnException::AbortOnException() : m_saved(Application::instance()->exceptionHandler())
{
    Application::instance()->setExceptionHandler(this);
}

AbortOnException::~AbortOnException()
{
    Application::instance()->setExceptionHandler(m_saved);
}

void AbortOnException::handleException(QObject *receiver, std::exception_ptr error)
{
    // qFatal does not return, so no later event runs; a null receiver is printed as "none".
    qFatal("An exception reached the event loop (receiver %s): %s",
           receiver ? receiver->metaObject()->className() : "none",
           qPrintable(errorMessage(error)));
}

WindowWatch::WindowWatch()
{
    // Installed on the application rather than on one widget, so it sees the Show event of every
    // dialog, including those created after the watch.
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
        // The window check leaves out dialogs embedded as child widgets.
        if (dialog && dialog->isWindow()) {
            // Found by object name; a dialog without that label records an empty message.
            const auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblWaitMessage"));
            shown.append({dialog->objectName(), dialog->windowTitle(),
                          dialog->windowModality() == Qt::ApplicationModal,
                          label ? label->text() : QString()});
            // Runs while the dialog is being shown, before the test's wait resumes, so the
            // callback can act on the window while it is up.
            if (onShown)
                onShown(dialog);
        }
    }
    // Returning false lets every event reach its object unchanged.
    return false;
}

QStringList visibleDialogs()
{
    QStringList names;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog *>(widget) && widget->isVisible())
            names << widget->objectName();
    }
    return names;
}

bool CheckerAgainstServer::start(bool serverInOwnThread)
{
    // If listening fails nothing else is created, and the other pointers stay null.
    server = std::make_unique<ScriptedHttpServer>();
    if (!server->listen(serverInOwnThread))
        return false;
    desktop = std::make_unique<FakeDesktop>();
    hook = std::make_unique<AbortOnException>();
    presenter = std::make_unique<update::UpdatePresenter>();
    // Points into the presenter, so stop clears it before the presenter is freed.
    checker = &presenter->checker();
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

void CheckerAgainstServer::stop()
{
    checker = nullptr;
    presenter.reset();
    hook.reset();
    desktop.reset();
    server.reset();
}

Status finish(update::UpdatePresenter &presenter, const std::function<void()> &start)
{
    std::optional<Status> end;
    // Connected before start() runs, so a finished emitted at once from inside start() is still
    // caught.
    const QMetaObject::Connection connection = QObject::connect(
        &presenter, &update::UpdatePresenter::finished, [&](const Status &status) { end = status; });
    start();
    // qWaitFor keeps processing events; it returns at the first status or after 120000 ms.
    QTest::qWaitFor([&] { return end.has_value(); }, 120000);
    // Without this the lambda, which holds a reference to the local end, could fire on a later
    // finished after this function returned.
    QObject::disconnect(connection);
    return end.value_or(Status::failure(QStringLiteral("not finished")));
}

Status getInfo(update::UpdatePresenter &presenter)
{
    return finish(presenter, [&] { presenter.getInfo(); });
}

Status getUpdate(update::UpdatePresenter &presenter)
{
    return finish(presenter, [&] { presenter.getUpdate(); });
}

Status downloadUpdate(update::UpdatePresenter &presenter, const QString &fileName)
{
    return finish(presenter, [&] { presenter.downloadUpdate(fileName); });
}

Status displayReadMe(update::UpdatePresenter &presenter, bool ask)
{
    return finish(presenter, [&] { presenter.displayReadMe(ask); });
}

QStringList boxes(const QVector<MessageRequest> &messages)
{
    QStringList result;
    for (const MessageRequest &message : messages)
        result << message.caption + u'|' + message.text;
    return result;
}

} // namespace norvale::test
