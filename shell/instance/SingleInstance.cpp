#include "shell/instance/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace norvale {

namespace {

const QByteArray activateRequest = QByteArrayLiteral("activate\n");
const QByteArray activateReply = QByteArrayLiteral("ok\n");
constexpr qint64 maxLineLength = 64;
// A knocking copy that says nothing is dropped after this long.
constexpr int idleConnectionMs = 5000;
// Unix socket paths are limited to about 108 bytes.
constexpr qsizetype maxSocketPathLength = 100;

QString userId()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

// Per-user and private where the system offers it, so no other user can
// hold or fake the lock.
QString runtimeFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QDir::tempPath() : folder;
}

qint64 remainingMs(const QDeadlineTimer &deadline)
{
    return std::max<qint64>(0, deadline.remainingTime());
}

} // namespace

QString SingleInstance::baseNameFor(const QString &lockName)
{
    QString safe;
    for (const QChar c : lockName.left(40))
        safe += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QChar(u'_');
    const QByteArray hash =
        QCryptographicHash::hash(lockName.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    // The user id is sanitised as well: on some systems it is a user name.
    QString user = userId();
    std::replace_if(
        user.begin(), user.end(), [](QChar c) { return !(c.isLetterOrNumber() && c < u'\x80'); },
        QChar(u'_'));
    return QStringLiteral("norvale-%1-%2-%3").arg(safe, QString::fromLatin1(hash), user);
}

SingleInstance::SingleInstance(const QString &lockName, QObject *parent) : QObject(parent)
{
    const QString base = baseNameFor(lockName);
    const QDir folder(runtimeFolder());
    m_lockFilePath = folder.filePath(base + QStringLiteral(".lock"));
#ifdef Q_OS_WIN
    m_serverName = base; // a named pipe
#else
    const QString socketPath = folder.filePath(base + QStringLiteral(".socket"));
    m_serverName = QFile::encodeName(socketPath).size() <= maxSocketPathLength ? socketPath : base;
#endif
}

SingleInstance::~SingleInstance()
{
    // Stop listening before the lock goes, so a copy that takes the lock
    // next never meets this copy's socket.
    if (m_server)
        m_server->close();
}

bool SingleInstance::acquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    QDir().mkpath(QFileInfo(m_lockFilePath).absolutePath());
    m_lock = std::make_unique<QLockFile>(m_lockFilePath);
    // A lock is stale only when the copy that made it is gone, however old it is.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0))
        return m_lock->error() != QLockFile::LockFailedError;

    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    // Holding the lock, any socket of that name is left by a crashed copy.
    QLocalServer::removeServer(m_serverName);
    // When listening fails this copy still runs; only the activation by a
    // later copy is lost.
    m_server->listen(m_serverName);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(idleConnectionMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > maxLineLength)
                    socket->abort();
                return;
            }
            const bool activate = socket->readLine(maxLineLength) == activateRequest;
            if (activate) {
                // Answer first: the handler may end this copy's event loop.
                socket->write(activateReply);
                socket->flush();
            }
            socket->disconnectFromServer();
            if (activate)
                emit activationRequested();
        });
    }
}

bool SingleInstance::notifyRunningCopy(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(remainingMs(deadline)))) {
            socket.write(activateRequest);
            while (socket.bytesToWrite() > 0 &&
                   socket.waitForBytesWritten(int(remainingMs(deadline)))) {
            }
            while (!socket.canReadLine() && socket.waitForReadyRead(int(remainingMs(deadline)))) {
            }
            return socket.readLine(maxLineLength) == activateReply;
        }
        // The running copy may hold the lock and not be listening yet.
        QThread::msleep(std::min<qint64>(50, remainingMs(deadline)));
    } while (!deadline.hasExpired());
    return false;
}

} // namespace norvale
