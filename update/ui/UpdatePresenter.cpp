/*
 * Runs the presenter's operations one at a time, and opens and closes the wait and progress
 * windows as the checker announces each request's start and end. begin sets the busy flag and
 * hands each step a continuation that clears it and emits finished. The steps in the other files
 * chain through once() connections to the checker's result signals. requestStarted builds the
 * window for the kind of request and ties its closing to the job's abort; requestEnded closes
 * whichever window is up, then shows the boxes the reply calls for.
 */
#include "update/ui/UpdatePresenter.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "update/check/DownloadJob.h"
#include "update/check/PageCheckJob.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/RequestWindow.h"

#include <QWidget>

namespace norvale::update {

namespace {

// What came back from the server for a job that sent a request; empty (a
// success) for one that never sent it.
HttpReply replyOf(const Job *job)
{
    // The casts are tried in turn and the first type that matches supplies the reply.
    if (const auto *get = qobject_cast<const HttpGetJob *>(job))
        return get->reply();
    if (const auto *page = qobject_cast<const PageCheckJob *>(job))
        return page->reply();
    if (const auto *download = qobject_cast<const DownloadJob *>(job))
        return download->reply();
    return {};
}

} // namespace

// The checker is a child, so Qt deletes it with the presenter. Only its start and end
// announcements are wired here; each step connects the result it waits for through once().
UpdatePresenter::UpdatePresenter(QObject *owner)
    : QObject(owner), m_checker(new UpdateChecker(this))
{
    connect(m_checker, &UpdateChecker::requestStarted, this, &UpdatePresenter::requestStarted);
    connect(m_checker, &UpdateChecker::requestEnded, this, &UpdatePresenter::requestEnded);
}

// Disconnecting comes first because the checker, as a child, is destroyed only after this body, so
// none of its announcements may reach the handlers then. A window already gone leaves its QPointer
// null, and deleting null does nothing.
UpdatePresenter::~UpdatePresenter()
{
    // The checker's jobs go with it; their windows must not outlive them.
    disconnect(m_checker, nullptr, this, nullptr);
    delete m_waitWindow;
    delete m_progressWindow;
    delete m_readMeWindow;
}

QFont UpdatePresenter::uiFont()
{
    // Each read refreshes the stored font from the owner while usesOwnerFont holds and the parent
    // is a top-level widget. Otherwise it returns the last stored font: the one from setUiFont, or
    // a default QFont if none was ever set.
    if (m_usesOwnerFont) {
        if (const auto *form = qobject_cast<const QWidget *>(parent()); form && form->isWindow())
            m_uiFont = form->font();
    }
    return m_uiFont;
}

void UpdatePresenter::setUiFont(const QFont &font)
{
    m_uiFont = font;
    m_usesOwnerFont = false;
}

QDialog *UpdatePresenter::waitWindow() const
{
    return m_waitWindow;
}

DownloadProgressDialog *UpdatePresenter::progressWindow() const
{
    return m_progressWindow;
}

// The busy flag blocks a second operation until the first one's continuation runs. If the
// operation ends synchronously, as with a missing home URL, the flag is cleared and finished is
// emitted before begin returns.
void UpdatePresenter::begin(const std::function<void(Then)> &operation)
{
    if (m_busy)
        return;
    m_busy = true;
    operation([this](const Status &status) {
        m_busy = false;
        emit finished(status);
    });
}

void UpdatePresenter::getInfo()
{
    begin([this](Then then) { info(std::move(then)); });
}

void UpdatePresenter::info(Then then)
{
    // An active checker skips the URL and tag checks and goes straight to the fetch.
    if (!m_checker->isActive()) {
        if (m_checker->homeUrl().isEmpty()) {
            showMessage(tr("Can not retrieve version information\rbecause no home url was "
                           "provided."),
                        tr("Missing Home URL"), MessageIcon::Warning);
            then(Status::failure(QString(), ErrorKind::Input));
            return;
        }
        if (!m_checker->anyTagGiven()) {
            showMessage(tr("Can not retrieve version information\rbecause no tag "
                           "information was provided."),
                        tr("Missing Tag Information"), MessageIcon::Warning);
            then(Status::failure(QString(), ErrorKind::Input));
            return;
        }
    }
    // The connection is made before fetchInfo, so a result emitted during that call is still
    // caught. It is single-shot, so then runs at most once per fetch.
    once(&UpdateChecker::infoFetched, std::move(then));
    m_checker->fetchInfo();
}

void UpdatePresenter::requestStarted(Job *job, UpdateChecker::Request kind)
{
    switch (kind) {
    case UpdateChecker::Request::Page:
        openWindow(createWaitWindow(tr("Checking For Update...")).release(), job);
        break;
    case UpdateChecker::Request::Signature:
        openWindow(createWaitWindow(tr("Checking Signature...")).release(), job);
        break;
    case UpdateChecker::Request::ReadMe:
        openWindow(createWaitWindow(tr("Retrieving ReadMe...")).release(), job);
        break;
    // The progress window is recorded before openWindow so that openWindow does not also take it
    // as the wait window. Each progress block first updates that window and then re-emits
    // downloadProgress; Cancel aborts the download job.
    case UpdateChecker::Request::Download: {
        DownloadProgressDialog *window = createProgressWindow(m_downloadCaption).release();
        m_progressWindow = window;
        // This relies on a Download announcement always carrying a DownloadJob.
        auto *download = static_cast<DownloadJob *>(job);
        connect(download, &DownloadJob::progress, this,
                [this](qint64 bytesReceived, qint64 fileSize) {
                    if (m_progressWindow)
                        m_progressWindow->showProgress(bytesReceived, fileSize);
                    emit downloadProgress(bytesReceived, fileSize);
                });
        connect(window, &DownloadProgressDialog::cancelRequested, download, &Job::abort);
        openWindow(window, job);
        break;
    }
    }
}

void UpdatePresenter::openWindow(QDialog *window, Job *job)
{
    // A download's window is already in m_progressWindow; any other window becomes the wait
    // window.
    if (!m_progressWindow)
        m_waitWindow = window;
    // Only the job's end closes the window; should anything else have, the
    // request ends there and reports as aborted.
    connect(window, &QDialog::finished, job, &Job::abort);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void UpdatePresenter::closeWindow()
{
    for (QDialog *window :
         {static_cast<QDialog *>(m_waitWindow), static_cast<QDialog *>(m_progressWindow)}) {
        if (!window)
            continue;
        // Disconnected first, so that nothing the window does while it is torn down can abort a
        // job that has already ended.
        disconnect(window, &QDialog::finished, nullptr, nullptr);
        window->hide();
        // Later: the end may come from the window's own Cancel button.
        window->deleteLater();
    }
    // Both pointers are cleared even for a window already gone, so the next request starts with
    // neither recorded.
    m_waitWindow = nullptr;
    m_progressWindow = nullptr;
}

void UpdatePresenter::requestEnded(Job *job, UpdateChecker::Request kind)
{
    // The window closes first, so the boxes below appear with no wait or progress window still up.
    closeWindow();
    const HttpReply reply = replyOf(job);
    // A line the client cannot hold is its own kind of failure, with a box
    // of its own before whatever the failed request leads to.
    if (reply.lineTooLong())
        showMessage(
            tr("Error retrieving update information.\rException: %1.").arg(reply.reasonPhrase),
            tr("Exception"), MessageIcon::Warning);
    // Only the page request reports its HTTP status code here, captioned with the application
    // title. Failed downloads, signatures and read-me fetches get whatever messages the step that
    // asked for them shows.
    if (kind == UpdateChecker::Request::Page && !reply.succeeded())
        showMessage(QString::number(reply.statusCode), Application::title, MessageIcon::None);
}

} // namespace norvale::update
