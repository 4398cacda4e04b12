/*
 * Implements the command line's output device and its error lines. StandardOutput writes straight
 * to the standard output descriptor and keeps the first errno; after that, every write fails. main
 * ignores SIGPIPE first, so a closed pipe shows up as EPIPE, which reportOutputFailure leaves
 * unreported.
 */
#include "cli/StandardStreams.h"

#include <QCoreApplication>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(StandardStreams)
};

} // namespace

StandardOutput::StandardOutput()
{
    // Opened unbuffered, so QIODevice::write hands the data to writeData at once.
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardOutput::writeData(const char *data, qint64 size)
{
    if (m_errno != 0)
        return -1;
    qint64 done = 0;
    while (done < size) {
        // Loops because write may take only part of the data. EINTR is retried, and a zero return
        // is recorded as EIO.
        const ssize_t written = ::write(STDOUT_FILENO, data + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_errno = written < 0 ? errno : EIO;
            return -1;
        }
        done += written;
    }
    return done;
}

bool StandardOutput::write(const QByteArray &bytes)
{
    // A short count also counts as a failure.
    return m_errno == 0 && QIODevice::write(bytes) == bytes.size();
}

void printError(const QString &command, const QString &message)
{
    const QString prefix = command.isEmpty() ? QStringLiteral("norvale-loan")
                                             : QStringLiteral("norvale-loan ") + command;
    // One line, whatever the message holds.
    QString text = prefix + QStringLiteral(": ") + message;
    // Newlines become spaces, so the error stays on one line.
    text.replace(u'\n', u' ');
    const QByteArray line = (text + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void reportOutputFailure(const StandardOutput &out)
{
    if (out.failure() == 0 || out.failure() == EPIPE)
        return;
    printError({}, Words::tr("cannot write the output: %1")
                       .arg(QString::fromLocal8Bit(std::strerror(out.failure()))));
}

void ignoreBrokenPipeSignal()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace norvale::cli
