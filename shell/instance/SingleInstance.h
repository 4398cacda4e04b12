// One running copy per user and lock name. The first copy holds a lock on a
// file and listens on a local socket; a later copy finds the lock taken and
// knocks on the socket so that the running copy comes to the front. The lock
// goes with the process that held it, so a copy that crashed never blocks
// the next start. Nothing here waits on the disk or needs QtNetwork.
#pragma once

#include "shell/instance/FileDescriptor.h"

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace norvale {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    // lockName: the application title in the program; tests pass a name of
    // their own so they never meet a running program.
    explicit SingleInstance(const QString &lockName, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True for the first copy, which then listens for activation requests and
    // keeps the lock until it is destroyed. False when another copy holds it.
    // A lock that cannot be made at all (no writable runtime folder) counts
    // as first: the program then runs rather than silently never starting.
    bool acquire();

    // From a copy whose acquire() was false: asks the running copy to come to
    // the front, and with openPath (absolute) to open that file first. True
    // when the running copy confirmed the request within timeoutMs.
    bool notifyRunningCopy(int timeoutMs = 5000, const QString &openPath = {});

    // Per-user paths derived from the lock name: the socket's and the lock
    // file's.
    QString serverName() const { return m_serverName; }
    QString lockFilePath() const { return m_lockFilePath; }

    // A name safe for a socket or file name: the lock name's letters and
    // digits, a hash of the full lock name and the user id.
    static QString baseNameFor(const QString &lockName);

signals:
    // A later copy asked this one to come to the front.
    void activationRequested();
    // A later copy was started with a file: open it (sent just before
    // activationRequested).
    void openRequested(const QString &path);

private:
    void listen();
    void acceptConnections();

    QString m_serverName;
    QString m_lockFilePath;
    // Set when the socket lies outside the runtime folder, in a folder of
    // this program's own that must be checked to be private before use.
    QString m_ownSocketFolder;
    FileDescriptor m_lock;
    FileDescriptor m_listener;
    QSocketNotifier *m_listenerNotifier = nullptr;
    // The socket file this copy made, so that it removes only its own.
    quint64 m_socketDevice = 0;
    quint64 m_socketInode = 0;
};

} // namespace norvale
