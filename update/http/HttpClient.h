// The program's HTTP client: one plain HTTP/1.0 GET at a time, worked off
// asynchronously on the calling thread's event loop. The body goes into the
// receive stream block by block as it arrives; the end of every request is
// reported once by requestDone, with any failure as a value. Relocations are
// followed here, so the caller sees only the last response.
// Written by hand rather than on QNetworkAccessManager, which sends HTTP/1.1
// with headers of its own, because the update servers are asked with exactly
// the HTTP/1.0 request bytes of HttpAddress::getRequest.
#pragma once

#include "update/http/HostLookup.h"
#include "update/http/HttpAddress.h"
#include "update/http/HttpResponseReader.h"

#include <QByteArray>
#include <QHostAddress>
#include <QIODevice>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class QTcpSocket;

namespace norvale::update {

class HttpClient : public QObject {
    Q_OBJECT
public:
    // The `error` requestDone reports: 0 when the exchange ended normally
    // (whatever status the server answered), one of these otherwise.
    enum RequestError : quint16 {
        NoError = 0,
        Aborted,
        HostNotFound,
        ConnectFailed,
        ConnectionError,
        TimedOut,
        TooManyRedirections,
        DocumentIncomplete,
        NoResponse,
        LineTooLong,
        BadStatusLine,
        WriteFailed,
        BadAddress,
    };

    // No byte moving for this long ends a request, unless set otherwise: the
    // one default of every limit the update check puts on its requests.
    static constexpr int defaultIdleTimeout = 30000;
    // Relocations followed for one request before it fails.
    static constexpr int maxRedirections = 20;
    // Bytes taken from the socket at a time; also the bound of its read buffer.
    static constexpr qsizetype readBlockSize = 64 * 1024;

    explicit HttpClient(QObject *parent = nullptr);
    ~HttpClient() override; // ends a running request without reporting it

    void setUrl(const QString &url) { m_url = url; }
    QString url() const { return m_url; }
    // An empty proxy host means a direct connection.
    void setProxy(const QString &host) { m_proxy = host; }
    QString proxy() const { return m_proxy; }
    void setProxyPort(const QString &port) { m_proxyPort = port; }
    QString proxyPort() const { return m_proxyPort; }

    // Where the body goes; not owned. Without a stream the body is counted
    // and dropped.
    void setReceiveStream(QIODevice *stream) { m_stream = stream; }
    QIODevice *receiveStream() const { return m_stream; }

    // Starts a GET of url() and returns at once; all else happens in the
    // event loop. False, and nothing changes, while a request runs.
    bool startGet();
    // Ends the running request at once: status 404, "Connection aborted on
    // request", and requestDone is emitted before abort returns. Does
    // nothing when no request runs (or it has already ended).
    void abort();

    // The status of the last response, 0 until a status line arrived; 404
    // when the client itself failed.
    int statusCode() const { return m_statusCode; }
    // The text after the status code, or the client's own failure text.
    QString reasonPhrase() const { return m_reasonPhrase; }
    // Body bytes of the current request written to the stream so far.
    qint64 bytesReceived() const { return m_bytesReceived; }
    // From the response's Content-Length; -1 when it announced none.
    qint64 contentLength() const { return m_contentLength; }
    // True from startGet until requestDone has been emitted.
    bool busy() const { return m_phase != Phase::Idle; }

    // No byte moving for this long ends the request ("Connection timed out").
    void setIdleTimeout(int ms) { m_idleTimeoutMs = ms; }
    int idleTimeout() const { return m_idleTimeoutMs; }
    // The request ends the same way once it has run this long in all, head,
    // body and relocations together, however steadily its bytes trickle in:
    // a server that drips would otherwise hold it for ever. 0: no such
    // limit. Taken when the request starts.
    void setTotalTimeout(int ms) { m_totalTimeoutMs = ms; }
    int totalTimeout() const { return m_totalTimeoutMs; }
    // Replaces the system resolver (for tests).
    void setHostLookup(HostLookup lookup) { m_hostLookup = std::move(lookup); }

signals:
    // For every block of body written to the stream, bytesReceived already
    // counting it.
    void bodyReceived();
    // Once per request after it has ended (error 0 or a RequestError), from
    // the event loop or from abort, never from inside startGet. Receivers
    // must not throw.
    void requestDone(quint16 error);

private:
    enum class Phase { Idle, Running };

    void startHop();
    void connectTo(const QList<QHostAddress> &addresses, quint16 port);
    void tryNextAddress();
    void onConnected();
    void onSocketError();
    void readAvailable();
    void onClosed();
    bool process(QByteArrayView data);
    bool followRelocation();
    bool writeBody(QByteArrayView block);
    void failFromReader();
    void dropSocket();
    void touch();
    void finish(quint16 error, const QString &failureText = {});

    QString m_url;
    QString m_proxy;
    QString m_proxyPort = QStringLiteral("80");
    QIODevice *m_stream = nullptr;
    int m_idleTimeoutMs = defaultIdleTimeout;
    int m_totalTimeoutMs = 0;
    HostLookup m_hostLookup;

    Phase m_phase = Phase::Idle;
    quint64 m_generation = 0; // bumped at every hop and end; late callbacks compare it
    int m_statusCode = 0;
    QString m_reasonPhrase;
    qint64 m_bytesReceived = 0;
    qint64 m_contentLength = -1;

    QString m_hopUrl;
    HttpAddress m_address;
    int m_redirections = 0;
    QList<QHostAddress> m_addresses;
    quint16 m_connectPort = 0;
    QTcpSocket *m_socket = nullptr;
    bool m_connected = false;
    HttpResponseReader m_reader;
    QByteArray m_block;
    QTimer m_idleTimer;
    QTimer m_totalTimer;
};

} // namespace norvale::update
