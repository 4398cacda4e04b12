/*
 * Runs one GET as a chain of hops. startGet queues the first hop. startHop parses the address and
 * resolves the host or proxy. tryNextAddress connects to the found addresses in turn, and process
 * feeds the bytes read to HttpResponseReader, writing body blocks out or starting a fresh hop for
 * a relocation. Every end passes through finish, which emits requestDone once; m_generation,
 * bumped at each hop and end, lets late lookups, queued starts and reads of an earlier hop
 * recognise themselves and do nothing.
 */
#include "update/http/HttpClient.h"

#include <QMetaObject>
#include <QTcpSocket>

#include <utility>

namespace norvale::update {

namespace {

const QString lineTooLongText = QStringLiteral("HTTP line too long");
const QString abortedText = QStringLiteral("Connection aborted on request");
const QString timedOutText = QStringLiteral("Connection timed out");

bool isRelocation(int status)
{
    // Other 3xx answers, such as 304, end the request as an ordinary response.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString socketErrorText(const QTcpSocket *socket)
{
    // For a refused connection this reads like "Connection refused (Error #0)",
    // ConnectionRefusedError being 0.
    return QStringLiteral("%1 (Error #%2)").arg(socket->errorString()).arg(int(socket->error()));
}

} // namespace

HttpClient::HttpClient(QObject *parent) : QObject(parent), m_hostLookup(systemHostLookup())
{
    m_idleTimer.setSingleShot(true);
    // Either timer ending the request gives the same TimedOut result.
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { finish(TimedOut, timedOutText); });
    m_totalTimer.setSingleShot(true);
    connect(&m_totalTimer, &QTimer::timeout, this, [this] { finish(TimedOut, timedOutText); });
}

HttpClient::~HttpClient()
{
    dropSocket();
}

bool HttpClient::startGet()
{
    if (busy())
        return false;
    m_phase = Phase::Running;
    // Results are reset here rather than in finish, so they stay readable after requestDone.
    m_statusCode = 0;
    m_reasonPhrase.clear();
    m_bytesReceived = 0;
    m_contentLength = -1;
    m_redirections = 0;
    m_hopUrl = m_url;
    // The queued start carries this value; an abort before the loop runs bumps it in finish, so
    // that start never begins a hop.
    const quint64 generation = ++m_generation;
    // The idle timer runs from here, so the wait for the event loop and the host lookup counts as
    // idle time.
    touch();
    if (m_totalTimeoutMs > 0)
        m_totalTimer.start(m_totalTimeoutMs);
    // Everything, even a failure found at once, happens from the event loop,
    // so onRequestDone never runs inside this call.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_generation)
                startHop();
        },
        Qt::QueuedConnection);
    return true;
}

void HttpClient::abort()
{
    if (m_phase == Phase::Running)
        finish(Aborted, abortedText);
}

void HttpClient::startHop()
{
    dropSocket();
    // A fresh reader per hop, so nothing of a relocation answer carries into the next response.
    m_reader = HttpResponseReader();
    m_contentLength = -1;
    // The lookup callback compares against this value to ignore answers for a hop already left.
    const quint64 generation = ++m_generation;

    const std::optional<HttpAddress> address = HttpAddress::parse(m_hopUrl);
    if (!address) {
        finish(BadAddress, QStringLiteral("Unsupported address \"%1\"").arg(m_hopUrl));
        return;
    }
    m_address = *address;
    const bool viaProxy = !m_proxy.isEmpty();
    const QString host = viaProxy ? m_proxy : m_address.host;
    // Proxy port text that does not read as a number gives port 0.
    const quint16 port = viaProxy ? m_proxyPort.trimmed().toUShort() : m_address.port;

    QHostAddress literal;
    if (literal.setAddress(host)) {
        connectTo({literal}, port);
        return;
    }
    m_hostLookup(host, this, [this, generation, port](const QList<QHostAddress> &found) {
        if (generation != m_generation)
            return;
        if (found.isEmpty())
            finish(HostNotFound, QStringLiteral("can't resolve hostname to IP address"));
        else
            connectTo(found, port);
    });
}

void HttpClient::connectTo(const QList<QHostAddress> &addresses, quint16 port)
{
    m_addresses = addresses;
    m_connectPort = port;
    tryNextAddress();
}

// One address after the other, the way a name with an IPv6 and an IPv4
// address still reaches a server that listens on one of them only.
void HttpClient::tryNextAddress()
{
    dropSocket();
    // Tells a failure to connect, which moves on to the next address, from a failure after
    // connecting.
    m_connected = false;
    m_socket = new QTcpSocket(this);
    // Bounds what the socket buffers; more is taken only once readAvailable drains it.
    m_socket->setReadBufferSize(readBlockSize);
    connect(m_socket, &QTcpSocket::connected, this, &HttpClient::onConnected);
    // Bytes going out also count as activity for the idle timer.
    connect(m_socket, &QTcpSocket::bytesWritten, this, &HttpClient::touch);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpClient::readAvailable);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &HttpClient::onSocketError);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpClient::onClosed);
    // takeFirst shrinks the list, so an empty list on a connect error means every address has
    // failed.
    m_socket->connectToHost(m_addresses.takeFirst(), m_connectPort);
}

void HttpClient::onConnected()
{
    m_connected = true;
    touch();
    m_socket->write(m_address.getRequest(!m_proxy.isEmpty()));
}

void HttpClient::onSocketError()
{
    // HTTP/1.0 may end the body by closing, so a remote close goes through the normal end of a
    // response.
    if (m_socket->error() == QAbstractSocket::RemoteHostClosedError) {
        onClosed();
    } else if (!m_connected && !m_addresses.isEmpty()) {
        tryNextAddress();
    } else if (!m_connected) {
        finish(ConnectFailed, QStringLiteral("can't connect: ") + socketErrorText(m_socket));
    } else {
        // Whatever arrived before the error is still written out first.
        QTcpSocket *const socket = m_socket;
        const QString text = socketErrorText(socket);
        // Reading may finish the request or start another hop, which replaces m_socket; the error
        // belongs to the request only when the socket is still the current one.
        readAvailable();
        if (socket == m_socket)
            finish(ConnectionError, text);
    }
}

void HttpClient::readAvailable()
{
    if (m_block.size() != readBlockSize)
        m_block.resize(readBlockSize);
    QTcpSocket *const socket = m_socket;
    // Stops as soon as process has ended the hop, since that dropped or replaced the socket.
    while (socket == m_socket) {
        const qint64 count = socket->read(m_block.data(), m_block.size());
        if (count <= 0)
            return;
        touch();
        if (!process(QByteArrayView(m_block.constData(), count)))
            return;
    }
}

void HttpClient::onClosed()
{
    QTcpSocket *const socket = m_socket;
    readAvailable();
    // Nothing is left to do when reading ended the request or moved on to a new hop.
    if (socket != m_socket || !socket)
        return;
    // The reader judges whether closing now leaves a whole response; anything else becomes a
    // failure from its recorded error.
    if (m_reader.closed().kind == HttpResponseReader::Step::Complete)
        finish(NoError);
    else
        failFromReader();
}

// Hands the bytes to the reader and acts on what it finds. False when the
// hop or the request has ended meanwhile, so the caller stops reading.
bool HttpClient::process(QByteArrayView data)
{
    const quint64 generation = m_generation;
    // One block may hold several steps, such as the end of the head and a first body part.
    while (generation == m_generation) {
        const HttpResponseReader::Step step = m_reader.next(data);
        data = data.sliced(step.consumed);
        switch (step.kind) {
        case HttpResponseReader::Step::NeedMore: return true;
        case HttpResponseReader::Step::HeadComplete:
            m_statusCode = m_reader.statusCode();
            m_reasonPhrase = m_reader.reasonPhrase();
            // A relocation without a Location header is taken as an ordinary response, its body
            // written out.
            if (isRelocation(m_statusCode) && !m_reader.location().isEmpty())
                return followRelocation();
            // Set only after the relocation check, so a relocation's length never shows.
            m_contentLength = m_reader.contentLength();
            break;
        case HttpResponseReader::Step::BodyBlock:
            // A bodyReceived receiver may call abort, which bumps the generation and ends this
            // loop.
            if (!writeBody(step.body))
                return false;
            break;
        case HttpResponseReader::Step::Complete: finish(NoError); return false;
        case HttpResponseReader::Step::Failed: failFromReader(); return false;
        }
    }
    return false;
}

// The body of a relocation answer is of no use: the connection is dropped
// as soon as its headers are in.
bool HttpClient::followRelocation()
{
    // Twenty relocations are followed; the twenty-first fails.
    if (++m_redirections > maxRedirections) {
        finish(TooManyRedirections, QStringLiteral("Too many redirections"));
        return false;
    }
    m_hopUrl = HttpAddress::resolve(m_hopUrl, QString::fromLatin1(m_reader.location()));
    startHop();
    return false;
}

bool HttpClient::writeBody(QByteArrayView block)
{
    // A short write fails the request; without a stream the bytes are only counted.
    if (m_stream && m_stream->write(block.data(), block.size()) != block.size()) {
        finish(WriteFailed,
               QStringLiteral("can't write the received data: %1").arg(m_stream->errorString()));
        return false;
    }
    m_bytesReceived += block.size();
    emit bodyReceived();
    return true;
}

void HttpClient::failFromReader()
{
    switch (m_reader.error()) {
    case HttpResponseReader::Error::LineTooLong: finish(LineTooLong, lineTooLongText); return;
    case HttpResponseReader::Error::BadStatusLine:
        finish(BadStatusLine, QStringLiteral("Invalid HTTP status line"));
        return;
    case HttpResponseReader::Error::ClosedBeforeDocument:
        finish(DocumentIncomplete,
               QStringLiteral("Connection closed before the whole document arrived"));
        return;
    case HttpResponseReader::Error::ClosedBeforeResponse:
    // A close before any reader error is reported as no response.
    case HttpResponseReader::Error::None:
        finish(NoResponse, QStringLiteral("Connection closed before the response arrived"));
        return;
    }
}

void HttpClient::dropSocket()
{
    if (!m_socket)
        return;
    QTcpSocket *const socket = std::exchange(m_socket, nullptr);
    // Disconnected before abort, so the socket's own error or disconnected signals cannot re-enter
    // this client.
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    // Deleted later because this may run inside one of the socket's own signals.
    socket->deleteLater();
}

void HttpClient::touch()
{
    m_idleTimer.start(m_idleTimeoutMs);
}

// Ends the request: a failure (non-zero error) leaves status 404 and its own
// text; a normal end keeps what the server answered.
void HttpClient::finish(quint16 error, const QString &failureText)
{
    // Makes ending idempotent: a second timeout or a late socket error after the end does nothing.
    if (m_phase != Phase::Running)
        return;
    dropSocket();
    m_idleTimer.stop();
    m_totalTimer.stop();
    // Voids every pending lookup callback, queued start and read of this request.
    ++m_generation;
    if (error != NoError) {
        m_statusCode = 404;
        m_reasonPhrase = failureText;
    }
    // Idle before the signal, so a receiver may start the next request from inside requestDone.
    m_phase = Phase::Idle;
    emit requestDone(error);
}

} // namespace norvale::update
