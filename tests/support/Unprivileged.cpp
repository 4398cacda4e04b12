/*
 * Reruns the current test case as user nobody. It copies the test program and its libnorvale_
 * shared libraries into a temporary folder others may enter, then starts the copy through setpriv
 * with the case name as argument. It then checks both the exit status and a PASS line for that
 * very case in the merged output. permissionsDoNotApply() tells a case when to take this path.
 */
#include "tests/support/Unprivileged.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace norvale::test {

bool permissionsDoNotApply()
{
    // Effective user id 0 is root, whose access is not checked against permission bits.
    return ::geteuid() == 0;
}

void runCurrentCaseAsNobody()
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to run this case unprivileged");

    // A copy that "nobody" may run, wherever the build folder lies.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Others get read and search on the folder so the copies inside can be opened; QTemporaryDir
    // makes it owner-only.
    QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                     QFile::ExeOwner | QFile::ReadOther |
                                                     QFile::ExeOther));
    const QString program =
        folder.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                               QFile::ExeOther));

    // The program's own shared libraries go beside it: the build folder they
    // come from may be closed to "nobody" (a private temporary clone).
    QStringList libraries;
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    for (const QByteArray &line : maps.readAll().split('\n')) {
        // A mapped file's path starts at the line's first '/'. Lines without one are skipped by
        // the contains check, and a library mapped several times is taken once.
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && QFileInfo(path).fileName().startsWith(u"libnorvale_") &&
            !libraries.contains(path))
            libraries << path;
    }
    for (const QString &library : std::as_const(libraries)) {
        const QString copy = folder.filePath(QFileInfo(library).fileName());
        QVERIFY(QFile::copy(library, copy));
        // The loader only needs to read the libraries; LD_LIBRARY_PATH below points it at this
        // folder.
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadOther));
    }

    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromUtf8(QTest::currentDataTag());
    // QtTest takes function:tag on its command line to run one function with one data row, for
    // example everyWindowFits:German.
    const QString testCase = tag.isEmpty() ? function : function + u':' + tag;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME and TMPDIR point at /tmp, which any user may write, and the caller's XDG_RUNTIME_DIR is
    // left out of the child's environment.
    environment.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
    environment.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("LD_LIBRARY_PATH"), folder.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setWorkingDirectory(QStringLiteral("/tmp"));
    child.start(setpriv, {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                          QStringLiteral("--clear-groups"), program, testCase});
    QVERIFY2(child.waitForFinished(60000), "the unprivileged run did not end");
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    // The case itself must have run and passed there: one that skipped
    // itself proved nothing.
    const QByteArray passed = ("::" + function + u'(' + tag + u')').toUtf8();
    bool casePassed = false;
    // A FAIL or SKIP line for the case leaves casePassed false even when the exit code was 0.
    for (const QByteArray &line : output.split('\n'))
        casePassed = casePassed || (line.startsWith("PASS   : ") && line.contains(passed));
    QVERIFY2(casePassed, output.constData());
}

} // namespace norvale::test
