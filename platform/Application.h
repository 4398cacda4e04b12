// The application object. The program's own code catches what it may throw
// at its own boundaries and passes failures on as values or signals; notify()
// is the last resort for an error no code foresaw: it catches it, so no
// exception ever unwinds through Qt, and hands it to the installed exception
// handler. Before any handler is installed the standard error box reports it.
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

// Routes an uncaught error to the application object when there is one; for
// code that runs outside an event handler (start-up steps).
void reportUncaught(QObject *sender, std::exception_ptr error);

} // namespace norvale
