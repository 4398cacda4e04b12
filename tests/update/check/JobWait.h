// Waiting in a test for a job's one end, and counting its ends.
#pragma once

#include "update/check/Job.h"

#include <QObject>
#include <QTest>

namespace norvale::test {

struct JobEnds {
    int count = 0;

    explicit JobEnds(update::Job &job)
    {
        QObject::connect(&job, &update::Job::finished, [this, &job](update::Job *sender) {
            ++count;
            if (sender != &job)
                count += 1000; // a wrong sender shows as a wrong count
        });
    }
    // True once the job has ended, within the time a loopback request needs
    // on a loaded machine many times over.
    bool wait() const
    {
        return QTest::qWaitFor([this] { return count > 0; }, 30000);
    }
};

} // namespace norvale::test
