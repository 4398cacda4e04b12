// Writing a file atomically: the new content arrives whole or not at all,
// the old file survives every refusal of the system, no temporary file is
// left behind, and a failure is never reported as success.
#include "platform/files/AtomicFile.h"

#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using norvale::AtomicFile;
using norvale::AtomicFileStep;
using norvale::test::readFile;
using norvale::test::SmallFileSystem;
using norvale::test::writeFile;

Q_DECLARE_METATYPE(AtomicFileStep)

namespace {

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator{quint32(size)};
    for (char &c : bytes)
        c = char(generator.bounded(256));
    return bytes;
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The seams are cleared however a test ends.
struct SeamGuard {
    ~SeamGuard()
    {
        norvale::setAtomicFileFaultForTesting({});
        norvale::setAtomicFileWriteLimitForTesting(0);
    }
};

} // namespace

class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    void writesTheWholeContent_data();
    void writesTheWholeContent();
    void keepsTheAccessRightsOfTheOldFile();
    void linkStaysALink();
    void refusedCallKeepsTheOldFile_data();
    void refusedCallKeepsTheOldFile();
    void notCommittedLeavesNothing_data();
    void notCommittedLeavesNothing();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
};

void TestAtomicFile::writesTheWholeContent_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("chunk");      // bytes per write() of the caller; 0: one call
    QTest::addColumn<int>("writeLimit"); // bytes the system takes per call; 0: all

    const QByteArray large = randomBytes(300 * 1024 + 7);
    QTest::newRow("new file, one call") << false << QByteArray("[A]\r\nk=1\r\n") << 0 << 0;
    QTest::newRow("old file replaced") << true << QByteArray("new") << 0 << 0;
    QTest::newRow("empty content replaces the old file") << true << QByteArray() << 0 << 0;
    QTest::newRow("streamed in uneven chunks") << true << large << 4093 << 0;
    QTest::newRow("every system write comes back short") << true << large << 65536 << 1000;
}

void TestAtomicFile::writesTheWholeContent()
{
    QFETCH(bool, oldFile);
    QFETCH(QByteArray, content);
    QFETCH(int, chunk);
    QFETCH(int, writeLimit);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("target.bin"));
    if (oldFile)
        QVERIFY(writeFile(path, "the old content, longer than some new ones"));
    const SeamGuard guard;
    norvale::setAtomicFileWriteLimitForTesting(writeLimit);

    if (chunk == 0) {
        QString error = QStringLiteral("untouched");
        QVERIFY(norvale::writeFileAtomically(path, content, &error));
        QCOMPARE(error, QStringLiteral("untouched"));
    } else {
        AtomicFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (qsizetype at = 0; at < content.size(); at += chunk) {
            const QByteArray part = content.mid(at, chunk);
            QCOMPARE(file.write(part), qint64(part.size()));
        }
        // Nothing is in place before the commit.
        QCOMPARE(entriesOf(dir.path()).size(), oldFile ? 2 : 1);
        QVERIFY(file.commit());
    }
    QCOMPARE(readFile(path), content);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("target.bin")});
}

void TestAtomicFile::keepsTheAccessRightsOfTheOldFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
    QVERIFY(writeFile(path, "old"));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(norvale::writeFileAtomically(path, "new"));
    QCOMPARE(modeOf(path), mode_t(0640));

    // A new file gets what the user's file creation mask allows, as any
    // newly made file does.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    const QString fresh = dir.filePath(QStringLiteral("fresh.ini"));
    QVERIFY(norvale::writeFileAtomically(fresh, "new"));
    QCOMPARE(modeOf(fresh), mode_t(0666 & ~mask));
}

void TestAtomicFile::linkStaysALink()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("real.ini"));
    const QString link = dir.filePath(QStringLiteral("link.ini"));
    QVERIFY(writeFile(real, "old"));
    QVERIFY(QFile::link(real, link));
    QVERIFY(norvale::writeFileAtomically(link, "new"));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readFile(real), QByteArray("new"));
    QCOMPARE(entriesOf(dir.path()), QStringList({"link.ini", "real.ini"}));
}

// Every system call of a save refused in turn, as a full disk, a failing
// disk or a vanished folder refuses it: the call reports the failure with
// the system's reason, the old file keeps its exact bytes and no temporary
// stays behind.
void TestAtomicFile::refusedCallKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("oldFile");
    QTest::addColumn<AtomicFileStep>("step");
    QTest::addColumn<int>("refusedCall"); // which call of that step is refused, from 1
    QTest::addColumn<int>("error");

    const struct {
        const char *name;
        AtomicFileStep step;
        int call;
        int error;
    } refusals[] = {
        {"temporary file cannot be made", AtomicFileStep::Create, 1, EACCES},
        {"disk full at the first write", AtomicFileStep::Write, 1, ENOSPC},
        {"disk full after a short write", AtomicFileStep::Write, 2, ENOSPC},
        {"disk full at the last write", AtomicFileStep::Write, 4, ENOSPC},
        {"sync to disk fails", AtomicFileStep::Sync, 1, EIO},
        {"close reports a late write failure", AtomicFileStep::Close, 1, EDQUOT},
        {"rename over the old file fails", AtomicFileStep::Rename, 1, EXDEV},
    };
    for (const auto &refusal : refusals) {
        QTest::addRow("%s, old file", refusal.name)
            << true << refusal.step << refusal.call << refusal.error;
        QTest::addRow("%s, new file", refusal.name)
            << false << refusal.step << refusal.call << refusal.error;
    }
}

void TestAtomicFile::refusedCallKeepsTheOldFile()
{
    QFETCH(bool, oldFile);
    QFETCH(AtomicFileStep, step);
    QFETCH(int, refusedCall);
    QFETCH(int, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray oldContent = "[LastValues]\r\nLoan=5\r\n; mine\r\n";
    if (oldFile)
        QVERIFY(writeFile(path, oldContent));

    const SeamGuard guard;
    const QByteArray content = randomBytes(4000);
    // Four system writes of 1000 bytes each.
    norvale::setAtomicFileWriteLimitForTesting(1000);
    QList<AtomicFileStep> calls;
    norvale::setAtomicFileFaultForTesting([&](AtomicFileStep called) {
        calls << called;
        return called == step && calls.count(step) == refusedCall ? error : 0;
    });
    QString reason;
    QVERIFY(!norvale::writeFileAtomically(path, content, &reason));

    QCOMPARE(calls.count(step), refusedCall); // the refused call was reached, nothing after it
    QCOMPARE(calls.last(), step);
    QCOMPARE(reason, qt_error_string(error));
    if (oldFile) {
        QCOMPARE(readFile(path), oldContent);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("Kelvo.ini")});
    } else {
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }
}

void TestAtomicFile::notCommittedLeavesNothing_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("destroyed without commit") << QStringLiteral("destroy");
    QTest::newRow("closed without commit") << QStringLiteral("close");
    QTest::newRow("write refused, then commit") << QStringLiteral("refused");
}

void TestAtomicFile::notCommittedLeavesNothing()
{
    QFETCH(QString, end);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("update.EXE"));
    QVERIFY(writeFile(path, "the update the user has"));
    const SeamGuard guard;
    {
        AtomicFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("new bytes"), qint64(9));
        if (end == "close") {
            file.close();
            QVERIFY(!file.commit());
        } else if (end == "refused") {
            norvale::setAtomicFileFaultForTesting(
                [](AtomicFileStep step) { return step == AtomicFileStep::Write ? ENOSPC : 0; });
            QCOMPARE(file.write("more"), qint64(-1));
            QVERIFY(file.failed());
            norvale::setAtomicFileFaultForTesting({});
            // A later write that the system would take changes nothing: the
            // content has a hole, and the file stays failed.
            QCOMPARE(file.write("more"), qint64(-1));
            QVERIFY(!file.commit());
            QCOMPARE(file.errorString(), qt_error_string(ENOSPC));
        }
    }
    QCOMPARE(readFile(path), QByteArray("the update the user has"));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("update.EXE")});
}

// The system itself refuses the write: a tmpfs of its own, filled to the
// last byte. A content that fits in one buffer shows a write that a buffer
// would have hidden until the commit.
void TestAtomicFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("small content, one write") << 200;
    QTest::newRow("content larger than the free space") << 600 * 1024;
}

void TestAtomicFile::fullDiskKeepsTheOldFile()
{
    QFETCH(int, size);
    SmallFileSystem disk;
    REQUIRE_SMALL_FILE_SYSTEM(disk);
    const QString path = disk.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray oldContent = "[LastValues]\r\nLoan=250000\r\n";
    QVERIFY(writeFile(path, oldContent));
    QVERIFY(disk.fill());

    const QByteArray content = randomBytes(size);
    QString reason;
    QVERIFY(!norvale::writeFileAtomically(path, content, &reason));
    QCOMPARE(reason, qt_error_string(ENOSPC));
    QCOMPARE(readFile(path), oldContent);
    QCOMPARE(entriesOf(disk.path()), QStringList({SmallFileSystem::fillerName(), "Kelvo.ini"}));

    // Space freed: the same save goes through.
    disk.release();
    if (size < 256 * 1024) {
        QVERIFY(norvale::writeFileAtomically(path, content, &reason));
        QCOMPARE(readFile(path), content);
        QCOMPARE(entriesOf(disk.path()), QStringList{QStringLiteral("Kelvo.ini")});
    }
}

QTEST_GUILESS_MAIN(TestAtomicFile)
#include "tst_AtomicFile.moc"
