// What every request of the update check has in common, in the manner of a
// KDE job: start() sets it going, finished() comes exactly once, and then
// status() says how it ended: done, or an error with its kind and its words.
// A job runs no event loop of its own and never throws.
#pragma once

#include "platform/Result.h"

#include <QObject>
#include <QString>

namespace norvale::update {

class Job : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void start() = 0;
    // Ends a running job at once; finished() comes before this returns.
    virtual void abort() = 0;

    bool isFinished() const { return m_finished; }
    // Meaningful once finished.
    const Status &status() const { return m_status; }
    bool ok() const { return m_status.ok(); }
    ErrorKind error() const { return m_status.kind(); }
    QString errorString() const { return m_status.message(); }

signals:
    void finished(norvale::update::Job *job);

protected:
    // Records the end and reports it; a second end is ignored.
    void emitResult(Status status);

private:
    bool m_finished = false;
    Status m_status;
};

} // namespace norvale::update
