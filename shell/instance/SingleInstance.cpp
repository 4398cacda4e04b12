#include "shell/instance/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <limits>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace norvale {

namespace {

const QByteArray activateRequest = QByteArrayLiteral("activate\n");
// "open " and the file's path, UTF-8 and percent-encoded, so the line holds
// no line break of its own.
const QByteArray openRequestStart = QByteArrayLiteral("open ");
const QByteArray activateReply = QByteArrayLiteral("ok\n");
constexpr qsizetype maxLineLength = 64;
// A request line with a path: room for the longest path a system takes,
// encoded three bytes a character.
constexpr qsizetype maxRequestLength = 3 * 4096 + 64;

QByteArray openRequest(const QString &path)
{
    return openRequestStart + path.toUtf8().toPercentEncoding("/") + '\n';
}

// The path of an open request line; empty for any other line.
QString requestedPath(const QByteArray &line)
{
    if (!line.startsWith(openRequestStart) || !line.endsWith('\n'))
        return {};
    const QString path = QString::fromUtf8(QByteArray::fromPercentEncoding(
        line.mid(openRequestStart.size(), line.size() - openRequestStart.size() - 1)));
    return QFileInfo(path).isAbsolute() ? path : QString();
}
// A knocking copy that says nothing is dropped after this long.
constexpr int idleConnectionMs = 5000;
// Unix socket paths are limited to about 108 bytes.
constexpr qsizetype maxSocketPathLength = 100;
// How often a knocking copy tries again while the running copy is not
// listening yet.
constexpr int retryMs = 50;
// After accept() found no free descriptor, the knock stays queued; the
// listener pauses this long instead of waking up for it again at once.
constexpr int acceptPauseMs = 100;

QString userId()
{
    return QString::number(::getuid());
}

// Per-user and private (the system's runtime folder, or one Qt makes for
// this user), so no other user can hold or fake the lock.
QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

QString lockNameHash(const QString &lockName)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(lockName.toUtf8(), QCryptographicHash::Sha256).toHex().left(12));
}

// Where the socket goes when its path in the runtime folder is too long for
// a socket address: a short folder of this user's own in the temporary folder.
QString fallbackSocketFolder()
{
    const QString own = QStringLiteral("/norvale-") + userId();
    const QString temp = QDir::tempPath();
    // Room for the folder, a 12-letter name and ".socket".
    const bool fits = QFile::encodeName(temp + own).size() + 20 <= maxSocketPathLength;
    return (fits ? temp : QStringLiteral("/tmp")) + own;
}

// A folder this user made and no one else may enter: in a folder that
// another user can write to, that user could swap the socket.
bool makePrivateFolder(const QByteArray &folder)
{
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool socketAddress(const QByteArray &path, sockaddr_un &address)
{
    std::memset(&address, 0, sizeof address);
    if (path.isEmpty() || path.size() >= qsizetype(sizeof address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

template <typename Call> auto retryOnInterrupt(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

bool wouldBlock()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

// poll() timeouts: -1 waits without end.
int remainingMs(const QDeadlineTimer &deadline)
{
    if (deadline.isForever())
        return -1;
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, std::numeric_limits<int>::max()));
}

// False when the deadline passed first. Errors and hang-ups count as ready:
// the next read or write tells them.
bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd entry{fd, events, 0};
    const int ready = retryOnInterrupt([&] { return ::poll(&entry, 1, remainingMs(deadline)); });
    return ready > 0;
}

// The first line of `bytes`, its end included; empty without an end.
QByteArray firstLine(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    return end < 0 ? QByteArray() : bytes.left(end + 1);
}

bool fromThisUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

// Sends a request on a connected socket and reads the answer.
bool knock(int socket, const QByteArray &request, const QDeadlineTimer &deadline)
{
    qsizetype sent = 0;
    while (sent < request.size()) {
        const ssize_t count = retryOnInterrupt([&] {
            return ::send(socket, request.constData() + sent, size_t(request.size() - sent),
                          MSG_NOSIGNAL);
        });
        if (count > 0)
            sent += count;
        else if (!(count < 0 && wouldBlock() && waitFor(socket, POLLOUT, deadline)))
            return false;
    }
    QByteArray reply;
    char buffer[maxLineLength];
    while (!reply.contains('\n') && reply.size() < maxLineLength) {
        const ssize_t count =
            retryOnInterrupt([&] { return ::recv(socket, buffer, sizeof buffer, 0); });
        if (count > 0)
            reply.append(buffer, count);
        else if (!(count < 0 && wouldBlock() && waitFor(socket, POLLIN, deadline)))
            return false; // closed without an answer, failed or out of time
    }
    return firstLine(reply) == activateReply;
}

// One knocking copy on the running copy's side: its request line is read as
// it comes, without ever blocking the event loop, answered, and the
// connection closed. One that says nothing is dropped after a while.
class KnockingCopy : public QObject {
public:
    KnockingCopy(FileDescriptor socket, QObject *parent,
                 std::function<void(const QString &)> onActivate)
        : QObject(parent), m_socket(std::move(socket)),
          m_readable(m_socket.get(), QSocketNotifier::Read), m_onActivate(std::move(onActivate))
    {
        connect(&m_readable, &QSocketNotifier::activated, this, &KnockingCopy::read);
        m_idle.setSingleShot(true);
        connect(&m_idle, &QTimer::timeout, this, &KnockingCopy::close);
        m_idle.start(idleConnectionMs);
    }

private:
    void read()
    {
        char buffer[1024];
        for (;;) {
            const ssize_t count =
                retryOnInterrupt([&] { return ::recv(m_socket.get(), buffer, sizeof buffer, 0); });
            if (count < 0 && wouldBlock())
                return; // the rest of the line is still on its way
            if (count <= 0) {
                close(); // the other end went, or failed, before a whole line
                return;
            }
            m_received.append(buffer, count);
            // Only a request with a path may be longer than a short line.
            const qsizetype limit =
                m_received.startsWith(openRequestStart) ? maxRequestLength : maxLineLength;
            if (!m_received.contains('\n') && m_received.size() < limit)
                continue;
            // A whole line, or more than a line may hold without its end.
            const QByteArray line = firstLine(m_received);
            const QString path = requestedPath(line);
            const bool activate = line == activateRequest || !path.isEmpty();
            if (activate) {
                // Three bytes into an empty socket buffer: they go at once
                // or the other end is gone.
                retryOnInterrupt([&] {
                    return ::send(m_socket.get(), activateReply.constData(),
                                  size_t(activateReply.size()), MSG_NOSIGNAL);
                });
            }
            const std::function<void(const QString &)> onActivate = m_onActivate;
            close();
            // Last: the handler may end the event loop or this copy.
            if (activate)
                onActivate(path);
            return;
        }
    }

    void close()
    {
        if (!m_socket.isValid())
            return;
        m_readable.setEnabled(false);
        m_idle.stop();
        m_socket.reset();
        deleteLater();
    }

    // Declared first, so that the notifier goes before the descriptor.
    FileDescriptor m_socket;
    QSocketNotifier m_readable;
    QTimer m_idle;
    QByteArray m_received;
    std::function<void(const QString &)> m_onActivate;
};

} // namespace

QString SingleInstance::baseNameFor(const QString &lockName)
{
    QString safe;
    for (const QChar c : lockName.left(40))
        safe += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar(u'_');
    return QStringLiteral("norvale-%1-%2-%3").arg(safe, lockNameHash(lockName), userId());
}

SingleInstance::SingleInstance(const QString &lockName, QObject *parent) : QObject(parent)
{
    const QString base = baseNameFor(lockName);
    const QDir folder(runtimeFolder());
    m_lockFilePath = folder.filePath(base + QStringLiteral(".lock"));
    const QString socketPath = folder.filePath(base + QStringLiteral(".socket"));
    if (QFile::encodeName(socketPath).size() <= maxSocketPathLength) {
        m_serverName = socketPath;
    } else {
        m_ownSocketFolder = fallbackSocketFolder();
        m_serverName =
            m_ownSocketFolder + u'/' + lockNameHash(lockName) + QStringLiteral(".socket");
    }
}

SingleInstance::~SingleInstance()
{
    // Stop listening before the lock goes, so a copy that takes the lock
    // next never meets this copy's socket. The socket file is removed only
    // while it is still the one this copy made.
    delete m_listenerNotifier;
    m_listenerNotifier = nullptr;
    if (m_listener.isValid()) {
        const QByteArray path = QFile::encodeName(m_serverName);
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && quint64(info.st_dev) == m_socketDevice &&
            quint64(info.st_ino) == m_socketInode)
            ::unlink(path.constData());
        m_listener.reset();
    }
    // Closing the lock file releases the lock.
    m_lock.reset();
}

bool SingleInstance::acquire()
{
    if (m_lock.isValid())
        return true;
    QDir().mkpath(QFileInfo(m_lockFilePath).absolutePath());
    // The lock is flock() on the file: the kernel drops it with the process,
    // however that ends, so there is no stale lock to judge, and nothing is
    // written, so nothing waits on the disk. The file is never removed: a
    // copy that had just opened it would lock a file no longer at the path,
    // and the next copy would make and lock another one, both running.
    const QByteArray lockPath = QFile::encodeName(m_lockFilePath);
    FileDescriptor lock(retryOnInterrupt([&] {
        return ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    }));
    // A lock that cannot be made at all counts as first: run rather than
    // never start.
    if (!lock.isValid())
        return true;
    if (retryOnInterrupt([&] { return ::flock(lock.get(), LOCK_EX | LOCK_NB); }) != 0)
        return !wouldBlock();
    m_lock = std::move(lock);
    // When listening fails this copy still runs; only the activation by a
    // later copy is lost.
    listen();
    return true;
}

void SingleInstance::listen()
{
    const QByteArray path = QFile::encodeName(m_serverName);
    const QByteArray folder = QFile::encodeName(QFileInfo(m_serverName).absolutePath());
    if (!m_ownSocketFolder.isEmpty() && !makePrivateFolder(folder))
        return;
    // Holding the lock, anything at the socket path was left by a copy that
    // is gone.
    ::unlink(path.constData());

    // The socket is made in a fresh folder only this user may enter, made
    // private there and moved into place ready to take connections: at its
    // path, no other user ever finds it open to them.
    QByteArray staging = folder + "/.norvale-XXXXXX";
    if (!::mkdtemp(staging.data()))
        return;
    const QByteArray stagedPath = staging + "/s";
    FileDescriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    sockaddr_un address{};
    struct stat bound {};
    const bool ready =
        listener.isValid() && socketAddress(stagedPath, address) &&
        ::bind(listener.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
        ::chmod(stagedPath.constData(), 0600) == 0 &&
        ::lstat(stagedPath.constData(), &bound) == 0 && ::listen(listener.get(), SOMAXCONN) == 0 &&
        ::rename(stagedPath.constData(), path.constData()) == 0;
    if (!ready)
        ::unlink(stagedPath.constData());
    ::rmdir(staging.constData());
    if (!ready)
        return;

    m_listener = std::move(listener);
    m_socketDevice = quint64(bound.st_dev);
    m_socketInode = quint64(bound.st_ino);
    m_listenerNotifier = new QSocketNotifier(m_listener.get(), QSocketNotifier::Read, this);
    connect(m_listenerNotifier, &QSocketNotifier::activated, this,
            &SingleInstance::acceptConnections);
}

void SingleInstance::acceptConnections()
{
    for (;;) {
        FileDescriptor socket(
            ::accept4(m_listener.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!socket.isValid()) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                QSocketNotifier *notifier = m_listenerNotifier;
                notifier->setEnabled(false);
                QTimer::singleShot(acceptPauseMs, notifier,
                                   [notifier] { notifier->setEnabled(true); });
            }
            return; // none left, or none to be had for now
        }
        // The socket file is this user's only, but a privileged process may
        // pass its permissions.
        if (!fromThisUser(socket.get()))
            continue;
        new KnockingCopy(std::move(socket), this, [this](const QString &path) {
            if (!path.isEmpty())
                emit openRequested(path);
            emit activationRequested();
        });
    }
}

bool SingleInstance::notifyRunningCopy(int timeoutMs, const QString &openPath)
{
    const QByteArray request = openPath.isEmpty() ? activateRequest : openRequest(openPath);
    if (request.size() > maxRequestLength)
        return false;
    sockaddr_un address{};
    if (!socketAddress(QFile::encodeName(m_serverName), address))
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!socket.isValid())
            return false;
        // A local connect is made or refused at once; it never waits.
        if (::connect(socket.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) ==
            0)
            return knock(socket.get(), request, deadline);
        // The running copy may hold the lock and not be listening yet, or
        // have its queue of knocks full for the moment.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(
            ulong(deadline.isForever() ? retryMs : std::min(retryMs, remainingMs(deadline))));
    }
}

} // namespace norvale
