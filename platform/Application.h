// The application object. Every exception that escapes an event handler is
// caught in notify() and handed to the installed exception handler, so no
// exception ever unwinds through Qt. Before any handler is installed the
// standard error box reports it.
#pragma once

#include "ProductInfo.h"

#include <QApplication>
#include <exception>

namespace norvale {

class ExceptionHandler {
public:
    virtual ~ExceptionHandler() = default;
    virtual void handleException(QObject *sender, std::exception_ptr error) = 0;
};

// The text an error reports: what() of a standard exception.
QString errorMessage(std::exception_ptr error);

class Application : public QApplication {
    Q_OBJECT
public:
    // Name and version: the caption of the main window and of every message.
    static inline const QString title = QString::fromUtf8(product::title);

    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The handler that gets every uncaught error; may be replaced at run time
    // (a handler in front passes what it does not take on to the one before).
    ExceptionHandler *exceptionHandler() const { return m_handler; }
    void setExceptionHandler(ExceptionHandler *handler) { m_handler = handler; }

    // Reports an error that no code caught: to the installed handler, or in
    // the standard error box. Never throws.
    void handleException(QObject *sender, std::exception_ptr error);

    static Application *instance();

private:
    ExceptionHandler *m_handler = nullptr;
};

// The standard error box: the message with a full stop added when it lacks
// one, captioned with the application title, error icon, one OK button.
void showStandardErrorBox(std::exception_ptr error);

// Throws the error again from a call posted to context, at the next turn of
// the event loop, where notify() catches it for the exception handler. For
// slots: no exception may unwind through the signal that called them.
void postException(QObject *context, std::exception_ptr error);

// Routes an uncaught error to the application object when there is one; for
// code that runs outside an event handler (start-up steps).
void reportUncaught(QObject *sender, std::exception_ptr error);

} // namespace norvale
