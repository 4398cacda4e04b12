// One GET as a job: start() sends it, progress() follows the body as it
// arrives, and finished() reports once how it ended. The job owns its HTTP
// client (a child) and the device the body goes into.
#pragma once

#include "update/check/Job.h"
#include "update/http/HttpClient.h"

#include <QIODevice>
#include <QString>

#include <memory>

namespace norvale::update {

// Where a request goes and how long it may take.
struct HttpSettings {
    QString proxyHost; // empty: a direct connection
    qint32 proxyPort = 80;
    int idleTimeout = HttpClient::defaultIdleTimeout;
    int totalTimeout = 0; // 0: no limit in all
};

// What came back besides success or failure: the status line, which the
// update page's box quotes, and the client's own failure code.
struct HttpReply {
    int statusCode = 0;
    // The server's text after the status, or the client's own failure text.
    QString reasonPhrase;
    quint16 clientError = HttpClient::NoError;

    // A status up to 200 is a success; any other status, and every failure
    // of the client itself (which reads as 404), is not.
    bool succeeded() const { return statusCode <= 200; }
    bool lineTooLong() const { return clientError == HttpClient::LineTooLong; }
};

// Ends ok when the reply succeeded, else as an ErrorKind::Network error
// worded as the reply's reason.
class HttpGetJob : public Job {
    Q_OBJECT
public:
    // body receives the response's body; nullptr counts and drops it.
    HttpGetJob(const QString &url, const HttpSettings &settings, std::unique_ptr<QIODevice> body,
               QObject *parent = nullptr);
    ~HttpGetJob() override;

    // Sends the request and returns at once; finished() always comes later,
    // from the event loop. A second start does nothing.
    void start() override;
    void abort() override;

    const HttpReply &reply() const { return m_reply; }
    QIODevice *body() const { return m_body.get(); }
    // Hands the body over, once the job has finished with it.
    std::unique_ptr<QIODevice> takeBody();

signals:
    void progress(qint64 bytesReceived, qint64 contentLength);

private:
    void requestDone(quint16 error);

    HttpClient *m_client; // a child of the job
    std::unique_ptr<QIODevice> m_body;
    HttpReply m_reply;
};

} // namespace norvale::update
