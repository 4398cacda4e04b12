// The real program in two processes: a second copy shows nothing, writes
// nothing and ends with status 0 while the first keeps running.
#include "platform/Application.h"
#include "shell/instance/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool isListening(const QString &serverName)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    return socket.waitForConnected(200);
}

} // namespace

class TestProgram : public QObject {
    Q_OBJECT

private slots:
    void secondCopyEndsQuietly()
    {
        QTemporaryDir folder;
        const QString program = folder.filePath(QStringLiteral("norvale-loan-calculator"));
        QVERIFY(QFile::copy(QStringLiteral(NORVALE_PROGRAM_PATH), program));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(program, {});
        QVERIFY(first.waitForStarted(10000));
        // The first copy is up once it listens for later copies (a lock file
        // alone may be a stale one left by an earlier, killed copy).
        const norvale::SingleInstance probe(norvale::Application::title);
        QTRY_VERIFY_WITH_TIMEOUT(isListening(probe.serverName()), 20000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(program, {});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        first.kill();
        QVERIFY(first.waitForFinished(10000));
        // Neither copy wrote settings: the second never, the first was ended
        // without closing its window.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
                 QStringList{QStringLiteral("norvale-loan-calculator")});
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_Program.moc"
