// Standard output and standard error for the command line. Output goes
// straight to the file descriptor, unbuffered, so a failed write (a full
// disk, a closed pipe) is seen at once and nothing is left to flush at exit.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace norvale::cli {

// How the program ends.
enum class ExitStatus {
    Success = 0,
    // The numbers were read, but the arithmetic refuses them (or a file's
    // content is refused).
    Refused = 1,
    // The command line cannot be read: an unknown option, a missing value,
    // a value that is not a number of its kind.
    Usage = 2,
    // Standard output could not be written.
    OutputFailed = 3,
};

// Standard output as a device: every write goes whole to the descriptor,
// and the first failure is kept with its errno.
class StandardOutput : public QIODevice {
public:
    StandardOutput();

    // The whole of bytes, or false once any write has failed.
    bool write(const QByteArray &bytes);
    bool write(const QString &text) { return write(text.toUtf8()); }
    // For writers that take a device; its failures count as this output's.
    QIODevice &device() { return *this; }
    // The errno of the failed write; 0 while none has failed.
    int failure() const { return m_errno; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override;

private:
    int m_errno = 0;
};

// One line on standard error, "norvale-loan <command>: <message>", in the
// user's local encoding.
void printError(const QString &command, const QString &message);

// The line a failed output earns: none for a closed pipe (the reader has
// gone, as with head), "cannot write the output: <reason>" otherwise.
void reportOutputFailure(const StandardOutput &out);

// A write to a closed pipe fails with EPIPE instead of ending the program.
void ignoreBrokenPipeSignal();

} // namespace norvale::cli
