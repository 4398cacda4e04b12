// Finding the settings file whatever the case of its name, and choosing its
// folder when the program's own folder cannot be written or is the folder the
// program was installed to.
#include "shell/settings/SettingsLocation.h"

#include "tests/support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestSettingsLocation : public QObject {
    Q_OBJECT
private slots:
    void findFileIgnoringCase_data();
    void findFileIgnoringCase();
    void settingsFolder_data();
    void settingsFolder();
    void settingsFolderOfCopy_data();
    void settingsFolderOfCopy();
};

// For each row, the files or folders in `entries` are created, and the path returned for `asked`
// must be the folder joined with `expected`.
void TestSettingsLocation::findFileIgnoringCase_data()
{
    QTest::addColumn<QStringList>("entries"); // a trailing "/" makes a folder
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    QTest::newRow("same spelling") << QStringList{"Kelvo.ini"} << "Kelvo.ini"
                                   << "Kelvo.ini";
    QTest::newRow("reading spelling finds the written file")
        << QStringList{"Kelvo.ini"} << "kelvo.Ini"
        << "Kelvo.ini";
    QTest::newRow("writing spelling finds a hand-made file")
        << QStringList{"KELVO.INI"} << "Kelvo.ini"
        << "KELVO.INI";
    // When no entry matches, the asked spelling is returned, so a file can later be made at that
    // path.
    QTest::newRow("no file: the asked spelling") << QStringList{} << "Kelvo.ini"
                                                 << "Kelvo.ini";
    // Only the whole name is compared, ignoring case. A longer or shorter name is a different
    // file, even when one name contains the other.
    QTest::newRow("similar names are other files")
        << QStringList{"kelvo.ini.bak", "xkelvo.ini", "kelvo.in"} << "Kelvo.ini"
        << "Kelvo.ini";
    QTest::newRow("a folder of that name is no file") << QStringList{"kelvo.ini/"} << "Kelvo.ini"
                                                      << "Kelvo.ini";
    // Both spellings exist, and the exact match "kelvo.Ini" is not preferred. Both rows resolve to
    // "Kelvo.ini", so reading and writing always use the same file.
    QTest::newRow("two spellings: reading meets the same file as writing")
        << QStringList{"kelvo.Ini", "Kelvo.ini"} << "kelvo.Ini"
        << "Kelvo.ini";
    QTest::newRow("two spellings: writing meets the same file as reading")
        << QStringList{"kelvo.Ini", "Kelvo.ini"} << "Kelvo.ini"
        << "Kelvo.ini";
}

void TestSettingsLocation::findFileIgnoringCase()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, asked);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &entry : entries) {
        if (entry.endsWith(u'/')) {
            QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
        } else {
            QFile file(dir.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(norvale::findFileIgnoringCase(dir.path(), asked), dir.filePath(expected));
    // A trailing separator on the folder changes nothing.
    QCOMPARE(norvale::findFileIgnoringCase(dir.path() + u'/', asked), dir.filePath(expected));
}

// Each row sets up the program's folder, optionally places a settings file in it in some spelling,
// and says whether the fallback folder must be chosen. When chosen, the fallback must also be
// created.
void TestSettingsLocation::settingsFolder_data()
{
    QTest::addColumn<QString>("programFolderKind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("settingsFileThere");
    QTest::addColumn<bool>("expectFallback");

    QTest::newRow("writable folder without file: program folder") << "writable"
                                                                  << "Kelvo.ini" << false << false;
    QTest::newRow("writable folder with file: program folder") << "writable"
                                                               << "Kelvo.ini" << true << false;
    QTest::newRow("read-only file system without file: fallback, created")
        << "read-only medium"
        << "Kelvo.ini" << false << true;
    // /proc holds a file "version": it stands in for a settings file there.
    QTest::newRow("read-only file system holding the file in another case: program folder")
        << "read-only medium"
        << "VERSION" << true << false;
    QTest::newRow("read-only folder without file: fallback, created")
        << "read-only folder"
        << "Kelvo.ini" << false << true;
    QTest::newRow("read-only folder holding the file in another case: program folder")
        << "read-only folder"
        << "kelvo.Ini" << true << false;
    // The program folder is never created in this case, so the settings folder cannot be placed
    // there.
    QTest::newRow("missing folder: fallback") << "missing"
                                              << "Kelvo.ini" << false << true;
}

void TestSettingsLocation::settingsFolder()
{
    QFETCH(QString, programFolderKind);
    QFETCH(QString, fileName);
    QFETCH(bool, settingsFileThere);
    QFETCH(bool, expectFallback);

    // Permission bits do not stop root: those cases run as "nobody" then.
    if (programFolderKind == "read-only folder" && norvale::test::permissionsDoNotApply()) {
        norvale::test::runCurrentCaseAsNobody();
        return;
    }

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString programFolder = dir.filePath(QStringLiteral("program"));
    const QString fallback = dir.filePath(QStringLiteral("config/norvale"));

    if (programFolderKind == "read-only medium") {
        if (!QFileInfo::exists(QStringLiteral("/proc/version")))
            QSKIP("needs a read-only file system at /proc");
        programFolder = QStringLiteral("/proc");
    } else if (programFolderKind != "missing") {
        QVERIFY(QDir().mkpath(programFolder));
        if (settingsFileThere) {
            // The name "KELVO.ini" differs in case from every name the rows ask for, so only a
            // lookup that ignores case can find it.
            QFile file(QDir(programFolder).filePath(QStringLiteral("KELVO.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (programFolderKind == "read-only folder") {
            QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
        }
    }
    const auto entriesOfProgramFolder = [&] {
        return QDir(programFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList entriesBefore = entriesOfProgramFolder();

    const QString chosen = norvale::settingsFolder(programFolder, fileName, fallback);
    // Write permission is restored before the comparisons, so the temporary folder can be removed.
    // On /proc this call fails, and its result is ignored.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(chosen, expectFallback ? fallback : programFolder);
    // The fallback must exist as a folder exactly when it is chosen, and it must not be created
    // otherwise.
    QCOMPARE(QFileInfo(fallback).isDir(), expectFallback);
    // Trying whether a file can be made there leaves nothing behind.
    if (programFolderKind == "writable")
        QCOMPARE(entriesOfProgramFolder(), entriesBefore);
}

// Each row runs the program from `programAt`, with `installedAt` as the known install folder, and
// the settings file may be present. The fallback is chosen only when the program's folder is the
// installed folder itself.
void TestSettingsLocation::settingsFolderOfCopy_data()
{
    // Paths inside a temporary folder laid out as an install prefix:
    //   prefix/bin         the folder the program was installed to
    //   prefix/bin2        a folder whose name begins with it
    //   prefix-link        a link to prefix (like /bin and /usr/bin on a merged /usr)
    //   link-to-bin        a link to prefix/bin
    //   other/bin          the bin folder of another prefix
    //   usb                a folder anywhere else
    QTest::addColumn<QString>("programAt");
    QTest::addColumn<QString>("installedAt"); // empty: no installed folder known
    QTest::addColumn<bool>("settingsFileThere");
    QTest::addColumn<bool>("expectFallback");

    // The installed folder is left for the user's folder even when it can be written to, or
    // already holds a settings file.
    QTest::newRow("run from the installed folder, which can be written: user's folder")
        << "prefix/bin" << "prefix/bin" << false << true;
    QTest::newRow("installed folder holding another user's settings file: user's folder")
        << "prefix/bin" << "prefix/bin" << true << true;
    QTest::newRow("installed folder reached through a link: user's folder")
        << "link-to-bin" << "prefix/bin" << false << true;
    QTest::newRow("installed folder named through a linked prefix: user's folder")
        << "prefix/bin" << "prefix-link/bin" << false << true;
    QTest::newRow("installed folder written with a trailing separator: user's folder")
        << "prefix/bin" << "prefix/bin/" << false << true;
    QTest::newRow("copy in a folder anywhere else: beside itself")
        << "usb" << "prefix/bin" << false << false;
    QTest::newRow("copy with its settings file anywhere else: beside itself")
        << "usb" << "prefix/bin" << true << false;
    QTest::newRow("copy in the bin folder of another prefix: beside itself")
        << "other/bin" << "prefix/bin" << false << false;
    // The comparison is made on whole folders, so prefix/bin2 does not count as the installed
    // folder prefix/bin, although its name begins with it.
    QTest::newRow("copy in a folder whose name begins with the installed one: beside itself")
        << "prefix/bin2" << "prefix/bin" << false << false;
    QTest::newRow("installed folder that does not exist: beside itself")
        << "usb" << "never-installed/bin" << false << false;
    QTest::newRow("no installed folder known: beside itself") << "usb" << "" << false << false;
}

void TestSettingsLocation::settingsFolderOfCopy()
{
    QFETCH(QString, programAt);
    QFETCH(QString, installedAt);
    QFETCH(bool, settingsFileThere);
    QFETCH(bool, expectFallback);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    // Only these folders are created. "never-installed/bin" and "home" do not exist, so choosing
    // the fallback must also create the folders above it.
    for (const char *folder : {"prefix/bin", "prefix/bin2", "other/bin", "usb"})
        QVERIFY(root.mkpath(QString::fromLatin1(folder)));
    // These calls make symbolic links. The rows with links expect both sides to be resolved before
    // the comparison.
    QVERIFY(QFile::link(root.filePath(QStringLiteral("prefix")),
                        root.filePath(QStringLiteral("prefix-link"))));
    QVERIFY(QFile::link(root.filePath(QStringLiteral("prefix/bin")),
                        root.filePath(QStringLiteral("link-to-bin"))));

    const QString programFolder = root.filePath(programAt);
    const QString installedFolder = installedAt.isEmpty() ? QString() : root.filePath(installedAt);
    const QString fallback = root.filePath(QStringLiteral("home/.config/norvale"));
    if (settingsFileThere) {
        QFile file(QDir(programFolder).filePath(QStringLiteral("Kelvo.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const auto entriesOfProgramFolder = [&] {
        return QDir(programFolder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList entriesBefore = entriesOfProgramFolder();

    // The asked name "kelvo.Ini" differs in case from the "Kelvo.ini" that some rows create, and
    // neither spelling changes which folder is chosen.
    const QString chosen = norvale::settingsFolderOfCopy(programFolder, installedFolder,
                                                         QStringLiteral("kelvo.Ini"), fallback);

    QCOMPARE(chosen, expectFallback ? fallback : programFolder);
    QCOMPARE(QFileInfo(fallback).isDir(), expectFallback);
    // The program's folder must keep its exact entries in every row, including the rows where it
    // is the folder chosen.
    QCOMPARE(entriesOfProgramFolder(), entriesBefore);
}

QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_SettingsLocation.moc"
