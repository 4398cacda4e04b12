/*
 * Keeps only the first end: the flag is set before finished() is emitted, so an end reported from
 * a handler is dropped.
 */
#include "update/check/Job.h"

namespace norvale::update {

void Job::emitResult(Status status)
{
    if (m_finished)
        return;
    m_finished = true;
    m_status = std::move(status);
    emit finished(this);
}

} // namespace norvale::update
