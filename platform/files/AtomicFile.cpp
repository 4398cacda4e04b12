#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norvale {

namespace {

AtomicFileFault &faultHook()
{
    static AtomicFileFault hook;
    return hook;
}

qsizetype &writeLimit()
{
    static qsizetype limit = 0;
    return limit;
}

// The error the test seam puts in place of this step's system call; 0 lets
// the call run.
int injectedError(AtomicFileStep step)
{
    const AtomicFileFault &hook = faultHook();
    return hook ? hook(step) : 0;
}

// Runs one system call unless the seam refuses it; -1 with errno set when
// either failed.
template <typename Call> auto systemCall(AtomicFileStep step, Call &&call) -> decltype(call())
{
    if (const int error = injectedError(step)) {
        errno = error;
        return -1;
    }
    return call();
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

// Beside the target and hidden, so that a rename can replace the target in
// one step and a left-over (after a power cut) does not clutter the folder.
QByteArray temporaryNameFor(const QString &target)
{
    const QFileInfo info(target);
    const QString name = QStringLiteral(".%1.%2.tmp")
                             .arg(info.fileName())
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    return QFile::encodeName(info.absoluteDir().filePath(name));
}

// The rename lives in the folder's entry list: the folder is synced too, so
// that the new file survives a power cut once the save has reported
// success. Its result changes nothing: the rename has happened by then and
// there is nothing left to undo.
void syncFolder(const QString &folder)
{
    const QByteArray name = QFile::encodeName(folder);
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

void setAtomicFileFaultForTesting(AtomicFileFault fault)
{
    faultHook() = std::move(fault);
}

void setAtomicFileWriteLimitForTesting(qsizetype bytesPerCall)
{
    writeLimit() = bytesPerCall;
}

AtomicFile::AtomicFile(const QString &path, QObject *parent) : QIODevice(parent)
{
    const QFileInfo info(path);
    // A link stays a link: the file it points to is the one replaced.
    m_target = info.isSymLink() ? info.symLinkTarget() : info.absoluteFilePath();
}

AtomicFile::~AtomicFile()
{
    removeTemporary();
}

bool AtomicFile::open(OpenMode mode)
{
    if (isOpen() || m_fd >= 0) {
        setErrorString(QStringLiteral("The file is already open"));
        return false;
    }
    if ((mode & ReadWrite) != WriteOnly || (mode & Append)) {
        setErrorString(QStringLiteral("Only writing a whole new content is supported"));
        return false;
    }
    m_failed = false;
    // A new name each try: another save beside this one may hold the first.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        const QByteArray name = temporaryNameFor(m_target);
        m_fd = systemCall(AtomicFileStep::Create, [&] {
            return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
        if (m_fd >= 0)
            m_temporary = name;
        else if (errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        setErrorString(qt_error_string(errno));
        return false;
    }
    // The new content keeps the access rights of the file it replaces.
    struct stat old {};
    if (::stat(QFile::encodeName(m_target).constData(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_fd, old.st_mode & 07777);
    return QIODevice::open(WriteOnly | Unbuffered);
}

qint64 AtomicFile::readData(char *, qint64)
{
    return -1;
}

qint64 AtomicFile::writeData(const char *data, qint64 size)
{
    if (m_failed || m_fd < 0)
        return -1;
    qint64 written = 0;
    // A short write is no error of its own; the next call tells why it was
    // short (no space left, say), and that one fails the whole file.
    while (written < size) {
        qsizetype chunk = qsizetype(size - written);
        if (writeLimit() > 0)
            chunk = std::min(chunk, writeLimit());
        const ssize_t count =
            systemCall(AtomicFileStep::Write, [&] { return ::write(m_fd, data + written, chunk); });
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            fail(count < 0 ? errno : ENOSPC);
            return -1;
        }
        written += count;
    }
    return written;
}

bool AtomicFile::commit()
{
    if (m_fd < 0 || m_failed) {
        if (!m_failed)
            setErrorString(QStringLiteral("The file is not open"));
        removeTemporary();
        QIODevice::close();
        return false;
    }
    // Nothing is held back in a buffer: every byte has been handed to the
    // system by now. The sync makes the system put it on the disk, and a
    // disk that refuses it fails the save before the old file is touched.
    if (systemCall(AtomicFileStep::Sync, [&] { return ::fsync(m_fd); }) != 0) {
        fail(errno);
        QIODevice::close();
        return false;
    }
    // A file system that writes late (over the network, say) may report a
    // refused write only here. After EINTR the descriptor is closed all the
    // same and nothing was lost.
    int closed = ::close(std::exchange(m_fd, -1));
    if (const int error = injectedError(AtomicFileStep::Close)) {
        errno = error;
        closed = -1;
    }
    if (closed != 0 && errno != EINTR) {
        fail(errno);
        QIODevice::close();
        return false;
    }
    const QByteArray target = QFile::encodeName(m_target);
    if (systemCall(AtomicFileStep::Rename,
                   [&] { return ::rename(m_temporary.constData(), target.constData()); }) != 0) {
        fail(errno);
        QIODevice::close();
        return false;
    }
    m_temporary.clear();
    syncFolder(folderOf(m_target));
    QIODevice::close();
    return true;
}

void AtomicFile::close()
{
    removeTemporary();
    QIODevice::close();
}

void AtomicFile::fail(int error)
{
    m_failed = true;
    setErrorString(qt_error_string(error));
    removeTemporary();
}

void AtomicFile::removeTemporary()
{
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlink(std::exchange(m_temporary, QByteArray()).constData());
}

bool writeFileAtomically(const QString &path, QByteArrayView content, QString *error)
{
    AtomicFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(content.data(), content.size()) == content.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace norvale
