/*
 * Builds the byte-exact answers that tests script and plays them to each connection. A
 * connection's request bytes collect in m_pending until the blank line. Then the request is
 * recorded and a script is picked: a route for the request-line target first, else the next queued
 * script, else a 404. run() walks the script's steps and resumes after each pause from a
 * single-shot timer. Routes, queue, request records and connection count are only touched under
 * m_mutex, because the server may live in its own thread while the test reads them.
 */
#include "tests/update/http/ScriptedHttpServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace norvale::test {

QByteArray ScriptedHttpServer::response(int status, const QByteArray &reason,
                                        const QByteArray &body, const QList<QByteArray> &headers,
                                        bool withLength)
{
    // The status line is always HTTP/1.0. For example, response(404, "Not Found", "abc") gives
    // "HTTP/1.0 404 Not Found\r\nContent-Length: 3\r\n\r\nabc".
    QByteArray bytes = "HTTP/1.0 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    if (withLength)
        bytes += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const QByteArray &header : headers)
        bytes += header + "\r\n";
    return bytes + "\r\n" + body;
}

ScriptedHttpServer::Script ScriptedHttpServer::answer(int status, const QByteArray &reason,
                                                      const QByteArray &body,
                                                      const QList<QByteArray> &headers)
{
    return {send(response(status, reason, body, headers))};
}

ScriptedHttpServer::Script ScriptedHttpServer::relocation(int status, const QByteArray &location)
{
    return answer(status, "Moved", "<a href=\"" + location + "\">moved</a>",
                  {"Location: " + location});
}

ScriptedHttpServer::Script ScriptedHttpServer::drip(const QByteArray &head, const QByteArray &body,
                                                    int pieces, int pauseMs)
{
    Script script{send(head)};
    // Rounds up, so the last piece may be shorter. For example, 40000 bytes in 8 pieces gives 8 ×
    // 5000, and 10 bytes in 3 gives 4, 4 and 2. A pause comes before every piece, the first one
    // included.
    const qsizetype size = (body.size() + pieces - 1) / pieces;
    for (qsizetype at = 0; at < body.size(); at += size) {
        script << pause(pauseMs) << send(body.mid(at, size));
    }
    return script;
}

ScriptedHttpServer::ScriptedHttpServer(QObject *parent) : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::onNewConnection);
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    // The object then lives in m_thread, so the listener and sockets must be closed there. The
    // blocking call waits until they are, and until the object is moved back, before the thread is
    // stopped.
    if (m_thread) {
        // Closed in its own thread, then handed back to be destroyed here.
        QThread *home = QThread::currentThread();
        QMetaObject::invokeMethod(
            this,
            [this, home] {
                m_server.close();
                qDeleteAll(findChildren<QTcpSocket *>());
                moveToThread(home);
            },
            Qt::BlockingQueuedConnection);
        m_thread->quit();
        m_thread->wait();
    }
    // Covers the case without a thread; after the block above, the listener is already closed.
    m_server.close();
}

bool ScriptedHttpServer::listen(bool ownThread)
{
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        return false;
    // Listening happens before the move, so m_server, a child, goes along; a second listen() never
    // starts a second thread.
    if (ownThread && !m_thread) {
        m_thread = std::make_unique<QThread>();
        moveToThread(m_thread.get());
        m_thread->start();
    }
    return true;
}

QString ScriptedHttpServer::url(const QString &target) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(target);
}

void ScriptedHttpServer::onNewConnection()
{
    // One newConnection signal may stand for several connections, so all of them are taken.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        {
            const QMutexLocker lock(&m_mutex);
            ++m_connections;
        }
        // As a child, the socket is found and deleted by the destructor's findChildren.
        socket->setParent(this);
        m_pending.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedHttpServer::onReadyRead(QTcpSocket *socket)
{
    // Its request was already taken; anything the client sends afterwards is read away and
    // dropped.
    if (!m_pending.contains(socket)) {
        socket->readAll(); // whatever follows a request is not looked at
        return;
    }
    QByteArray &request = m_pending[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    const QByteArray whole = m_pending.take(socket);
    // The target is the second word of the request line: "GET /a HTTP/1.0" gives "/a", and a proxy
    // request gives the whole address. value() gives an empty target when the line has no second
    // word.
    const QList<QByteArray> requestLine = whole.left(whole.indexOf("\r\n")).split(' ');
    const QByteArray target = requestLine.value(1);
    Script script;
    {
        const QMutexLocker lock(&m_mutex);
        m_requests << whole;
        // A route answers every request for its target, while a queued script is used once.
        if (m_routes.contains(target))
            script = m_routes.value(target);
        else if (!m_queue.isEmpty())
            script = m_queue.dequeue();
        else
            script = answer(404, "Not Found", "no script for " + target);
    }
    // Run outside the lock, so pauses and writes never hold m_mutex.
    run(socket, script);
}

// Steps run one after the other; a pause hands control back to the event
// loop so that the client sees the bytes before the next ones.
void ScriptedHttpServer::run(QTcpSocket *socket, Script script)
{
    // A pending pause may outlive the socket, which deletes itself on disconnect; the guard turns
    // into null then.
    QPointer<QTcpSocket> guard(socket);
    while (!script.isEmpty()) {
        if (!guard || guard->state() != QAbstractSocket::ConnectedState)
            return;
        const Step step = script.takeFirst();
        switch (step.kind) {
        case Step::Send: socket->write(step.bytes); break;
        case Step::Pause:
            // The lambda carries the steps that are still left, so the next run() starts right
            // after the pause.
            QTimer::singleShot(step.ms, this, [this, guard, script] {
                if (guard)
                    run(guard, script);
            });
            return;
        case Step::Close: socket->disconnectFromHost(); return;
        case Step::Hold: return;
        }
    }
    // Every step was sent, so the connection closes; a body without Content-Length ends here.
    socket->disconnectFromHost();
}

} // namespace norvale::test
