// Writing a profile file: order kept, other lines left alone, nothing touched
// without a write, and a failed save never damages the old file.
#include "shell/settings/ProfileFile.h"

#include "platform/files/AtomicFile.h"
#include "tests/support/SmallFileSystem.h"
#include "tests/support/TestFiles.h"
#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

using norvale::AtomicFileStep;
using norvale::ProfileFile;
using norvale::test::readFile;
using norvale::test::SmallFileSystem;
using norvale::test::writeFile;

// Registers AtomicFileStep with Qt's meta-type system so that interruptedSaveKeepsOldFile_data can
// use it as a column type and interruptedSaveKeepsOldFile can read it back with QFETCH.
Q_DECLARE_METATYPE(AtomicFileStep)

namespace {

// Hidden and system entries are included and only "." and ".." are left out, so a temporary file
// that a save leaves behind shows up in the comparisons.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// The six keys of the program, in the order it writes them.
QStringList programWrites()
{
    // Flat triples of section, key and value. Five go to LastValues and one to GeneralValues, so a
    // new file gets exactly two sections, in the order each is first written.
    return {"LastValues", "Loan",      "100000",     "LastValues",    "Interest", "8.75",
            "LastValues", "term",      "360",        "LastValues",    "Payment",  "786.7",
            "LastValues", "Frequency", "Monthly 12", "GeneralValues", "Run",      "1"};
}

// Every failed save in these tests must carry exactly this text. The path is given in native
// separators, so on Windows "C:/t/Kelvo.ini" is expected as "C:\t\Kelvo.ini".
QString expectedWriteError(const QString &path)
{
    return QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(path);
}

// Removes the seams however a test ends.
struct FaultGuard {
    // The hook stays installed until the guard is destroyed. The write limit is set separately by
    // the test, but the destructor resets it too, with 0.
    explicit FaultGuard(norvale::AtomicFileFault fault)
    {
        norvale::setAtomicFileFaultForTesting(std::move(fault));
    }
    ~FaultGuard()
    {
        norvale::setAtomicFileFaultForTesting({});
        norvale::setAtomicFileWriteLimitForTesting(0);
    }
};

// On success the caller expects an empty string, as fullDiskKeepsOldFile checks against QString().
// A failure of any kind other than File gets a prefix, so a wrong kind cannot pass a comparison
// with expectedWriteError.
QString flushError(ProfileFile &file)
{
    const norvale::Status flushed = file.flush();
    if (!flushed.ok() && flushed.kind() != norvale::ErrorKind::File)
        return QStringLiteral("an error of another kind: ") + flushed.message();
    return flushed.message();
}

void writeProgramValues(ProfileFile &file)
{
    const QStringList writes = programWrites();
    // The condition i + 2 < size stops at the last complete triple. For 18 entries the loop runs
    // with i = 0, 3, …, 15, and it never reads past the end.
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
        file.writeString(writes[i], writes[i + 1], writes[i + 2]);
}

} // namespace

class TestProfileWrite : public QObject {
    Q_OBJECT
private slots:
    void writeOrder_data();
    void writeOrder();
    void readThenWriteReadsTheSame_data();
    void readThenWriteReadsTheSame();
    void flushWithoutWritesTouchesNothing_data();
    void flushWithoutWritesTouchesNothing();
    void unwritableFileReportsPath_data();
    void unwritableFileReportsPath();
    void interruptedSaveKeepsOldFile_data();
    void interruptedSaveKeepsOldFile();
    void fullDiskKeepsOldFile();
};

// Each row gives the bytes before, a flat list of section/key/value triples, and the exact bytes
// the file must hold after one flush. A new file uses CR LF, and an existing file keeps its own
// line ends.
void TestProfileWrite::writeOrder_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QStringList>("writes"); // section, key, value, ...
    QTest::addColumn<QByteArray>("after");

    const QStringList writeAk = {"A", "k", "2"};
    const QStringList writeBy = {"B", "y", "2"};

    QTest::newRow("new file: sections in write order, CR LF")
        << false << QByteArray() << programWrites()
        << QByteArray("[LastValues]\r\nLoan=100000\r\nInterest=8.75\r\nterm=360\r\n"
                      "Payment=786.7\r\nFrequency=Monthly 12\r\n[GeneralValues]\r\nRun=1\r\n");
    QTest::newRow("existing order kept, values replaced")
        << true
        << QByteArray("[GeneralValues]\r\nRun=0\r\n[LastValues]\r\nFrequency=Daily 365\r\n"
                      "term=1\r\nPayment=2\r\nInterest=3\r\nLoan=4\r\n")
        << programWrites()
        << QByteArray("[GeneralValues]\r\nRun=1\r\n[LastValues]\r\nFrequency=Monthly 12\r\n"
                      "term=360\r\nPayment=786.7\r\nInterest=8.75\r\nLoan=100000\r\n");
    // The new key goes after the section's last key, so the blank line that ends [A] stays between
    // k=2 and [B].
    QTest::newRow("new key at the end of its section, before the blank line")
        << true << QByteArray("[A]\nx=1\n\n[B]\ny=1\n") << writeAk
        << QByteArray("[A]\nx=1\nk=2\n\n[B]\ny=1\n");
    // A comment directly above a section header belongs to that section, so the new key is placed
    // above "; about B" and not between the comment and [B].
    QTest::newRow("new key after the last key, a comment on the next section stays with it")
        << true << QByteArray("[A]\nx=1\n; about B\n[B]\n") << writeAk
        << QByteArray("[A]\nx=1\nk=2\n; about B\n[B]\n");
    QTest::newRow("new key in an empty section goes after its name")
        << true << QByteArray("[A]\n[B]\n") << writeAk << QByteArray("[A]\nk=2\n[B]\n");
    QTest::newRow("new section at the end of the file")
        << true << QByteArray("[A]\nx=1\n") << writeBy << QByteArray("[A]\nx=1\n[B]\ny=2\n");
    // Only the final line gains a line end. No other bytes change.
    QTest::newRow("last line without line end gets one")
        << true << QByteArray("[A]\nx=1") << writeBy << QByteArray("[A]\nx=1\n[B]\ny=2\n");
    // The file uses CR alone, so every line added to it ends in CR too.
    QTest::newRow("CR alone kept for new lines")
        << true << QByteArray("[A]\rx=1\r") << writeBy << QByteArray("[A]\rx=1\r[B]\ry=2\r");
    QTest::newRow("key found ignoring case keeps its spelling and section's")
        << true << QByteArray("[lastvalues]\nTERM = 1\n")
        << QStringList{"LastValues", "term", "360"} << QByteArray("[lastvalues]\nTERM=360\n");
    // Only the first k of the first matching section changes. The later k=9 and the second section
    // spelled [a] keep their bytes.
    QTest::newRow("duplicates kept, only the first changed")
        << true << QByteArray("[A]\nk=1\nk=9\n[a]\nk=3\n") << writeAk
        << QByteArray("[A]\nk=2\nk=9\n[a]\nk=3\n");
    // The \xff\xfe bytes are not valid text, yet they must come through unchanged, together with
    // the spacing and quotes of lines that are not written to.
    QTest::newRow("unknown keys, comments and stray lines kept byte for byte")
        << true
        << QByteArray("; top\r\n[A]\r\n  odd line  \r\nother = \"q\" \r\n\xff\xfe junk\r\n"
                      "k=1\r\n\r\n[Z]\r\nzz = 1\r\n")
        << writeAk
        << QByteArray("; top\r\n[A]\r\n  odd line  \r\nother = \"q\" \r\n\xff\xfe junk\r\n"
                      "k=2\r\n\r\n[Z]\r\nzz = 1\r\n");
    QTest::newRow("byte order mark kept, first section still found")
        << true << QByteArray("\xEF\xBB\xBF[A]\nk=1\n") << writeAk
        << QByteArray("\xEF\xBB\xBF[A]\nk=2\n");
    // The value is cut at its first line break, so the text after it cannot add a [B] section or
    // an x key to the file.
    QTest::newRow("value cut at its first line break: no stray lines")
        << false << QByteArray() << QStringList{"A", "k", "one\r\n[B]\nx=1"}
        << QByteArray("[A]\r\nk=one\r\n");
    // A value with blanks at either end is written inside double quotes, so that reading it back
    // does not trim them.
    QTest::newRow("value with blanks around it written in quotes")
        << false << QByteArray() << QStringList{"A", "k", " 12 "}
        << QByteArray("[A]\r\nk=\" 12 \"\r\n");
    // A value that is already enclosed in quotes gets one more pair of double quotes. Reading then
    // strips only the outer pair and returns 'a'.
    QTest::newRow("value in a pair of quotes written in another pair")
        << false << QByteArray() << QStringList{"A", "k", "'a'"}
        << QByteArray("[A]\r\nk=\"'a'\"\r\n");
    QTest::newRow("quote at one end only written bare")
        << false << QByteArray() << QStringList{"A", "k", "\"a"} << QByteArray("[A]\r\nk=\"a\r\n");
    QTest::newRow("later write of the same key wins")
        << false << QByteArray() << QStringList{"A", "k", "1", "A", "k", "2"}
        << QByteArray("[A]\r\nk=2\r\n");
}

// Runs the writes of one row, then checks that nothing appears on disk before the flush, that the
// bytes match exactly, and that no temporary file is left.
void TestProfileWrite::writeOrder()
{
    QFETCH(bool, fileExists);
    QFETCH(QByteArray, before);
    QFETCH(QStringList, writes);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
    if (fileExists)
        QVERIFY(writeFile(path, before));

    ProfileFile file(path);
    for (qsizetype i = 0; i + 2 < writes.size(); i += 3)
        file.writeString(writes[i], writes[i + 1], writes[i + 2]);
    // For a file that does not exist yet, the writes must stay in memory until flush is called.
    if (!fileExists)
        QVERIFY2(!QFile::exists(path), "written before the flush");
    QVERIFY(file.flush().ok());

    QCOMPARE(readFile(path), after);
    // No temporary file is left beside it.
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("Kelvo.ini")});
}

// The program writes back what it read; the file must then read the same.
void TestProfileWrite::readThenWriteReadsTheSame_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // For example, "k =  v w " reads as "v w", with the blanks after the key and around the value
    // trimmed, and is written back as "k=v w".
    QTest::newRow("a bare value stays bare, blanks around it trimmed")
        << QByteArray("[A]\nk =  v w \n") << "k"
        << "v w" << QByteArray("[A]\nk=v w\n");
    QTest::newRow("blanks inside quotes stay inside quotes")
        << QByteArray("[A]\nk=\" x \"\n") << "k"
        << " x " << QByteArray("[A]\nk=\" x \"\n");
    // Reading removes one pair of quotes, giving "x" with its quotes. Writing adds one pair back,
    // so the line does not change.
    QTest::newRow("a value in two pairs of quotes keeps the inner pair")
        << QByteArray("[A]\nk=\"\"x\"\"\n") << "k"
        << "\"x\"" << QByteArray("[A]\nk=\"\"x\"\"\n");
    // Blanks outside the quotes are trimmed and the outer quotes are removed, which leaves ` =
    // "250000`. That value begins with a blank, so writing puts it in quotes again.
    QTest::newRow("a quoted value that begins with a blank and ends in a quote")
        << QByteArray("[A]\nk = \" = \"250000\" \n") << "k"
        << " = \"250000" << QByteArray("[A]\nk=\" = \"250000\"\n");
    // Once the leading blanks are trimmed, the key is the U+FEFF character followed by k. The line
    // is written back without those blanks, so the mark stays in the key and the key is still
    // found.
    QTest::newRow("a key whose line comes to start with a byte order mark")
        << QByteArray("[A]\n  \xEF\xBB\xBFk=1\n") << QStringLiteral("\uFEFFk") << "1"
        << QByteArray("[A]\n\xEF\xBB\xBFk=1\n");
}

void TestProfileWrite::readThenWriteReadsTheSame()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
    QVERIFY(writeFile(path, before));
    {
        // The inner scope ends the object before the file is read back. The last check then parses
        // the file again from disk with a new object.
        ProfileFile file(path);
        QCOMPARE(file.value(QStringLiteral("A"), key), std::optional(value));
        file.writeString(QStringLiteral("A"), key, value);
        QVERIFY(file.flush().ok());
    }
    QCOMPARE(readFile(path), after);
    QCOMPARE(ProfileFile(path).value(QStringLiteral("A"), key), std::optional(value));
}

void TestProfileWrite::flushWithoutWritesTouchesNothing_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("writeAndFlushFirst");

    QTest::newRow("missing file is not created") << false << false;
    QTest::newRow("existing file is not rewritten") << true << false;
    // After a write has been flushed, a second flush with no writes in between must leave the file
    // alone.
    QTest::newRow("second flush after a write rewrites nothing") << true << true;
}

void TestProfileWrite::flushWithoutWritesTouchesNothing()
{
    QFETCH(bool, fileExists);
    QFETCH(bool, writeAndFlushFirst);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray content("[A]\r\nk=1\r\n");
    if (fileExists)
        QVERIFY(writeFile(path, content));

    ProfileFile file(path);
    if (writeAndFlushFirst) {
        file.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
        QVERIFY(file.flush().ok());
    }
    // Backdate the file, so any rewrite would show in its time stamp.
    const QDateTime past = QDateTime::currentDateTimeUtc().addDays(-3);
    if (fileExists) {
        QFile stamp(path);
        QVERIFY(stamp.open(QIODevice::ReadWrite));
        QVERIFY(stamp.setFileTime(past, QFileDevice::FileModificationTime));
    }
    // Making or renaming a temporary file in the folder would change the folder's own modification
    // time, so this catches a save even if the file's bytes come out the same.
    const QDateTime folderStamp = QFileInfo(dir.path()).lastModified();

    (void)file.value(QStringLiteral("A"), QStringLiteral("k"));
    QVERIFY(file.flush().ok());

    if (fileExists) {
        QCOMPARE(readFile(path), content);
        // The times are compared in whole seconds, because the file system may store modification
        // times less precisely than QDateTime.
        QCOMPARE(QFileInfo(path).lastModified().toSecsSinceEpoch(), past.toSecsSinceEpoch());
    } else {
        QVERIFY(!QFile::exists(path));
    }
    QCOMPARE(QFileInfo(dir.path()).lastModified(), folderStamp);
}

void TestProfileWrite::unwritableFileReportsPath_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder missing") << "missing folder";
    QTest::newRow("a folder stands in the file's place") << "folder at path";
    QTest::newRow("read-only file system") << "read-only medium";
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("existing file that cannot be read is not overwritten") << "unreadable file";
}

void TestProfileWrite::unwritableFileReportsPath()
{
    QFETCH(QString, kind);

    // Permission bits do not stop root: those cases run as "nobody" then.
    const bool needsPermissions = kind == "read-only folder" || kind == "unreadable file";
    if (needsPermissions && norvale::test::permissionsDoNotApply()) {
        norvale::test::runCurrentCaseAsNobody();
        return;
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray oldContent("[A]\nk=old\nunknown=kept\n");
    bool hasOldFile = false;

    if (kind == "missing folder") {
        path = dir.filePath(QStringLiteral("not-there/Kelvo.ini"));
    } else if (kind == "folder at path") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Kelvo.ini")));
    } else if (kind == "read-only medium") {
        // The /proc/self check shows whether /proc is mounted. The case is skipped on systems
        // without it.
        if (!QFileInfo(QStringLiteral("/proc/self")).exists())
            QSKIP("needs a read-only file system at /proc");
        path = QStringLiteral("/proc/Kelvo.ini");
    } else if (kind == "read-only folder") {
        QVERIFY(writeFile(path, oldContent));
        hasOldFile = true;
        // With read and execute for the owner only, the folder can be listed and the old file
        // reached, but no new entry can be made in the folder. The row expects the save to fail
        // with the old bytes unchanged.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    } else if (kind == "unreadable file") {
        QVERIFY(writeFile(path, oldContent));
        hasOldFile = true;
        // With write permission only, the old content cannot be read. Rewriting the file would
        // then drop the line unknown=kept, so the save must fail and leave the file as it was.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }

    ProfileFile file(path);
    file.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("new"));
    const QString message = flushError(file);
    // Permissions are restored before any comparison, so a failing QCOMPARE still lets
    // QTemporaryDir delete the folder. The results are ignored, because the paths do not exist in
    // every case.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);

    QCOMPARE(message, expectedWriteError(path));
    if (hasOldFile)
        QCOMPARE(readFile(path), oldContent);
}

// Each system call of the save refused in turn: the save reports the
// path, the old file keeps its exact bytes and nothing is left beside it.
void TestProfileWrite::interruptedSaveKeepsOldFile_data()
{
    // Five failure points, each run against an existing file and against a new one, make ten rows.
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<AtomicFileStep>("failingStep");
    QTest::addColumn<int>("failingCall"); // which call of that step fails, from 1

    const struct {
        const char *name;
        AtomicFileStep step;
        int call;
    } steps[] = {
        {"temporary file cannot be made", AtomicFileStep::Create, 1},
        {"disk full at the start of the content", AtomicFileStep::Write, 1},
        {"disk full half way", AtomicFileStep::Write, 2},
        {"content cannot be synced to disk", AtomicFileStep::Sync, 1},
        {"the old file cannot be replaced", AtomicFileStep::Rename, 1},
    };
    for (const auto &step : steps) {
        QTest::addRow("%s, existing file", step.name) << true << step.step << step.call;
        QTest::addRow("%s, new file", step.name) << false << step.step << step.call;
    }
}

void TestProfileWrite::interruptedSaveKeepsOldFile()
{
    QFETCH(bool, fileExists);
    QFETCH(AtomicFileStep, failingStep);
    QFETCH(int, failingCall);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray oldContent("[LastValues]\r\nLoan=5\r\n; mine\r\n[GeneralValues]\r\nRun=1\r\n");
    if (fileExists)
        QVERIFY(writeFile(path, oldContent));

    QList<AtomicFileStep> stepsSeen;
    // Every step is recorded before it is checked, so count() includes the current call. With
    // Write and call 2, the first Write gets 0 and the second gets ENOSPC.
    const FaultGuard guard([&](AtomicFileStep step) {
        stepsSeen.append(step);
        return step == failingStep && stepsSeen.count(step) == failingCall ? ENOSPC : 0;
    });
    // The content goes to the system in two halves.
    norvale::setAtomicFileWriteLimitForTesting(50);
    ProfileFile file(path);
    writeProgramValues(file);
    const QString message = flushError(file);

    // The save must stop at the refused call. The failing step is the last step seen and it is not
    // retried.
    QCOMPARE(stepsSeen.count(failingStep), failingCall);
    QCOMPARE(stepsSeen.last(), failingStep);
    QCOMPARE(message, expectedWriteError(path));
    if (fileExists) {
        QCOMPARE(readFile(path), oldContent);
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("Kelvo.ini")});
    } else {
        // For a new file nothing may remain after the failure, neither an empty Kelvo.ini nor a
        // temporary file.
        QCOMPARE(entriesOf(dir.path()), QStringList());
    }
}

// The system itself refuses the write (a full tmpfs): the save fails with
// the path, the old file keeps its bytes; once space is freed the same file
// object saves normally.
void TestProfileWrite::fullDiskKeepsOldFile()
{
    SmallFileSystem disk;
    REQUIRE_SMALL_FILE_SYSTEM(disk);
    const QString path = disk.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray oldContent("[LastValues]\r\nLoan=250000\r\n[GeneralValues]\r\nRun=1\r\n");
    QVERIFY(writeFile(path, oldContent));
    // After the fill, the only entries are the filler and the old file, as the listing below
    // confirms. Any new content has nowhere to go.
    QVERIFY(disk.fill());

    ProfileFile file(path);
    writeProgramValues(file);
    QCOMPARE(flushError(file), expectedWriteError(path));
    QCOMPARE(readFile(path), oldContent);
    QCOMPARE(entriesOf(disk.path()), QStringList({SmallFileSystem::fillerName(), "Kelvo.ini"}));

    // After the failed flush the writes are still pending. This flush has no new writes before it,
    // yet it must save them once space has been freed.
    disk.release();
    QCOMPARE(flushError(file), QString());
    QCOMPARE(readFile(path),
             QByteArray("[LastValues]\r\nLoan=100000\r\nInterest=8.75\r\nterm=360\r\n"
                        "Payment=786.7\r\nFrequency=Monthly 12\r\n[GeneralValues]\r\nRun=1\r\n"));
    // Releasing the disk removes the filler, and the save leaves no temporary file behind.
    QCOMPARE(entriesOf(disk.path()), QStringList{QStringLiteral("Kelvo.ini")});
}

QTEST_GUILESS_MAIN(TestProfileWrite)
#include "tst_ProfileWrite.moc"
