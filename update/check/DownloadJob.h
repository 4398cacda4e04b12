// One download into a local file as a job. The body goes to a temporary file
// beside the target, which replaces the target only when the whole transfer
// succeeded and is on the disk: a failed, cancelled or refused (full disk)
// download leaves a file the user chose to replace untouched.
//
// How it ends: ok; ErrorKind::File when the target could not be created at
// all ("Cannot create file ...", nothing was requested); ErrorKind::Network
// with the reply's reason when the transfer failed; ErrorKind::Refused with
// the disk's words when the finished file could not be put in place.
#pragma once

#include "update/check/HttpGetJob.h"

#include <QString>

namespace norvale::update {

class DownloadJob : public Job {
    Q_OBJECT
public:
    DownloadJob(const QString &url, const QString &fileName, const HttpSettings &settings,
                QObject *parent = nullptr);

    // Makes the temporary file and sends the request. When the file cannot be
    // made, finished() comes before this returns; otherwise always later,
    // from the event loop.
    void start() override;
    // Ends a running transfer at once ("Connection aborted on request");
    // finished() comes before this returns.
    void abort() override;

    // The reply; empty when nothing was requested.
    HttpReply reply() const { return m_get ? m_get->reply() : HttpReply{}; }

signals:
    void progress(qint64 bytesReceived, qint64 contentLength);

private:
    void transferred();

    QString m_url;
    QString m_fileName;
    HttpSettings m_settings;
    HttpGetJob *m_get = nullptr; // a child of the job, made by start()
};

} // namespace norvale::update
