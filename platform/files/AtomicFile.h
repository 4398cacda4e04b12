// Writes a file so that a full disk, a crash or a kill during the writing
// leaves either the old file or the whole new one, never a mix or a
// truncated file. The content goes to a temporary file in the target's
// folder, straight to the system with every write checked (no buffer that
// could hide a refused write until it is too late), and only commit() puts
// it in the target's place: the temporary is synced to disk, renamed over
// the target and the folder synced. Any failure, and destruction or close()
// without commit(), removes the temporary and leaves the old file as it was.
// Not QSaveFile: it buffers writes, so a full disk shows only at commit, and
// it never syncs the folder after the rename, which a crash can then undo.
#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <functional>

namespace norvale {

class AtomicFile : public QIODevice {
    Q_OBJECT
public:
    explicit AtomicFile(const QString &path, QObject *parent = nullptr);
    ~AtomicFile() override;

    // The file that commit() replaces (the one a symbolic link points to).
    QString fileName() const { return m_target; }

    // Makes the temporary file; only WriteOnly is taken. False, with
    // errorString() telling why, when it cannot be made.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }
    // Ends the writing without replacing anything.
    void close() override;

    // Puts the content in the target's place. False, with errorString()
    // telling why, when a write, the sync, the close or the rename failed
    // (or nothing was opened); the temporary is then gone and the target
    // untouched.
    bool commit();
    // True once a write has been refused; commit() will then fail.
    bool failed() const { return m_failed; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    void fail(int error);
    void removeTemporary();

    QString m_target;
    QByteArray m_temporary; // encoded name, empty when there is none
    int m_fd = -1;
    bool m_failed = false;
};

// The whole content in one call. False when it could not be written, with
// the reason in *error when given; the old file is then untouched and no
// temporary file is left behind.
bool writeFileAtomically(const QString &path, QByteArrayView content, QString *error = nullptr);

// The system calls of a save, for the test seam below.
enum class AtomicFileStep { Create, Write, Sync, Close, Rename };

// Test seam: called before each system call of a save; a non-zero result
// makes that call fail with that error number, as if the system had refused
// it. An empty function removes the hook.
using AtomicFileFault = std::function<int(AtomicFileStep)>;
void setAtomicFileFaultForTesting(AtomicFileFault fault);
// Test seam: each write call is handed at most this many bytes, so that
// every write comes back short, as a write that reaches the end of the free
// space does. 0 removes the limit.
void setAtomicFileWriteLimitForTesting(qsizetype bytesPerCall);

} // namespace norvale
