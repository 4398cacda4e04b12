// What the HTTP client's tests share: a fixture with a scripted server, a
// client that never asks a real resolver, and a memory stream; random
// bytes; a recorder for the application's exception handler.
#pragma once

#include "platform/Application.h"
#include "tests/update/http/ScriptedHttpServer.h"
#include "update/http/HttpClient.h"

#include <QBuffer>
#include <QMetaObject>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>

#include <functional>
#include <memory>

namespace norvale::test {

using update::HostLookupDone;
using update::HttpClient;

inline QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

// Host lookups never leave the machine in these tests: every name is
// "unknown", and the names asked for are kept.
struct NoResolver {
    QStringList asked;
    void install(HttpClient &client)
    {
        client.setHostLookup([this](const QString &host, QObject *context, HostLookupDone done) {
            asked << host;
            QMetaObject::invokeMethod(
                context, [done] { done({}); }, Qt::QueuedConnection);
        });
    }
};

// Records what reaches the application's exception handler: nothing the
// client does may get there.
class RecordingHandler : public norvale::ExceptionHandler {
public:
    RecordingHandler()
    {
        m_app = norvale::Application::instance();
        m_saved = m_app->exceptionHandler();
        m_app->setExceptionHandler(this);
    }
    ~RecordingHandler() override { m_app->setExceptionHandler(m_saved); }

    void handleException(QObject *, std::exception_ptr error) override
    {
        messages << norvale::errorMessage(error);
    }

    QStringList messages;

private:
    norvale::Application *m_app = nullptr;
    norvale::ExceptionHandler *m_saved = nullptr;
};

inline quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

struct ClientFixture {
    std::unique_ptr<ScriptedHttpServer> server;
    std::unique_ptr<HttpClient> client;
    std::unique_ptr<QBuffer> stream;
    NoResolver resolver;

    bool setUp()
    {
        server = std::make_unique<ScriptedHttpServer>();
        if (!server->listen())
            return false;
        client = std::make_unique<HttpClient>();
        resolver = {};
        resolver.install(*client);
        stream = std::make_unique<QBuffer>();
        stream->open(QIODevice::ReadWrite);
        client->setReceiveStream(stream.get());
        return true;
    }
    void tearDown()
    {
        client.reset();
        server.reset();
        stream.reset();
    }
};

} // namespace norvale::test
