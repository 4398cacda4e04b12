// One GET as a job: start() sends it, progress() follows the body as it
// arrives, and finished() reports once how it ended, a failure as a value.
// The job owns its HTTP client (a child) and the device the body goes into;
// it runs no event loop of its own.
#pragma once

#include "update/http/HttpClient.h"

#include <QIODevice>
#include <QObject>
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

// How a GET ended.
struct HttpGetResult {
    int statusCode = 0;
    // The server's text after the status, or the client's own failure text.
    QString reasonPhrase;
    quint16 error = HttpClient::NoError;

    // A status up to 200 is a success; any other status, and every failure
    // of the client itself (which reads as 404), is not.
    bool succeeded() const { return statusCode <= 200; }
    bool lineTooLong() const { return error == HttpClient::LineTooLong; }
};

class HttpGetJob : public QObject {
    Q_OBJECT
public:
    // body receives the response's body; nullptr counts and drops it.
    HttpGetJob(const QString &url, const HttpSettings &settings, std::unique_ptr<QIODevice> body,
               QObject *parent = nullptr);
    ~HttpGetJob() override;

    // Sends the request and returns at once; finished() always comes later,
    // from the event loop. A second start does nothing.
    void start();
    // Ends a running request at once; finished() comes before this returns.
    void abort();

    QIODevice *body() const { return m_body.get(); }
    // Hands the body over, once the job has finished with it.
    std::unique_ptr<QIODevice> takeBody();

signals:
    void progress(qint64 bytesReceived, qint64 contentLength);
    void finished(const norvale::update::HttpGetResult &result);

private:
    void requestDone(quint16 error);

    HttpClient *m_client; // a child of the job
    std::unique_ptr<QIODevice> m_body;
};

} // namespace norvale::update
