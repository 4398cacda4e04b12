// A web server for tests that answers exactly what the test scripts, byte by
// byte: any status line, headers, bodies sent at once or dripped, a dropped
// connection, or silence. It listens on 127.0.0.1 on a free port, records
// every request it receives, and can also stand in for a proxy (the request
// line then carries the whole address; it is recorded as it came). It may run
// in a thread of its own, so that its pauses keep time however busy the
// test's own event loop is; its scripts and records are then shared under a
// lock.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QQueue>
#include <QTcpServer>
#include <QThread>

#include <memory>

class QTcpSocket;

namespace norvale::test {

class ScriptedHttpServer : public QObject {
    Q_OBJECT
public:
    struct Step {
        enum Kind { Send, Pause, Close, Hold };
        Kind kind = Send;
        QByteArray bytes;
        int ms = 0;
    };
    // What one connection gets once its request is in; the connection is
    // closed after the last step unless that step is hold().
    using Script = QList<Step>;

    static Step send(const QByteArray &bytes) { return {Step::Send, bytes, 0}; }
    static Step pause(int ms) { return {Step::Pause, {}, ms}; }
    static Step close() { return {Step::Close, {}, 0}; }
    static Step hold() { return {Step::Hold, {}, 0}; } // keep the connection open, say nothing

    // A whole response: status line, Content-Length (unless withLength is
    // false), the extra header lines given, then the body.
    static QByteArray response(int status, const QByteArray &reason, const QByteArray &body = {},
                               const QList<QByteArray> &headers = {}, bool withLength = true);
    static Script answer(int status, const QByteArray &reason, const QByteArray &body = {},
                         const QList<QByteArray> &headers = {});
    static Script relocation(int status, const QByteArray &location);
    // The body sent in `pieces` parts with a pause between them.
    static Script drip(const QByteArray &head, const QByteArray &body, int pieces, int pauseMs);

    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    // On 127.0.0.1, a free port; with ownThread the server answers from a
    // thread of its own from then on, until it is destroyed.
    bool listen(bool ownThread = false);
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString &target = QStringLiteral("/")) const;

    // The script for every request whose request-line target is `target`
    // ("/page.htm" directly, "http://127.0.0.1:port/page.htm" through a proxy).
    void route(const QByteArray &target, const Script &script)
    {
        const QMutexLocker lock(&m_mutex);
        m_routes.insert(target, script);
    }
    // Scripts for requests that no route takes, in order of arrival; when
    // none is left they get a plain 404.
    void enqueue(const Script &script)
    {
        const QMutexLocker lock(&m_mutex);
        m_queue.enqueue(script);
    }

    // Every request received so far, byte for byte, in order of arrival.
    QList<QByteArray> requests() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_requests;
    }
    int connectionCount() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_connections;
    }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void run(QTcpSocket *socket, Script script);

    QTcpServer m_server{this}; // a child, so that it moves with the server
    std::unique_ptr<QThread> m_thread;
    mutable QMutex m_mutex; // for the members below
    QHash<QByteArray, Script> m_routes;
    QQueue<Script> m_queue;
    QList<QByteArray> m_requests;
    QHash<QTcpSocket *, QByteArray> m_pending; // request bytes until the blank line
    int m_connections = 0;
};

} // namespace norvale::test

// Scripts go into tables of test cases.
Q_DECLARE_METATYPE(norvale::test::ScriptedHttpServer::Script)
