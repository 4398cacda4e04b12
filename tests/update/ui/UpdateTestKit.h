// Shared pieces of the update checker's tests: the component set up as
// the program sets it up against a scripted server, update pages, an
// exception hook that aborts the run, a watch on the windows the component
// shows and readings of what a test left behind.
#pragma once

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "tests/update/http/ScriptedHttpServer.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TestFiles.h"
#include "update/ui/ProgramConfiguration.h"
#include "update/ui/UpdatePresenter.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <utility>

class QDialog;

namespace norvale::test {

// An update page with one META HTTP-EQUIV line for each name and value.
QByteArray metaPage(const QList<std::pair<QByteArray, QByteArray>> &values);

// Installed as the application's exception handler for its lifetime: an
// exception that reaches QCoreApplication::notify (thrown by an event
// handler, or left a slot that an event's signal called) ends the test run
// at once with its message. The update check reports every failure as a
// value, so with this hook in place every test shows that none got there.
class AbortOnException : public ExceptionHandler {
public:
    AbortOnException();
    ~AbortOnException() override;
    void handleException(QObject *sender, std::exception_ptr error) override;

private:
    ExceptionHandler *m_saved;
};

// Records every dialog window as it is shown, and lets a test act on it
// while it is up (say, close the read-me window).
class WindowWatch : public QObject {
public:
    struct Shown {
        QString name;
        QString title;
        bool modal;
        QString message; // the wait window's text
    };

    WindowWatch();
    ~WindowWatch() override;

    QList<Shown> shown;
    std::function<void(QDialog *)> onShown;

    QStringList names() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Top-level dialogs still visible (none should be once an operation ended).
QStringList visibleDialogs();

// What every update test stands on: a scripted server on 127.0.0.1, the
// fake desktop answering for the user, the aborting exception hook and an
// update presenter with its checker set up as the program sets them up.
// Started afresh for each test; a test may end the presenter early to see
// what it leaves behind.
struct CheckerAgainstServer {
    std::unique_ptr<ScriptedHttpServer> server;
    std::unique_ptr<FakeDesktop> desktop;
    std::unique_ptr<AbortOnException> hook;
    std::unique_ptr<update::UpdatePresenter> presenter;
    update::UpdateChecker *checker = nullptr; // the presenter's

    // False when the server finds no port to listen on. With
    // serverInOwnThread the server answers from a thread of its own.
    bool start(bool serverInOwnThread = false);
    // The checker looks for its update page at this path on the server.
    void fetchPageFrom(const QByteArray &target);
    // The checker reaches every address through the server as its proxy.
    void useServerAsProxy();
    // The presenter first and the server last, as the program ends them.
    void stop();
};

// Runs one operation of the presenter and waits (in the test, never in the
// program) for its finished(); a failure "not finished" after two minutes.
Status finish(update::UpdatePresenter &presenter, const std::function<void()> &start);
Status getInfo(update::UpdatePresenter &presenter);
Status getUpdate(update::UpdatePresenter &presenter);
Status downloadUpdate(update::UpdatePresenter &presenter, const QString &fileName);
Status displayReadMe(update::UpdatePresenter &presenter, bool ask);

// The message boxes the fake desktop showed, each as "caption|text".
QStringList boxes(const QVector<MessageRequest> &messages);

} // namespace norvale::test
