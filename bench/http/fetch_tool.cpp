// fetch_tool URL FILE: downloads URL into FILE with the program's HTTP
// client, the way an update is downloaded, and says what it got. Exit code 0
// when the whole document arrived with status 200.
#include "update/http/HttpClient.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using norvale::update::HttpClient;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: fetch_tool URL FILE\n");
        return 2;
    }
    QFile file(args[2]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "can't create %s: %s\n", qPrintable(args[2]),
                     qPrintable(file.errorString()));
        return 2;
    }

    HttpClient client;
    client.setUrl(args[1]);
    client.setReceiveStream(&file);
    quint16 result = 0;
    QObject::connect(&client, &HttpClient::requestDone, &app, [&](quint16 error) {
        result = error;
        app.quit();
    });
    QElapsedTimer clock;
    clock.start();
    client.startGet();
    app.exec();
    file.close();

    std::printf("status %d (%s), %lld bytes of %lld, %.3f s\n", client.statusCode(),
                qPrintable(client.reasonPhrase()), client.bytesReceived(), client.contentLength(),
                clock.nsecsElapsed() / 1e9);
    const bool whole = client.contentLength() < 0 || client.bytesReceived() == client.contentLength();
    return result == 0 && client.statusCode() == 200 && whole ? 0 : 1;
}
