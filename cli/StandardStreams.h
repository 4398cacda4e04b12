// Standard output and standard error for the command line. Output goes
// straight to the file descriptor, unbuffered, so a failed write (a full
// disk, a closed pipe) is seen at once and nothing is left to flush at exit.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace norvale::cli {

// How the program ends.
enum class ExitStatus {
    Success = 0,
    // The arithmetic refused the inputs.
    Refused = 1,
    // The command line itself is wrong.
    Usage = 2,
    // Standard output could not be written.
    OutputFailed = 3,
};

class StandardOutput {
public:
    StandardOutput();

    // The whole of bytes, or false once any write has failed.
    bool write(const QByteArray &bytes);
    bool write(const QString &text) { return write(text.toUtf8()); }
    // For writers that take a device; its failures count as this output's.
    QIODevice &device() { return m_file; }

private:
    QFile m_file;
    bool m_failed = false;
};

// One line on standard error, "norvale-loan <command>: <message>", in the
// user's local encoding.
void printError(const QString &command, const QString &message);

// A write to a closed pipe fails with EPIPE instead of ending the program.
void ignoreBrokenPipeSignal();

} // namespace norvale::cli
