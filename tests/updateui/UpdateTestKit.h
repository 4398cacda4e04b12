// Shared pieces of the update checker's tests: the component set up as
// the program sets it up, update pages, a recorder for the application's
// exception handler and a watch on the windows the component shows.
#pragma once

#include "platform/Application.h"
#include "update/ui/ProgramConfiguration.h"
#include "update/ui/UpdateChecker.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QDialog;

namespace norvale::test {


// An update page with one META HTTP-EQUIV line for each name and value.
QByteArray metaPage(const QList<std::pair<QByteArray, QByteArray>> &values);

// Installed as the application's exception handler for its lifetime;
// records the message of every error that reaches it.
class RecordingHandler : public ExceptionHandler {
public:
    RecordingHandler();
    ~RecordingHandler() override;
    void handleException(QObject *sender, std::exception_ptr error) override;

    QStringList messages;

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

} // namespace norvale::test
