// One download into a local file as a job. The body goes to a temporary file
// beside the target, which replaces the target only when the whole transfer
// succeeded and is on the disk: a failed, cancelled or refused (full disk)
// download leaves a file the user chose to replace untouched.
#pragma once

#include "update/check/HttpGetJob.h"

#include <QObject>
#include <QString>

#include <optional>

namespace norvale::update {

struct DownloadResult {
    HttpGetResult http;
    bool succeeded = false;
    // Why it failed: the server's reason, the client's failure or the
    // disk's refusal; empty on success.
    QString error;
    // Set when the target could not be created at all ("Cannot create file
    // ..."); then nothing was requested.
    std::optional<QString> fileError;
};

class DownloadJob : public QObject {
    Q_OBJECT
public:
    DownloadJob(const QString &url, const QString &fileName, const HttpSettings &settings,
                QObject *parent = nullptr);

    // Makes the temporary file and sends the request. When the file cannot be
    // made, finished() comes before this returns, with fileError set;
    // otherwise always later, from the event loop.
    void start();
    // Ends a running transfer at once ("Connection aborted on request");
    // finished() comes before this returns.
    void abort();

signals:
    void progress(qint64 bytesReceived, qint64 contentLength);
    void finished(const norvale::update::DownloadResult &result);

private:
    void transferred(const HttpGetResult &http);

    QString m_url;
    QString m_fileName;
    HttpSettings m_settings;
    HttpGetJob *m_get = nullptr; // a child of the job, made by start()
};

} // namespace norvale::update
