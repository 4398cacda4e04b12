// Starting a downloaded update: what counts as a program, how run parameters
// split, what the desktop is asked, and that only a verified file starts.

#include "platform/QtDesktop.h"
#include "tests/update/signature/MinisignTool.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TestMain.h"
#include "update/launch/RunParams.h"
#include "update/launch/UpdateLauncher.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using norvale::test::FakeDesktop;
using norvale::test::MinisignTool;
using namespace norvale::update;

namespace {

// Which desktop call a row expects: none at all, starting the file as a program, or opening it as
// a document.
enum class Request { None, Start, Open };

// Unix mode bits <-> Qt permissions (owner, group, other; the "user" flags
// only mirror the owner's for files we own).
const std::pair<int, QFileDevice::Permission> modeBits[] = {
    {0400, QFileDevice::ReadOwner}, {0200, QFileDevice::WriteOwner}, {0100, QFileDevice::ExeOwner},
    {0040, QFileDevice::ReadGroup}, {0020, QFileDevice::WriteGroup}, {0010, QFileDevice::ExeGroup},
    {0004, QFileDevice::ReadOther}, {0002, QFileDevice::WriteOther}, {0001, QFileDevice::ExeOther},
};

// Sets each Qt flag whose mode bit is present. For example, 0640 gives ReadOwner, WriteOwner and
// ReadGroup. Flags outside the table, such as the user flags, stay unset.
QFileDevice::Permissions permissionsOf(int mode)
{
    QFileDevice::Permissions permissions;
    for (const auto &[bit, permission] : modeBits) {
        if (mode & bit)
            permissions |= permission;
    }
    return permissions;
}

// Works in reverse: each mode bit whose Qt flag the file has is set, so only owner, group and
// other flags count. A file written with 0740 reads back as 0740.
int modeOf(const QString &path)
{
    const QFileDevice::Permissions permissions = QFile::permissions(path);
    int mode = 0;
    for (const auto &[bit, permission] : modeBits) {
        if (permissions & permission)
            mode |= bit;
    }
    return mode;
}

// Creates or truncates the file and writes all of the content. It then applies the mode, which
// defaults to 0644 with no execute bit; the refusal checks compare against that mode. It fails on
// an open error, a short write or a failed permission change.
bool writeFile(const QString &path, const QByteArray &content, int mode = 0644)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        return false;
    // Closes the file so the content is complete before the mode is applied. The result is whether
    // the mode could be set.
    file.close();
    return QFile::setPermissions(path, permissionsOf(mode));
}

// "\177" is the 0x7F that opens the ELF magic.
const QByteArray elfHeader("\177ELF\x02\x01\x01\x00\x00\x00\x00\x00", 12);
// Starts with "#!" so the tests expect it to count as a program, and it ends at once if it is
// really run.
const QByteArray shellScript("#!/bin/sh\nexit 0\n");

// Writes its arguments, one a line, to the file named by the first one; the
// rename makes the file appear only when complete.
const QByteArray
    markerScript("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$1.part\" && mv \"$1.part\" \"$1\"\n");

} // namespace

// Registers Request so it can be the type of a QTest data column.
Q_DECLARE_METATYPE(Request)

class TestUpdateLauncher : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void recognisesProgramFiles_data();
    void recognisesProgramFiles();
    void splitsRunParamsLikeAShell_data();
    void splitsRunParamsLikeAShell();
    void startsProgramsAndOpensOtherFiles_data();
    void startsProgramsAndOpensOtherFiles();
    void startsOnlyVerifiedFiles_data();
    void startsOnlyVerifiedFiles();
    void realStartOnlyWhenVerified_data();
    void realStartOnlyWhenVerified();

private:
    // Only valid while a row runs, because m_dir is created in init and dropped in cleanup.
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    // Working folder at start. The relative-path row moves into a temporary folder that cleanup
    // deletes, so cleanup has to return here first.
    QString m_startFolder;
    // A new folder for each data row, so files never carry over from one row to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set only when the minisign tool is available. While it is null, the signature tests skip in
    // their data functions.
    std::unique_ptr<MinisignTool> m_tool;
    // Holds the keys and the files signed in data functions. Those functions run outside init and
    // cleanup, when m_dir does not exist.
    std::unique_ptr<QTemporaryDir> m_keyDir;
    // The key whose public half the tests pass as the update key. Signatures from m_other must be
    // refused.
    MinisignTool::KeyPair m_maker;
    MinisignTool::KeyPair m_other;
};

// Records the start folder before anything can return early, so cleanup can always restore it. The
// keys are made once and shared by all rows.
void TestUpdateLauncher::initTestCase()
{
    m_startFolder = QDir::currentPath();
    // Without the tool, m_tool stays null and the tests that need it skip.
    if (!MinisignTool::available())
        return;
    m_keyDir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_keyDir->isValid());
    m_tool = std::make_unique<MinisignTool>(m_keyDir->path());
    m_maker = m_tool->generateKeyPair(QStringLiteral("maker"));
    // An empty public key means generation failed; the tool's last error is shown.
    QVERIFY2(!m_maker.publicKey.isEmpty(), qPrintable(m_tool->lastError()));
    m_other = m_tool->generateKeyPair(QStringLiteral("other"));
    QVERIFY2(!m_other.publicKey.isEmpty(), qPrintable(m_tool->lastError()));
}

void TestUpdateLauncher::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestUpdateLauncher::cleanup()
{
    // Leaves the temporary folder before deleting it, because the relative-path row made it the
    // current folder.
    QDir::setCurrent(m_startFolder);
    m_dir.reset();
}

// The rows show that only the first bytes decide: "#!" at offset zero, or the full, case-exact ELF
// magic. A leading space, a cut-short magic and other formats' headers all count as no program.
void TestUpdateLauncher::recognisesProgramFiles_data()
{
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<bool>("program");

    QTest::newRow("ELF executable") << elfHeader << true;
    QTest::newRow("shell script") << shellScript << true;
    QTest::newRow("bare interpreter mark") << QByteArray("#!") << true;
    QTest::newRow("plain text") << QByteArray("Read me first.\n") << false;
    QTest::newRow("empty file") << QByteArray("") << false;
    QTest::newRow("comment that is no interpreter line") << QByteArray("# notes\n") << false;
    QTest::newRow("interpreter mark after a space") << QByteArray(" #!/bin/sh\n") << false;
    QTest::newRow("ELF magic cut short") << QByteArray("\177EL") << false;
    QTest::newRow("ELF magic in lower case") << QByteArray("\177elf\x02") << false;
    QTest::newRow("Windows program") << QByteArray("MZ\x90\x00\x03", 5) << false;
    QTest::newRow("zip archive") << QByteArray("PK\x03\x04\x14\x00", 6) << false;
    // A null array here, unlike the empty but non-null one of the empty-file row, makes the test
    // write no file.
    QTest::newRow("missing file") << QByteArray() << false;
}

void TestUpdateLauncher::recognisesProgramFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, program);

    const QString file = path(QStringLiteral("download"));
    // isNull, not isEmpty, separates "no file" from "empty file".
    if (!content.isNull())
        QVERIFY(writeFile(file, content));
    QCOMPARE(isProgramFile(file), program);
}

// Quotes and backslashes group words much as a shell does, but nothing is expanded or interpreted.
// Variables, globs, tildes, pipes and redirections come through as literal words.
void TestUpdateLauncher::splitsRunParamsLikeAShell_data()
{
    QTest::addColumn<QString>("runParams");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("only blanks") << " \t \n " << QStringList{};
    QTest::newRow("words") << "/S /D=here" << QStringList{"/S", "/D=here"};
    QTest::newRow("runs of blanks") << "  -a \t\t-b\n-c  " << QStringList{"-a", "-b", "-c"};
    QTest::newRow("double quotes keep blanks")
        << R"(--dir "My Programs/Loan" -q)" << QStringList{"--dir", "My Programs/Loan", "-q"};
    QTest::newRow("single quotes keep blanks")
        << "'two words' three" << QStringList{"two words", "three"};
    QTest::newRow("empty quotes give an empty argument")
        << R"(a "" '' b)" << QStringList{"a", "", "", "b"};
    // Worked example: --name=, 'Free ', Loan, " Calc" and ! touch with no blank between them, so
    // they join into the single word --name=Free Loan Calc!.
    QTest::newRow("quoted pieces join into one word")
        << R"(--name='Free 'Loan" Calc"!)" << QStringList{"--name=Free Loan Calc!"};
    QTest::newRow("backslash keeps a blank") << R"(a\ b c)" << QStringList{"a b", "c"};
    QTest::newRow("backslash keeps a quote") << R"(it\'s \"x\")" << QStringList{"it's", "\"x\""};
    QTest::newRow("escapes inside double quotes")
        << R"("say \"hi\" \\ \$HOME \q")" << QStringList{R"(say "hi" \ $HOME \q)"};
    QTest::newRow("backslash is literal in single quotes")
        << R"('C:\Program Files\' x)" << QStringList{R"(C:\Program Files\)", "x"};
    // The backslash and the newline both vanish, so ab and cd join into one word.
    QTest::newRow("backslash-newline joins the line") << "ab\\\ncd e" << QStringList{"abcd", "e"};
    QTest::newRow("shell syntax stays literal")
        << "a;b | c $HOME `id` > out *.txt ~"
        << QStringList{"a;b", "|", "c", "$HOME", "`id`", ">", "out", "*.txt", "~"};
    // An unclosed quote is no error; the quoted text runs to the end as one word.
    QTest::newRow("unclosed quote runs to the end") << R"(a "b c)" << QStringList{"a", "b c"};
    QTest::newRow("trailing backslash stays") << R"(a b\)" << QStringList{"a", "b\\"};
}

void TestUpdateLauncher::splitsRunParamsLikeAShell()
{
    QFETCH(QString, runParams);
    QFETCH(QStringList, arguments);

    QCOMPARE(splitRunParams(runParams), arguments);
}

// Modes are Unix octal values. desktopSucceeds is the answer the fake desktop gives. relativePath
// passes only the file name, with the row's folder as the current folder.
void TestUpdateLauncher::startsProgramsAndOpensOtherFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content"); // null: no file at all
    QTest::addColumn<int>("modeBefore");
    QTest::addColumn<QString>("runParams");
    QTest::addColumn<bool>("desktopSucceeds");
    QTest::addColumn<bool>("relativePath");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("modeAfter");
    QTest::addColumn<bool>("result");

    // 0640 becomes 0740: only the owner execute bit, 0100, is added. The single-quoted 'to here'
    // stays one argument.
    QTest::newRow("script gets the owner's execute bit and its parameters")
        << "setup.sh" << shellScript << 0640 << "--quiet 'to here'" << true << false
        << Request::Start << QStringList{"--quiet", "to here"} << 0740 << true;
    QTest::newRow("ELF program started without parameters")
        << "setup" << elfHeader << 0604 << "" << true << false << Request::Start << QStringList{}
        << 0704 << true;
    // 0751 already has the owner execute bit, so the mode stays as it is.
    QTest::newRow("program that is already executable keeps its mode")
        << "setup" << elfHeader << 0751 << "" << true << false << Request::Start << QStringList{}
        << 0751 << true;
    // The started program must be the absolute path, so the relative name is resolved against the
    // current folder.
    QTest::newRow("relative path is started as the absolute file")
        << "setup.sh" << shellScript << 0644 << "" << true << true << Request::Start
        << QStringList{} << 0744 << true;
    // Even when the start fails, the file is left at 0744. The execute bit is set before the
    // desktop is asked.
    QTest::newRow("failed program start")
        << "setup.sh" << shellScript << 0644 << "" << false << false << Request::Start
        << QStringList{} << 0744 << false;
    // For a file that is not a program, the run parameters are dropped and the mode is untouched.
    QTest::newRow("text file opened through the desktop, not made executable")
        << "read me.txt" << QByteArray("Read me.\n") << 0644 << "--ignored" << true << false
        << Request::Open << QStringList{} << 0644 << true;
    QTest::newRow("zip archive opened through the desktop")
        << "update.zip" << QByteArray("PK\x03\x04", 4) << 0600 << "" << true << false
        << Request::Open << QStringList{} << 0600 << true;
    QTest::newRow("failed open") << "update.zip" << QByteArray("PK\x03\x04", 4) << 0600 << ""
                                 << false << false << Request::Open << QStringList{} << 0600
                                 << false;
    // With no file, startFile returns false before any desktop call. The mode columns are not
    // checked.
    QTest::newRow("missing file asks nothing")
        << "gone.sh" << QByteArray() << 0 << "" << true << false << Request::None << QStringList{}
        << 0 << false;
}

void TestUpdateLauncher::startsProgramsAndOpensOtherFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, modeBefore);
    QFETCH(QString, runParams);
    QFETCH(bool, desktopSucceeds);
    QFETCH(bool, relativePath);
    QFETCH(Request, request);
    QFETCH(QStringList, arguments);
    QFETCH(int, modeAfter);
    QFETCH(bool, result);

    const QString file = path(fileName);
    if (!content.isNull())
        QVERIFY(writeFile(file, content, modeBefore));
    // The row's answer is queued for both calls, because only the expected kind of request is
    // made.
    FakeDesktop fake;
    fake.startResults.enqueue(desktopSucceeds);
    fake.openResults.enqueue(desktopSucceeds);
    // Makes the bare file name refer to the file just written. cleanup moves back out.
    if (relativePath)
        QVERIFY(QDir::setCurrent(m_dir->path()));

    QCOMPARE(startFile(relativePath ? fileName : file, runParams), result);

    // Exactly one request of the expected kind, and none of the other kind.
    QCOMPARE(fake.startedPrograms.size(), request == Request::Start ? 1 : 0);
    QCOMPARE(fake.openedTargets.size(), request == Request::Open ? 1 : 0);
    if (request == Request::Start) {
        QCOMPARE(fake.startedPrograms.constFirst().program, file);
        QCOMPARE(fake.startedPrograms.constFirst().arguments, arguments);
    }
    if (request == Request::Open) {
        // The target must be a local-file URL whose path is the absolute file.
        const QUrl target(fake.openedTargets.constFirst());
        QVERIFY2(target.isLocalFile(), qPrintable(target.toString()));
        QCOMPARE(target.toLocalFile(), file);
    }
    // The mode can only be read back when a file was written.
    if (!content.isNull())
        QCOMPARE(modeOf(file), modeAfter);
}

// contentAfterSigning replaces the file's bytes after the signature was made, so the signature no
// longer matches them. A skip here skips every row of the test.
void TestUpdateLauncher::startsOnlyVerifiedFiles_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("minisig");
    QTest::addColumn<QString>("publicKey");
    QTest::addColumn<QByteArray>("contentAfterSigning"); // null: unchanged
    QTest::addColumn<Request>("request");
    if (!m_tool)
        QSKIP("the minisign tool is not installed");

    // Each row signs its own file in the key folder; the test copies it.
    const auto signedBy = [this](const MinisignTool::KeyPair &keyPair, const QByteArray &content) {
        const QString file = QDir(m_keyDir->path()).filePath(QStringLiteral("to-sign"));
        if (!writeFile(file, content))
            return QByteArray();
        return m_tool->sign(keyPair, file, MinisignTool::Form::Prehashed);
    };
    const QString key = m_maker.publicKey;
    const QByteArray text("Read me.\n");

    QTest::newRow("program signed by the maker")
        << "setup.sh" << shellScript << signedBy(m_maker, shellScript) << key << QByteArray()
        << Request::Start;
    QTest::newRow("text file signed by the maker")
        << "readme.txt" << text << signedBy(m_maker, text) << key << QByteArray() << Request::Open;
    QTest::newRow("program signed by another key")
        << "setup.sh" << shellScript << signedBy(m_other, shellScript) << key << QByteArray()
        << Request::None;
    QTest::newRow("text file signed by another key")
        << "readme.txt" << text << signedBy(m_other, text) << key << QByteArray() << Request::None;
    QTest::newRow("program without signature")
        << "setup.sh" << shellScript << QByteArray() << key << QByteArray() << Request::None;
    // With an empty public key, even the maker's valid signature must be refused.
    QTest::newRow("no update key in this build")
        << "setup.sh" << shellScript << signedBy(m_maker, shellScript) << QString() << QByteArray()
        << Request::None;
    QTest::newRow("program changed after signing")
        << "setup.sh" << shellScript << signedBy(m_maker, shellScript) << key
        << QByteArray("#!/bin/sh\necho changed\n") << Request::None;
}

void TestUpdateLauncher::startsOnlyVerifiedFiles()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, minisig);
    QFETCH(QString, publicKey);
    QFETCH(QByteArray, contentAfterSigning);
    QFETCH(Request, request);

    const QString file = path(fileName);
    // The file is written with the default 0644, so a refused program can be shown to be left
    // without execute permission.
    QVERIFY(writeFile(file, contentAfterSigning.isNull() ? content : contentAfterSigning));
    FakeDesktop fake;

    // The result must be true exactly when some desktop request is expected. The run parameters
    // "-x" should reach a started program as one argument.
    QCOMPARE(verifyThenStart(file, minisig, publicKey, QStringLiteral("-x")),
             request != Request::None);

    QCOMPARE(fake.startedPrograms.size(), request == Request::Start ? 1 : 0);
    QCOMPARE(fake.openedTargets.size(), request == Request::Open ? 1 : 0);
    if (request == Request::Start)
        QCOMPARE(fake.startedPrograms.constFirst().arguments, QStringList{"-x"});
    // A refused program is left as it was downloaded, not executable.
    if (request == Request::None)
        QCOMPARE(modeOf(file), 0644);
}

// Signs the marker script in the key folder. The test writes the same bytes into its own folder,
// so the signature still matches there.
void TestUpdateLauncher::realStartOnlyWhenVerified_data()
{
    QTest::addColumn<QByteArray>("minisig");
    QTest::addColumn<bool>("started");
    if (!m_tool)
        QSKIP("the minisign tool is not installed");

    const QString source = QDir(m_keyDir->path()).filePath(QStringLiteral("marker.sh"));
    QVERIFY(writeFile(source, markerScript));
    QTest::newRow("signed by the maker")
        << m_tool->sign(m_maker, source, MinisignTool::Form::Prehashed) << true;
    QTest::newRow("signed by another key")
        << m_tool->sign(m_other, source, MinisignTool::Form::Prehashed) << false;
    QTest::newRow("unsigned") << QByteArray() << false;
}

// Installs a real QtDesktop so a verified script actually runs. The scope guard removes it again
// on every exit, including failed checks, before qtDesktop is destroyed.
void TestUpdateLauncher::realStartOnlyWhenVerified()
{
    QFETCH(QByteArray, minisig);
    QFETCH(bool, started);

    norvale::QtDesktop qtDesktop;
    norvale::setDesktop(&qtDesktop);
    const auto uninstall = qScopeGuard([] { norvale::setDesktop(nullptr); });

    const QString script = path(QStringLiteral("update.sh"));
    QVERIFY(writeFile(script, markerScript));
    const QString marker = path(QStringLiteral("marker.txt"));
    // The marker path is single-quoted so blanks in the temporary path keep it as one argument.
    // 'two words' checks that quoting reaches the started process.
    const QString runParams = QStringLiteral("'%1' 'two words'").arg(marker);

    QCOMPARE(verifyThenStart(script, minisig, m_maker.publicKey, runParams), started);

    if (started) {
        // The script runs on its own, so the test polls for up to 15 seconds. The rename in
        // markerScript means the marker appears only once it is complete.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 15000);
        QFile written(marker);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // printf writes each argument on its own line: first the marker path, then "two words".
        QCOMPARE(written.readAll(), (marker + QStringLiteral("\ntwo words\n")).toUtf8());
    } else {
        // Gives a script that was wrongly started a second to write the marker. The script must
        // also still have its downloaded mode, 0644.
        QTest::qWait(1000);
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(modeOf(script), 0644);
    }
}

NORVALE_TEST_MAIN(TestUpdateLauncher)

#include "tst_UpdateLauncher.moc"
