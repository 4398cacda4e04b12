/*
 * Builds an HttpClient child from the settings and points it at the owned body device.
 * bodyReceived is turned into progress, and requestDone into the job's single result. The
 * destructor and takeBody() both detach the stream, so the client never writes into a device that
 * is gone or given away.
 */
#include "update/check/HttpGetJob.h"

namespace norvale::update {

HttpGetJob::HttpGetJob(const QString &url, const HttpSettings &settings,
                       std::unique_ptr<QIODevice> body, QObject *parent)
    : Job(parent), m_client(new HttpClient(this)), m_body(std::move(body))
{
    m_client->setUrl(url);
    m_client->setProxy(settings.proxyHost);
    // With no proxy host, the port is set to "80" whatever the settings hold.
    m_client->setProxyPort(settings.proxyHost.isEmpty() ? QStringLiteral("80")
                                                        : QString::number(settings.proxyPort));
    m_client->setIdleTimeout(settings.idleTimeout);
    m_client->setTotalTimeout(settings.totalTimeout);
    // May be null, in which case the body is counted and dropped.
    m_client->setReceiveStream(m_body.get());
    connect(m_client, &HttpClient::bodyReceived, this,
            [this] { emit progress(m_client->bytesReceived(), m_client->contentLength()); });
    connect(m_client, &HttpClient::requestDone, this, &HttpGetJob::requestDone);
}

// A request still running ends with its client (a child, freed after the
// body), unreported; the client never writes again once it is told.
HttpGetJob::~HttpGetJob()
{
    m_client->setReceiveStream(nullptr);
}

void HttpGetJob::start()
{
    m_client->startGet();
}

void HttpGetJob::abort()
{
    m_client->abort();
}

std::unique_ptr<QIODevice> HttpGetJob::takeBody()
{
    // Detached before the move, so the client keeps no pointer to a device it no longer owns.
    m_client->setReceiveStream(nullptr);
    return std::move(m_body);
}

void HttpGetJob::requestDone(quint16 error)
{
    // The reply is stored before emitResult, so handlers of finished() can already read reply().
    m_reply = {m_client->statusCode(), m_client->reasonPhrase(), error};
    // succeeded() accepts any status of 200 or below.
    if (m_reply.succeeded())
        emitResult({});
    else
        emitResult(Status::failure(m_reply.reasonPhrase, ErrorKind::Network));
}

} // namespace norvale::update
