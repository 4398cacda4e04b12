// The single running copy, with real processes: a later copy finds the lock
// taken and brings the first to the front; a copy that died leaves no lock
// that blocks the next start.
#include "shell/instance/SingleInstance.h"

#include "tests/support/TestFiles.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>
#include <unistd.h>

using norvale::SingleInstance;
using norvale::test::readFile;

namespace {

// Wait limits in milliseconds for the helper copies. startMs, 20 seconds, bounds each nextLine
// call, and finishMs, 30 seconds, bounds each waitForFinished. A copy that hangs fails the case at
// these points instead of stalling the run.
constexpr int startMs = 20000;
constexpr int finishMs = 30000;

// A fresh UUID in every name gives each case and each data row a lock of its own, so a lock or
// socket left by an earlier case, or an earlier run, cannot decide a later one.
QString uniqueLockName()
{
    return QStringLiteral("Norvale test, %1")
        .arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
}

// Starts the helper program named by the NORVALE_INSTANCE_HELPER macro, with the lock name and the
// marker path as its two arguments, and returns at once without waiting for it; the caller then
// reads with nextLine or waits with waitForFinished. The unique_ptr means a check that fails and
// returns early still destroys the QProcess, and Qt's destructor kills a process still running.
std::unique_ptr<QProcess> startCopy(const QString &lockName, const QString &markerPath)
{
    auto process = std::make_unique<QProcess>();
    process->start(QStringLiteral(NORVALE_INSTANCE_HELPER), {lockName, markerPath});
    return process;
}

// Loops until a whole line is buffered, the deadline passes, or waitForReadyRead returns false on
// a timeout or the end of the process, then returns the line trimmed of its newline. When no line
// arrives it returns whatever partial text is buffered, often an empty string, which then fails
// the caller's comparison instead of blocking it.
QString nextLine(QProcess &process)
{
    const QDeadlineTimer deadline(startMs);
    // Clamping to at least 1 keeps the wait positive: remainingTime can reach 0 as the deadline
    // ends, and a negative timeout would make waitForReadyRead wait without limit.
    while (!process.canReadLine() && !deadline.hasExpired() &&
           process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())))) {
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

} // namespace

// Each case works either with real helper processes or with SingleInstance objects inside this
// test process. All of them use the private runtime folder that initTestCase sets once, before any
// case runs.
class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void laterCopyBringsFirstToFront();
    void nextStartAfterFirstCopyEnds_data();
    void nextStartAfterFirstCopyEnds();
    void lockWithinOneProcess_data();
    void lockWithinOneProcess();
    void knockWithoutRunningCopyFails();
    void baseNameFor_data();
    void baseNameFor();

private:
    // A short name: socket paths longer than the program's limit fall back
    // to bare names, which the stale-socket case cannot look for.
    QTemporaryDir m_runtimeFolder{QDir::tempPath() + QStringLiteral("/norvale-run-XXXXXX")};
};

void TestSingleInstance::initTestCase()
{
    // Locks and sockets of the tests and their helper copies live apart from
    // those of a running program.
    QVERIFY(m_runtimeFolder.isValid());
    // Processes started by QProcess inherit this process's environment by default, so the helpers
    // and the SingleInstance objects built here all see the same folder.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtimeFolder.path()));
}

void TestSingleInstance::laterCopyBringsFirstToFront()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockName = uniqueLockName();
    const QString marker = dir.filePath(QStringLiteral("activated"));

    auto first = startCopy(lockName, marker);
    // Waiting for "first" makes sure the first copy holds the lock before the second starts;
    // without it the two copies would race and either could win.
    QCOMPARE(nextLine(*first), QStringLiteral("first"));
    // The first copy must not report an activation before any later copy has knocked.
    QVERIFY(!QFile::exists(marker));

    // This marker path fills the helper's second argument; the second copy is expected never to
    // become first and write to it.
    auto second = startCopy(lockName, dir.filePath(QStringLiteral("unused")));
    // The second copy must exit on its own with code 0. Once it has finished, its whole output is
    // buffered, so the two nextLine calls read its lines in order without waiting.
    QVERIFY(second->waitForFinished(finishMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(nextLine(*second), QStringLiteral("not first"));
    QCOMPARE(nextLine(*second), QStringLiteral("notified"));

    // The first copy then ends on its own, and a marker holding exactly "activated\n" shows that
    // the knock reached it.
    QVERIFY(first->waitForFinished(finishMs));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(readFile(marker), QByteArray("activated\n"));
}

void TestSingleInstance::nextStartAfterFirstCopyEnds_data()
{
    QTest::addColumn<bool>("killed");
    QTest::newRow("first copy ended normally") << false;
    QTest::newRow("first copy killed: stale lock and socket left") << true;
}

// Both rows end the first copy and then require that the next start becomes first and can be
// reached by a later copy. In the killed row, that next start must also get past the lock and
// socket the dead copy left behind.
void TestSingleInstance::nextStartAfterFirstCopyEnds()
{
    QFETCH(bool, killed);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString lockName = uniqueLockName();
    // Built only to ask for the lock file and socket paths that go with lockName; acquire is never
    // called on it.
    const SingleInstance names(lockName);

    auto first = startCopy(lockName, dir.filePath(QStringLiteral("first")));
    QCOMPARE(nextLine(*first), QStringLiteral("first"));
    if (killed) {
        first->kill(); // SIGKILL: nothing of the copy's own clean-up runs
        QVERIFY(first->waitForFinished(finishMs));
        QCOMPARE(first->exitStatus(), QProcess::CrashExit);
        // Both files must still be present after the kill; otherwise the case would pass without
        // any stale lock or socket to start over from.
        QVERIFY2(QFile::exists(names.lockFilePath()), "the killed copy left no lock to test with");
        QVERIFY2(QFile::exists(names.serverName()), "the killed copy left no socket to test with");
    } else {
        // In the normal row a knock is what ends the first copy, as in
        // laterCopyBringsFirstToFront. Both are waited for, so no copy of lockName is running when
        // the next one starts.
        auto knock = startCopy(lockName, dir.filePath(QStringLiteral("unused")));
        QVERIFY(knock->waitForFinished(finishMs));
        QVERIFY(first->waitForFinished(finishMs));
        QCOMPARE(first->exitCode(), 0);
    }

    const QString marker = dir.filePath(QStringLiteral("next"));
    auto next = startCopy(lockName, marker);
    // Whether the first copy ended cleanly or was killed, the next copy must report itself first.
    QCOMPARE(nextLine(*next), QStringLiteral("first"));

    // And the new first copy is reachable: the old socket did not stay in its way.
    auto later = startCopy(lockName, dir.filePath(QStringLiteral("unused")));
    QVERIFY(later->waitForFinished(finishMs));
    QCOMPARE(nextLine(*later), QStringLiteral("not first"));
    QCOMPARE(nextLine(*later), QStringLiteral("notified"));
    // The new first copy ends once knocked. Its own marker shows that the knock went to it and not
    // to the socket of the copy before.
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

// Runs two or three SingleInstance objects inside one process. sameName decides whether the second
// object competes for the holder's lock, and secondIsFirst is what its acquire must return.
void TestSingleInstance::lockWithinOneProcess()
{
    QFETCH(bool, sameName);
    QFETCH(bool, secondIsFirst);

    const QString lockName = uniqueLockName();
    auto holder = std::make_unique<SingleInstance>(lockName);
    QVERIFY(holder->acquire());
    // A second acquire by the object that already holds the lock must also return true, instead of
    // treating the holder as a rival copy.
    QVERIFY2(holder->acquire(), "a copy that holds the lock keeps it");

    // With another fresh name, the second object takes a lock of its own and is first as well.
    SingleInstance second(sameName ? lockName : uniqueLockName());
    QCOMPARE(second.acquire(), secondIsFirst);

    // The lock goes with the copy that held it.
    holder.reset();
    // third uses the holder's name, so its acquire can succeed only because reset destroyed the
    // holder and its lock with it. In the sameName row the second object never acquired, so it
    // does not stand in the way.
    SingleInstance third(lockName);
    QVERIFY(third.acquire());
}

void TestSingleInstance::knockWithoutRunningCopyFails()
{
    // No object ever acquired this fresh name, so no copy is there to reach, and notifyRunningCopy
    // must return false instead of reporting success.
    SingleInstance nobody(uniqueLockName());
    QVERIFY(!nobody.notifyRunningCopy(300));
}

// Each row names two titles and whether they must give one base name. Only the identical pair
// must. Titles that would match once ',' and '.' become '_', titles that differ only in case,
// titles that differ only in their path separators, and titles that differ after 300 equal
// characters must all give different names.
void TestSingleInstance::baseNameFor_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");

    const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");
    QTest::newRow("same title, same name") << title << title << true;
    QTest::newRow("titles alike after sanitising still differ")
        << title << QStringLiteral("Norvale Free Loan Calculator_ 1_00") << false;
    QTest::newRow("case matters") << title << title.toUpper() << false;
    QTest::newRow("path characters never reach the name")
        << QStringLiteral("../../etc/x") << QStringLiteral("..\\..\\etc\\x") << false;
    QTest::newRow("long titles differing at the end differ")
        << QString(300, u'a') + u'1' << QString(300, u'a') + u'2' << false;
}

// Besides the equality each row asks for, every name must be 1 to 90 characters of letters,
// digits, '_' and '-' only. That keeps any '/', '\', '.' or space in a title out of the paths
// built from the name. Each name must also end in '-' followed by the real user id, which keeps
// different users' names apart.
void TestSingleInstance::baseNameFor()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);

    const QString nameA = SingleInstance::baseNameFor(a);
    const QString nameB = SingleInstance::baseNameFor(b);
    QCOMPARE(nameA == nameB, same);
    const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_-]{1,90}$"));
    // For a user id of 1000, the suffix is "-1000".
    const QString userSuffix = u'-' + QString::number(::getuid());
    for (const QString &name : {nameA, nameB}) {
        QVERIFY2(safe.match(name).hasMatch(), qPrintable(name));
        QVERIFY2(name.endsWith(userSuffix), qPrintable(name));
    }
}

// QTEST_GUILESS_MAIN creates a QCoreApplication without a GUI for the cases to run in.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_SingleInstance.moc"
