// One copy of the program, as far as the single-instance rule goes.
// Usage: norvale_instance_helper <lock name> <marker file>
// Prints "first" or "not first". A first copy writes the marker file when a
// later copy knocks, then ends; a later copy knocks and prints "notified" or
// "not notified".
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
    if (args.size() != 3) {
        say("usage: norvale_instance_helper <lock name> <marker file>");
        return 2;
    }
    const QString markerPath = args[2];

    norvale::SingleInstance instance(args[1]);
    if (!instance.acquire()) {
        say("not first");
        say(instance.notifyRunningCopy() ? "notified" : "not notified");
        return 0;
    }
    say("first");
    QObject::connect(&instance, &norvale::SingleInstance::activationRequested, &app, [&] {
        QFile marker(markerPath);
        const bool written = marker.open(QIODevice::WriteOnly) && marker.write("activated\n") > 0;
        marker.close();
        app.exit(written ? 0 : 4);
    });
    // Never outlive a test that forgot this copy.
    QTimer::singleShot(60000, &app, [&] { app.exit(3); });
    return app.exec();
}
