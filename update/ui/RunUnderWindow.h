// Waiting for a job under a modal window, the way the update check shows
// that a request runs: the window opens with exec() and the job's finished()
// closes it. The event loop is the window's, not the job's.
#pragma once

#include <QDialog>
#include <QObject>

#include <optional>

namespace norvale::update {

// Starts job, shows window until the job has finished and returns its
// result. A job that finishes inside start() (a file it cannot create) never
// shows the window.
template <typename Result, typename Job> Result runUnderWindow(QDialog &window, Job &job)
{
    std::optional<Result> result;
    const QMetaObject::Connection connection =
        QObject::connect(&job, &Job::finished, &window, [&](const Result &end) {
            result = end;
            window.done(QDialog::Accepted);
        });
    job.start();
    if (!result)
        window.exec();
    // Only the job's end closes the window; should anything else have, the
    // request ends here and reports as aborted.
    if (!result)
        job.abort();
    QObject::disconnect(connection);
    return result.value_or(Result{});
}

} // namespace norvale::update
