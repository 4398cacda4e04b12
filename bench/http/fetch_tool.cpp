// fetch_tool URL FILE: downloads URL into FILE with the program's HTTP
// client, the way an update is downloaded, and says what it got. Exit code 0
// when the whole document arrived with status 200.
#include "THttpCli.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

using norvale::update::THttpCli;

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

    THttpCli client;
    client.setURL(args[1]);
    client.setRcvdStream(&file);
    quint16 result = 0;
    client.OnRequestDone = [&](QObject *, int, quint16 error) {
        result = error;
        app.quit();
    };
    QElapsedTimer clock;
    clock.start();
    client.GetASync();
    app.exec();
    file.close();

    std::printf("status %d (%s), %lld bytes of %lld, %.3f s\n", client.StatusCode(),
                qPrintable(client.ReasonPhrase()), client.RcvdCount(), client.ContentLength(),
                clock.nsecsElapsed() / 1e9);
    const bool whole = client.ContentLength() < 0 || client.RcvdCount() == client.ContentLength();
    return result == 0 && client.StatusCode() == 200 && whole ? 0 : 1;
}
