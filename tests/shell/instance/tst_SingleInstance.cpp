// The single running copy, with real processes: a later copy finds the lock
// taken and brings the first to the front; a copy that died leaves no lock
// that blocks the next start. In one process: what the listening copy does
// with knocks that are not a proper request, and how private its socket is.
#include "shell/instance/SingleInstance.h"

#include "shell/instance/FileDescriptor.h"
#include "tests/support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <future>
#include <memory>

#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using norvale::FileDescriptor;
using norvale::SingleInstance;
using norvale::test::readFile;
using norvale::test::writeFile;

namespace {

// startMs bounds the wait for one line of a helper copy's output in nextLine; finishMs bounds each
// wait for a helper copy to end.
constexpr int startMs = 20000;
constexpr int finishMs = 30000;

// A new UUID in every name keeps each test, and each data row, from meeting a lock or socket that
// another left behind.
QString uniqueLockName()
{
    return QStringLiteral("Norvale test, %1")
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// The helper copy starts in the background and this returns at once. Its lines are read with
// nextLine. An empty fileToOpen leaves the third argument out, so the copy only asks for
// activation when it knocks.
std::unique_ptr<QProcess> startCopy(const QString &lockName, const QString &markerPath,
                                    const QString &fileToOpen = {})
{
    auto process = std::make_unique<QProcess>();
    QStringList arguments{lockName, markerPath};
    if (!fileToOpen.isEmpty())
        arguments << fileToOpen;
    process->start(QStringLiteral(NORVALE_INSTANCE_HELPER), arguments);
    return process;
}

// The struct starts zeroed and at most sizeof sun_path - 1 bytes are copied, so the address always
// ends in a zero byte. With a 108-byte sun_path, a longer path is cut to 107 bytes without
// warning, which is why socketIsPrivate checks that socket paths stay shorter.
sockaddr_un addressOf(const QString &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(address.sun_path, bytes.constData(),
                std::min<size_t>(size_t(bytes.size()), sizeof address.sun_path - 1));
    return address;
}

// A knocking copy that says exactly what a test wants, byte for byte, to a
// listening copy in this process: while it waits, it runs the event loop.
class RawKnock {
public:
    // A failed connect is kept for isConnected rather than failing here. SOCK_CLOEXEC keeps this
    // descriptor out of helper processes started later.
    explicit RawKnock(const QString &socketPath)
        : m_socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        const sockaddr_un address = addressOf(socketPath);
        m_connected = ::connect(m_socket.get(), reinterpret_cast<const sockaddr *>(&address),
                                sizeof address) == 0;
    }

    bool isConnected() const { return m_connected; }

    // MSG_NOSIGNAL makes a send on a connection the other end has closed return an error instead
    // of raising SIGPIPE, which would end the whole test process. A short send counts as failure.
    bool send(const QByteArray &bytes)
    {
        return ::send(m_socket.get(), bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) ==
               bytes.size();
    }

    // This closes only the sending half: the listening copy reads end of file, while the reply can
    // still be read here.
    void stopSending() { ::shutdown(m_socket.get(), SHUT_WR); }

    // Reads what comes until the other end closes (true) or timeoutMs pass.
    bool waitForClose(int timeoutMs)
    {
        // Each round first runs pending events, so that a listening copy in this thread can
        // accept, read and answer. Then it polls the socket for 10 ms.
        const QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents();
            pollfd entry{m_socket.get(), POLLIN, 0};
            if (::poll(&entry, 1, 10) <= 0)
                continue;
            char buffer[256];
            // A return of 0 is an orderly close, and a hard error such as a reset also counts as
            // closed. EAGAIN and EINTR keep the loop waiting. Bytes read before the close stay in
            // m_received.
            const ssize_t count = ::recv(m_socket.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (count > 0)
                m_received.append(buffer, count);
            else if (count == 0 || (errno != EAGAIN && errno != EINTR))
                return true;
        }
        // The deadline passed with the connection still open. Whatever arrived is still available
        // through received().
        return false;
    }

    QByteArray received() const { return m_received; }

private:
    FileDescriptor m_socket;
    bool m_connected = false;
    QByteArray m_received;
};

// Knocks from another thread, as a later copy would, while this thread runs
// the event loop that the listening copy answers on.
bool knockFromAnotherThread(const QString &lockName)
{
    // notifyRunningCopy blocks for up to 5000 ms waiting for a reply, and the listening copy lives
    // in this thread. Waiting here with get() would stall the event loop it answers on, so the
    // knock runs on its own thread while qWait(5) keeps events flowing until the future is ready.
    SingleInstance knocker(lockName);
    auto knocked = std::async(std::launch::async, [&] { return knocker.notifyRunningCopy(5000); });
    while (knocked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QTest::qWait(5);
    return knocked.get();
}

// Every entry of a folder, sockets included.
QStringList allEntries(const QString &folder)
{
    // QDir::System is what lists socket files, and Hidden lists names starting with a dot. The
    // result is sorted by name, so whole lists can be compared.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// lstat reports a symbolic link itself rather than its target. On failure st_mode is 0, so
// S_ISSOCK and permission checks fail instead of passing.
struct stat statOf(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

// The loop stops once a whole line is buffered, the deadline passes, or waitForReadyRead fails,
// for example because the copy ended with nothing more to say. The timeout is kept at 1 ms or more
// because 0 would not wait at all and -1 would wait without limit. With no line, an empty or
// partial line is returned and fails the comparison.
QString nextLine(QProcess &process)
{
    const QDeadlineTimer deadline(startMs);
    while (!process.canReadLine() && !deadline.hasExpired() &&
           process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// For one test: the temporary folder is a fresh one (TMPDIR), and the
// runtime folder may be set to one whose path is too long for a socket
// address; both variables are given back as they were afterwards.
class FolderEnvironment {
public:
    // m_folder is declared first, so it is created before this body runs, under the TMPDIR still
    // in force. Only afterwards does TMPDIR point into it.
    FolderEnvironment() : m_runtime(qgetenv("XDG_RUNTIME_DIR")), m_temp(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }
    // The members are destroyed after this body, so the fresh temporary folder is removed only
    // once both variables point back where they were.
    ~FolderEnvironment()
    {
        qputenv("XDG_RUNTIME_DIR", m_runtime);
        qputenv("TMPDIR", m_temp);
    }
    FolderEnvironment(const FolderEnvironment &) = delete;
    FolderEnvironment &operator=(const FolderEnvironment &) = delete;

    bool isValid() const { return m_folder.isValid(); }
    QString path() const { return m_folder.path(); }

    // A private runtime folder, as the system makes one, with a long path.
    bool useLongRuntimeFolder()
    {
        // 120 characters in one path component, added to the temporary folder's path, make a
        // socket path in this folder too long for sun_path. Owner-only permissions (0700) match a
        // runtime folder made by the system.
        const QString folder = m_folder.filePath(QString(120, u'r'));
        if (!QDir().mkpath(folder)
            || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
        return true;
    }

private:
    // QDir::tempPath is read here, before the constructor body replaces TMPDIR.
    QTemporaryDir m_folder{QDir::tempPath() + QStringLiteral("/norvale-tmp-XXXXXX")};
    QByteArray m_runtime;
    QByteArray m_temp;
};

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void laterCopyBringsFirstToFront();
    void laterCopyHandsOverItsFile();
    void openRequests_data();
    void openRequests();
    void nextStartAfterFirstCopyEnds_data();
    void nextStartAfterFirstCopyEnds();
    void lockWithinOneProcess_data();
    void lockWithinOneProcess();
    void knockWithoutRunningCopyFails();
    void knocksThatAreNoRequest_data();
    void knocksThatAreNoRequest();
    void silentKnockDoesNotHoldUpOthers();
    void socketIsPrivate_data();
    void socketIsPrivate();
    void fallbackFolderOpenToOthersIsNotUsed();
    void socketOfAnotherIsLeftInPlace();
    void knockFromAnotherUserIsTurnedAway();
    void baseNameFor_data();
    void baseNameFor();

private:
    // A short name, so that the sockets lie beside the locks: longer socket
    // paths move to a folder of their own in the temporary folder.
    QTemporaryDir m_runtimeFolder{QDir::tempPath() + QStringLiteral("/norvale-run-XXXXXX")};
};

void TestSingleInstance::initTestCase()
{
    // Locks and sockets of the tests and their helper copies live apart from
    // those of a running program.
    QVERIFY(m_runtimeFolder.isValid());
    // This runs before any SingleInstance is made. Helper processes started by QProcess inherit
    // this environment, so they use the same folder as this process.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeFolder.path()));
}

// The first copy prints "first" and then waits, so the marker must still be missing. The later
// copy is given a marker path it never writes. Because the later copy has already exited, both of
// its lines are buffered before they are read. The first copy exits with 0 only after writing its
// marker; the helper uses 3 for its 60 s timeout and 4 for a failed write.
void TestSingleInstance::laterCopyBringsFirstToFront()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockName = uniqueLockName();
    const QString marker = dir.filePath(QStringLiteral("activated"));

    auto first = startCopy(lockName, marker);
    QCOMPARE(nextLine(*first), QStringLiteral("first"));
    QVERIFY(!QFile::exists(marker));

    auto second = startCopy(lockName, dir.filePath(QStringLiteral("unused")));
    QVERIFY(second->waitForFinished(finishMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(nextLine(*second), QStringLiteral("not first"));
    QCOMPARE(nextLine(*second), QStringLiteral("notified"));

    QVERIFY(first->waitForFinished(finishMs));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(readFile(marker), QByteArray("activated\n"));
}

// The expected marker holds "open <path>" before "activated", so openRequested reaches the first
// copy ahead of activationRequested.
void TestSingleInstance::laterCopyHandsOverItsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockName = uniqueLockName();
    const QString marker = dir.filePath(QStringLiteral("activated"));
    // Spaces, a percent sign and letters beyond ASCII travel unchanged.
    const QString file = dir.filePath(QStringLiteral("Zürich 100% loan.norvale-loan"));

    auto first = startCopy(lockName, marker);
    QCOMPARE(nextLine(*first), QStringLiteral("first"));
    auto second = startCopy(lockName, dir.filePath(QStringLiteral("unused")), file);
    QVERIFY(second->waitForFinished(finishMs));
    QCOMPARE(nextLine(*second), QStringLiteral("not first"));
    QCOMPARE(nextLine(*second), QStringLiteral("notified"));
    QVERIFY(first->waitForFinished(finishMs));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(readFile(marker), "open " + file.toUtf8() + "\nactivated\n");
}

void TestSingleInstance::openRequests_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("opened");

    // "%20" arrives as a space: paths travel percent-encoded and are decoded before openRequested.
    // A 500-byte path is accepted, although knocksThatAreNoRequest refuses a 70-byte line.
    // Rejected requests get no reply and open nothing. With an embedded line break, only the first
    // line is taken as the request.
    QTest::newRow("an absolute path") << QByteArray("open /home/a%20b/s.norvale-loan\n")
                                      << QByteArray("ok\n")
                                      << QStringList{"/home/a b/s.norvale-loan"};
    QTest::newRow("a path longer than a short line")
        << "open /" + QByteArray(500, 'x') + "\n" << QByteArray("ok\n")
        << QStringList{u'/' + QString(500, u'x')};
    QTest::newRow("a relative path is no request")
        << QByteArray("open s.norvale-loan\n") << QByteArray() << QStringList{};
    QTest::newRow("no path is no request") << QByteArray("open \n") << QByteArray() << QStringList{};
    QTest::newRow("a line break inside the path ends the line there")
        << QByteArray("open /a\nb\n") << QByteArray("ok\n") << QStringList{"/a"};
}

void TestSingleInstance::openRequests()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, opened);

    // The listening copy is in this process, so RawKnock.waitForClose runs the event loop it
    // answers on. The qWait(50) afterwards lets signals sent after the reply arrive before they
    // are counted.
    SingleInstance running(uniqueLockName());
    QVERIFY(running.acquire());
    QStringList heard;
    connect(&running, &SingleInstance::openRequested, this,
            [&heard](const QString &path) { heard << path; });
    QSignalSpy activated(&running, &SingleInstance::activationRequested);

    RawKnock knock(running.serverName());
    QVERIFY(knock.isConnected());
    QVERIFY(knock.send(request));
    QVERIFY2(knock.waitForClose(2500), "the listening copy left the connection open");
    QCOMPARE(knock.received(), reply);
    QTest::qWait(50);
    QCOMPARE(heard, opened);
    // An accepted open request also brings the window forward once; a rejected one emits neither
    // signal.
    QCOMPARE(activated.count(), opened.isEmpty() ? 0 : 1);
}

void TestSingleInstance::nextStartAfterFirstCopyEnds_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("first copy ended normally") << false;
    QTest::newRow("first copy killed: stale lock and socket left") << true;
}

void TestSingleInstance::nextStartAfterFirstCopyEnds()
{
    QFETCH(bool, killed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockName = uniqueLockName();
    // names never acquires the lock. It only gives the lock and socket paths for lockName.
    const SingleInstance names(lockName);

    auto first = startCopy(lockName, dir.filePath(QStringLiteral("first")));
    QCOMPARE(nextLine(*first), QStringLiteral("first"));
    if (killed) {
        first->kill(); // SIGKILL: nothing of the copy's own clean-up runs
        QVERIFY(first->waitForFinished(finishMs));
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);
        // After SIGKILL both files must still exist; otherwise the stale case would not be tested.
        QVERIFY2(QFile::exists(names.lockFilePath()), "the killed copy left no lock to test with");
        QVERIFY2(QFile::exists(names.serverName()), "the killed copy left no socket to test with");
    } else {
        auto knock = startCopy(lockName, dir.filePath(QStringLiteral("unused")));
        QVERIFY(knock->waitForFinished(finishMs));
        QVERIFY(first->waitForFinished(finishMs));
        QCOMPARE(first->exitCode(), 0);
    }

    // A second name for the old socket keeps its inode from being reused,
    // so that a new socket shows as a new inode.
    const QString oldSocket = dir.filePath(QStringLiteral("old-socket"));
    // While the hard link exists, the old inode cannot be freed and handed to the new socket. That
    // makes comparing st_ino below meaningful.
    if (killed)
        QVERIFY(::link(QFile::encodeName(names.serverName()).constData(),
                       QFile::encodeName(oldSocket).constData()) == 0);
    // In the normal-end case this path may not exist; the result is then never compared.
    const struct stat left = statOf(names.serverName());
    const QString marker = dir.filePath(QStringLiteral("next"));
    auto next = startCopy(lockName, marker);
    // The next copy must win the lock even where the killed copy left its lock file behind.
    QCOMPARE(nextLine(*next), QStringLiteral("first"));
    if (killed) {
        // The stale socket file was replaced, not reused, and the new one is private too.
        const struct stat made = statOf(names.serverName());
        QVERIFY(S_ISSOCK(made.st_mode));
        QVERIFY(made.st_ino != left.st_ino);
        QCOMPARE(made.st_mode & 0777, mode_t(0600));
    }

    // And the new first copy is reachable: the old socket did not stay in its way.
    auto later = startCopy(lockName, dir.filePath(QStringLiteral("unused")));
    QVERIFY(later->waitForFinished(finishMs));
    QCOMPARE(nextLine(*later), QStringLiteral("not first"));
    QCOMPARE(nextLine(*later), QStringLiteral("notified"));
    QVERIFY(next->waitForFinished(finishMs));
    QCOMPARE(readFile(marker), QByteArray("activated\n"));
}

void TestSingleInstance::lockWithinOneProcess_data()
{
    QTest::addColumn<bool>("sameName");
    QTest::addColumn<bool>("secondIsFirst");
    QTest::newRow("same name: second is not first") << true << false;
    QTest::newRow("other name: both first") << false << true;
}

void TestSingleInstance::lockWithinOneProcess()
{
    QFETCH(bool, sameName);
    QFETCH(bool, secondIsFirst);

    const QString lockName = uniqueLockName();
    auto holder = std::make_unique<SingleInstance>(lockName);
    // A second acquire on the holder still succeeds.
    QVERIFY(holder->acquire());
    QVERIFY2(holder->acquire(), "a copy that holds the lock keeps it");

    SingleInstance second(sameName ? lockName : uniqueLockName());
    // Within one process, a second object with the same name is refused while the first holds the
    // lock; a different name is not affected.
    QCOMPARE(second.acquire(), secondIsFirst);

    // The lock goes with the copy that held it.
    holder.reset();
    SingleInstance third(lockName);
    QVERIFY(third.acquire());
}

void TestSingleInstance::knockWithoutRunningCopyFails()
{
    SingleInstance nobody(uniqueLockName());
    // With nobody listening, the knock must report failure rather than success within the 300 ms
    // it is given.
    QVERIFY(!nobody.notifyRunningCopy(300));
}

void TestSingleInstance::knocksThatAreNoRequest_data()
{
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("thenStopSending");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("activations");

    // A request split across two sends is put together before it is handled. Of two requests in
    // one send, only one activation results. "\r" before the line end makes the line no known
    // request. A line with no end before the sender stops sending is dropped. The over-long rows,
    // including 40 + 40 bytes sent in two pieces, show the limit on a request line lies below 70
    // bytes, and such a line ends the connection before any later request is read.
    QTest::newRow("request in two pieces is answered")
        << QList<QByteArray>{"acti", "vate\n"} << false << QByteArray("ok\n") << 1;
    QTest::newRow("two requests at once activate once")
        << QList<QByteArray>{"activate\nactivate\n"} << false << QByteArray("ok\n") << 1;
    QTest::newRow("unknown request") << QList<QByteArray>{"hello\n"} << false << QByteArray() << 0;
    QTest::newRow("request ended by CR LF")
        << QList<QByteArray>{"activate\r\n"} << false << QByteArray() << 0;
    QTest::newRow("request cut short by the knocking copy")
        << QList<QByteArray>{"activate"} << true << QByteArray() << 0;
    QTest::newRow("over-long line without an end, closed at once")
        << QList<QByteArray>{QByteArray(100, 'a')} << false << QByteArray() << 0;
    QTest::newRow("over-long line, then a request")
        << QList<QByteArray>{QByteArray(70, 'a') + "\nactivate\n"} << false << QByteArray() << 0;
    QTest::newRow("over-long line in pieces")
        << QList<QByteArray>{QByteArray(40, 'a'), QByteArray(40, 'a')} << false << QByteArray()
        << 0;
}

void TestSingleInstance::knocksThatAreNoRequest()
{
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, thenStopSending);
    QFETCH(QByteArray, reply);
    QFETCH(int, activations);

    SingleInstance running(uniqueLockName());
    QVERIFY(running.acquire());
    QSignalSpy activated(&running, &SingleInstance::activationRequested);

    RawKnock knock(running.serverName());
    QVERIFY(knock.isConnected());
    // The 20 ms pause gives the listening copy time to read each piece on its own before the next
    // arrives.
    for (const QByteArray &piece : pieces) {
        QVERIFY(knock.send(piece));
        QTest::qWait(20);
    }
    if (thenStopSending)
        knock.stopSending();
    // Well before the 5 s that an idle knock is given: each of these ends
    // the connection on its own.
    QVERIFY2(knock.waitForClose(2500), "the listening copy left the connection open");
    QCOMPARE(knock.received(), reply);
    QTest::qWait(50);
    QCOMPARE(activated.count(), activations);
}

void TestSingleInstance::silentKnockDoesNotHoldUpOthers()
{
    const QString lockName = uniqueLockName();
    SingleInstance running(lockName);
    QVERIFY(running.acquire());
    QSignalSpy activated(&running, &SingleInstance::activationRequested);

    RawKnock silent(running.serverName());
    QVERIFY(silent.isConnected());
    // "activ" without a line end leaves this connection open and unfinished on purpose.
    QVERIFY(silent.send("activ"));

    // The second knock must be answered while the first is still pending, so the listening copy
    // serves connections side by side.
    QVERIFY2(knockFromAnotherThread(lockName), "a silent knock kept the next one waiting");
    QCOMPARE(activated.count(), 1);
    QVERIFY2(!silent.waitForClose(500), "a knock that is still sending was dropped at once");
    // After 5 s without a whole line it is dropped, unanswered.
    QVERIFY(silent.waitForClose(10000));
    // The partial "activ" never counted: no reply was sent and the activation count stays at the
    // one from the other knock.
    QCOMPARE(silent.received(), QByteArray());
    QCOMPARE(activated.count(), 1);
}

void TestSingleInstance::socketIsPrivate_data()
{
    QTest::addColumn<bool>("longRuntimeFolder");
    QTest::newRow("in the runtime folder") << false;
    QTest::newRow("runtime folder too long for a socket: own folder in the temporary folder")
        << true;
}

void TestSingleInstance::socketIsPrivate()
{
    QFETCH(bool, longRuntimeFolder);

    // A fresh TMPDIR for each row. Without the long folder, the runtime folder set in initTestCase
    // is used.
    FolderEnvironment temp;
    QVERIFY(temp.isValid());
    if (longRuntimeFolder)
        QVERIFY(temp.useLongRuntimeFolder());

    const QString lockName = uniqueLockName();
    auto running = std::make_unique<SingleInstance>(lockName);
    const QString socketPath = running->serverName();
    const QString lockPath = running->lockFilePath();
    const QString socketFolder = QFileInfo(socketPath).absolutePath();
    // The path must fit in sun_path together with its terminating zero byte.
    QVERIFY2(QFile::encodeName(socketPath).size() < 108, qPrintable(socketPath));
    if (longRuntimeFolder)
        QVERIFY2(socketFolder.startsWith(temp.path()), qPrintable(socketPath));
    QVERIFY(running->acquire());

    const struct stat socket = statOf(socketPath);
    QVERIFY(S_ISSOCK(socket.st_mode));
    QCOMPARE(socket.st_uid, ::geteuid());
    // The socket must belong to the effective user with mode 0600. Its folder must grant nothing
    // to group or others (mode & 077 is 0).
    QCOMPARE(socket.st_mode & 0777, mode_t(0600));
    const struct stat folder = statOf(socketFolder);
    QCOMPARE(folder.st_uid, ::geteuid());
    QCOMPARE(folder.st_mode & 077, mode_t(0));
    // Nothing of the way the socket was made is left beside it.
    const QStringList besideSocket = allEntries(socketFolder);
    QVERIFY(besideSocket.contains(QFileInfo(socketPath).fileName()));
    for (const QString &entry : besideSocket)
        QVERIFY2(entry.endsWith(QLatin1String(".socket")) || entry.endsWith(QLatin1String(".lock")),
                 qPrintable(entry));

    QSignalSpy activated(running.get(), &SingleInstance::activationRequested);
    QVERIFY(knockFromAnotherThread(lockName));
    QCOMPARE(activated.count(), 1);

    // The socket goes with the copy; the lock file stays, since removing a
    // locked file would let two copies run.
    running.reset();
    QVERIFY(!QFile::exists(socketPath));
    QVERIFY(QFile::exists(lockPath));
}

void TestSingleInstance::fallbackFolderOpenToOthersIsNotUsed()
{
    // The long runtime folder forces the socket into a folder under the temporary folder. That
    // folder is created here first, writable by anyone, to stand for one made by another user.
    FolderEnvironment temp;
    QVERIFY(temp.isValid());
    QVERIFY(temp.useLongRuntimeFolder());

    const QString lockName = uniqueLockName();
    SingleInstance running(lockName);
    const QString socketFolder = QFileInfo(running.serverName()).absolutePath();
    QVERIFY(socketFolder.startsWith(temp.path()));
    // Made by someone else first, and anyone may write to it.
    QVERIFY(QDir().mkpath(socketFolder));
    QVERIFY(::chmod(QFile::encodeName(socketFolder).constData(), 0777) == 0);

    // acquire must still succeed without listening. The folder must stay empty, so neither socket
    // nor lock is placed in it.
    QVERIFY2(running.acquire(), "the copy must run even where it cannot listen");
    QVERIFY(!QFile::exists(running.serverName()));
    QCOMPARE(allEntries(socketFolder), QStringList());
}

void TestSingleInstance::socketOfAnotherIsLeftInPlace()
{
    auto running = std::make_unique<SingleInstance>(uniqueLockName());
    QVERIFY(running->acquire());
    const QString socketPath = running->serverName();
    // Something else took the path since: it is not this copy's to remove.
    QVERIFY(QFile::remove(socketPath));
    QVERIFY(writeFile(socketPath, "not a socket"));
    running.reset();
    QCOMPARE(readFile(socketPath), QByteArray("not a socket"));
    QVERIFY(QFile::remove(socketPath));
}

void TestSingleInstance::knockFromAnotherUserIsTurnedAway()
{
    // Only root can switch to another user in the forked child.
    if (::geteuid() != 0)
        QSKIP("only root can knock as another user past the socket's permissions");

    const QString lockName = uniqueLockName();
    SingleInstance running(lockName);
    QVERIFY(running.acquire());
    QSignalSpy activated(&running, &SingleInstance::activationRequested);

    // Open the way for user "nobody", so that only the listening copy's own
    // check stands between it and the request.
    const QByteArray socketPath = QFile::encodeName(running.serverName());
    const QByteArray folder = QFile::encodeName(QFileInfo(running.serverName()).absolutePath());
    struct stat folderBefore = statOf(QFile::decodeName(folder));
    // 0711 lets other users pass through the folder without listing it, and 0666 on the socket
    // lets them connect. The guard restores the folder's mode; the socket goes away with the copy.
    QVERIFY(::chmod(folder.constData(), 0711) == 0);
    const auto restore =
        qScopeGuard([&] { ::chmod(folder.constData(), folderBefore.st_mode & 07777); });
    QVERIFY(::chmod(socketPath.constData(), 0666) == 0);

    const sockaddr_un address = addressOf(running.serverName());
    // The child exits with a different code at each failing step (10 to 15), so the parent's exit
    // status shows which step failed.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Only system calls from here on: this is a copy of a threaded process.
        if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(10);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            ::_exit(11);
        if (::write(socket, "activate\n", 9) != 9)
            ::_exit(12);
        pollfd entry{socket, POLLIN, 0};
        if (::poll(&entry, 1, 5000) <= 0)
            ::_exit(13); // left open
        char reply[8];
        const ssize_t count = ::read(socket, reply, sizeof reply);
        // Closed with the request unread shows as a reset.
        const bool closed = count == 0 || (count < 0 && errno == ECONNRESET);
        ::_exit(closed ? 0 : count > 0 ? 14 : 15);
    }
    int status = 0;
    const QDeadlineTimer deadline(10000);
    pid_t ended = 0;
    // waitpid is polled with WNOHANG while qWait runs the event loop. The listening copy in this
    // process has to see and reject the knock, and a blocking waitpid would stop it from doing so.
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && !deadline.hasExpired())
        QTest::qWait(10);
    // The child is killed and reaped so that no process outlives the failed test.
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        QFAIL("the knock as another user did not end");
    }
    QVERIFY(WIFEXITED(status));
    // 0: closed unanswered; 14: answered.
    QCOMPARE(WEXITSTATUS(status), 0);
    QTest::qWait(50);
    // The knock as another user must not have activated the window.
    QCOMPARE(activated.count(), 0);
}

void TestSingleInstance::baseNameFor_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");
    // Titles that would look alike after characters are replaced must still give different names.
    // So must titles that differ only in case, or only after 300 characters, even though a name is
    // at most 90 characters long.
    QTest::newRow("same title, same name") << title << title << true;
    QTest::newRow("titles alike after sanitising still differ")
        << title << QStringLiteral("Norvale Free Loan Calculator_ 1_00") << false;
    QTest::newRow("case matters") << title << title.toUpper() << false;
    QTest::newRow("path characters never reach the name")
        << QStringLiteral("../../etc/x") << QStringLiteral("..\\..\\etc\\x") << false;
    QTest::newRow("long titles differing at the end differ")
        << QString(300, u'a') + u'1' << QString(300, u'a') + u'2' << false;
}

void TestSingleInstance::baseNameFor()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);

    const QString nameA = SingleInstance::baseNameFor(a);
    const QString nameB = SingleInstance::baseNameFor(b);
    QCOMPARE(nameA == nameB, same);
    // Only letters, digits, underscore and hyphen, 1 to 90 characters, so a name can never make a
    // path leave its folder.
    const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,90}$"));
    // Each name ends in "-" followed by the user's id, which keeps different users' names apart.
    const QString userSuffix = u'-' + QString::number(::getuid());
    for (const QString &name : {nameA, nameB}) {
        QVERIFY2(safe.match(name).hasMatch(), qPrintable(name));
        QVERIFY2(name.endsWith(userSuffix), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
