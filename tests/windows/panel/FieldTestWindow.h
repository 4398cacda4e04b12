// Helpers for driving the calculator's controls through real focus changes
// on the offscreen platform.
#pragma once

#include "platform/Application.h"

#include <QTest>
#include <QWidget>

#include <functional>

namespace norvale::test {

// Shows a window and waits until it is the active one, so that focus events
// flow as they do on a desktop.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Types a string of keys: "\b" is Backspace, "\x7f" Delete, anything
// else the character's own key.
inline void typeKeys(QWidget *widget, const QString &keys)
{
    for (QChar key : keys) {
        if (key == u'\b')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else if (key == QChar(0x7f))
            QTest::keyClick(widget, Qt::Key_Delete);
        else
            QTest::keyClick(widget, key.toLatin1());
    }
}

// Records every error that reaches the application's exception handler, the
// way errors from event handlers reach the program's own handler. Installs
// itself for its lifetime.
class RecordingExceptionHandler final : public ExceptionHandler {
public:
    RecordingExceptionHandler() : m_previous(Application::instance()->exceptionHandler())
    {
        Application::instance()->setExceptionHandler(this);
    }
    ~RecordingExceptionHandler() override
    {
        Application::instance()->setExceptionHandler(m_previous);
    }

    void handleException(QObject *, std::exception_ptr error) override
    {
        errors.append(error);
        messages.append(errorMessage(error));
        if (onError)
            onError(error);
    }

    QList<std::exception_ptr> errors;
    QStringList messages;
    // What the program would do with the error, if the test wants it done.
    std::function<void(std::exception_ptr)> onError;

private:
    ExceptionHandler *m_previous;
};

} // namespace norvale::test
