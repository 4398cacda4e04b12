#include "cli/StandardStreams.h"

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace norvale::cli {

StandardOutput::StandardOutput()
{
    m_failed = !m_file.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                            QFileDevice::DontCloseHandle);
}

bool StandardOutput::write(const QByteArray &bytes)
{
    if (m_failed)
        return false;
    if (m_file.write(bytes) != bytes.size())
        m_failed = true;
    return !m_failed;
}

void printError(const QString &command, const QString &message)
{
    const QString prefix = command.isEmpty() ? QStringLiteral("norvale-loan")
                                             : QStringLiteral("norvale-loan ") + command;
    // One line, whatever the message holds.
    QString text = prefix + QStringLiteral(": ") + message;
    text.replace(u'\n', u' ');
    const QByteArray line = (text + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

void ignoreBrokenPipeSignal()
{
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace norvale::cli
