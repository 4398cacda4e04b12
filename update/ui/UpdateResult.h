// How a step of the update check ended, as a value: done; failed, with the
// reason the message boxes quote; or ended by an error nobody foresaw (a
// page date that does not read, a download file that cannot be created),
// which the caller reports with its general message.
#pragma once

#include <QString>

namespace norvale::update {

struct UpdateResult {
    enum class Status { Succeeded, Failed, Unexpected };

    Status status = Status::Failed;
    // Unexpected: the error's message. Otherwise the reason the last failed
    // request gave, also when the step as a whole went on without it (a
    // read-me that could not be fetched); empty when none failed.
    QString error;

    static UpdateResult succeeded(const QString &lastError = {})
    {
        return {Status::Succeeded, lastError};
    }
    static UpdateResult failed(const QString &reason = {}) { return {Status::Failed, reason}; }
    static UpdateResult unexpected(const QString &message) { return {Status::Unexpected, message}; }

    bool ok() const { return status == Status::Succeeded; }
    bool isUnexpected() const { return status == Status::Unexpected; }
};

} // namespace norvale::update
