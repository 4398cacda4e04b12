// The baseline of the schedule's speed: the CSV bytes norvale-loan writes,
// held in memory (read whole from a file first) and written to standard
// output in the same 64 KiB chunks, with nothing computed.
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QFile file(QCoreApplication::arguments().value(1));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    constexpr qsizetype chunk = 1 << 16;
    for (qsizetype at = 0; at < bytes.size(); at += chunk) {
        const qsizetype size = std::min(chunk, bytes.size() - at);
        if (::write(STDOUT_FILENO, bytes.constData() + at, static_cast<size_t>(size)) != size)
            return 1;
    }
    return 0;
}
