// One copy of the program, as far as the single-instance rule goes.
// Usage: norvale_instance_helper <lock name> <marker file> [<file to open>]
// Prints "first" or "not first". A first copy writes the marker file when a
// later copy knocks ("open <path>" for a file handed over, then
// "activated"), then ends; a later copy knocks, handing over the file when
// one is given, and prints "notified" or "not notified".
#include "shell/instance/SingleInstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace {

void say(const char *line)
{
    std::fputs(line, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 4) {
        say("usage: norvale_instance_helper <lock name> <marker file> [<file to open>]");
        return 2;
    }
    const QString markerPath = args[2];

    norvale::SingleInstance instance(args[1]);
    if (!instance.acquire()) {
        say("not first");
        say(instance.notifyRunningCopy(5000, args.value(3)) ? "notified" : "not notified");
        return 0;
    }
    say("first");
    QByteArray heard;
    QObject::connect(&instance, &norvale::SingleInstance::openRequested, &app,
                     [&](const QString &path) { heard += "open " + path.toUtf8() + '\n'; });
    QObject::connect(&instance, &norvale::SingleInstance::activationRequested, &app, [&] {
        QFile marker(markerPath);
        heard += "activated\n";
        const bool written = marker.open(QIODevice::WriteOnly) && marker.write(heard) > 0;
        marker.close();
        app.exit(written ? 0 : 4);
    });
    // Never outlive a test that forgot this copy.
    QTimer::singleShot(60000, &app, [&] { app.exit(3); });
    return app.exec();
}
