// Finding the settings file whatever the case of its name, and choosing its
// folder when the program's own folder cannot be written.
#include "SettingsLocation.h"

#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Tests two lookups. findFileIgnoringCase matches a file name ignoring case, and settingsFolder
// chooses between the program's folder and a fallback.
class TestSettingsLocation : public QObject {
    Q_OBJECT
private slots:
    void findFileIgnoringCase_data();
    void findFileIgnoringCase();
    void settingsFolder_data();
    void settingsFolder();
};

void TestSettingsLocation::findFileIgnoringCase_data()
{
    QTest::addColumn<QStringList>("entries"); // a trailing "/" makes a folder
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("expected");

    // Names are matched whole and ignoring case. When nothing matches, the asked spelling is
    // returned joined to the folder.
    QTest::newRow("same spelling") << QStringList{"Kelvo.ini"} << "Kelvo.ini"
                                   << "Kelvo.ini";
    QTest::newRow("reading spelling finds the written file")
        << QStringList{"Kelvo.ini"} << "kelvo.Ini"
        << "Kelvo.ini";
    QTest::newRow("writing spelling finds a hand-made file")
        << QStringList{"KELVO.INI"} << "Kelvo.ini"
        << "KELVO.INI";
    QTest::newRow("no file: the asked spelling") << QStringList{} << "Kelvo.ini"
                                                 << "Kelvo.ini";
    QTest::newRow("similar names are other files")
        << QStringList{"kelvo.ini.bak", "xkelvo.ini", "kelvo.in"} << "Kelvo.ini"
        << "Kelvo.ini";
    // A folder with a matching name does not count, so the asked spelling comes back.
    QTest::newRow("a folder of that name is no file") << QStringList{"kelvo.ini/"} << "Kelvo.ini"
                                                      << "Kelvo.ini";
    // With two spellings on disk, asking with either spelling returns "Kelvo.ini", so reading and
    // writing settle on the same file.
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
    // Each entry becomes an empty file, or an empty folder when it ends in "/", inside a fresh
    // temporary folder.
    for (const QString &entry : entries) {
        if (entry.endsWith(u'/')) {
            QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
        } else {
            QFile file(dir.filePath(entry));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    // The result is a full path, not just a file name.
    QCOMPARE(norvale::findFileIgnoringCase(dir.path(), asked), dir.filePath(expected));
    // A trailing separator on the folder changes nothing.
    QCOMPARE(norvale::findFileIgnoringCase(dir.path() + u'/', asked), dir.filePath(expected));
}

void TestSettingsLocation::settingsFolder_data()
{
    // Takes the values "writable", "read-only medium", "read-only folder" and "missing", each set
    // up differently below.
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
        // /proc cannot be written even by root. With "VERSION" asked, the existing "version" file
        // matches ignoring case, so the program folder is kept.
        programFolder = QStringLiteral("/proc");
    } else if (programFolderKind != "missing") {
        QVERIFY(QDir().mkpath(programFolder));
        if (settingsFileThere) {
            // The file is made as "KELVO.ini", a different case from both asked spellings, so
            // finding it depends on matching ignoring case.
            QFile file(QDir(programFolder).filePath(QStringLiteral("KELVO.ini")));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        if (programFolderKind == "read-only folder") {
            // Read and execute only, so the folder can be listed but no file can be created in it.
            QVERIFY(QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::ExeOwner));
        }
    }
    // Hidden entries are listed too, so a hidden probe file left behind would still be caught.
    const auto entriesOfProgramFolder = [&] {
        return QDir(programFolder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QStringList entriesBefore = entriesOfProgramFolder();

    const QString chosen = norvale::settingsFolder(programFolder, fileName, fallback);
    // Write permission is restored before any check can return early, so the temporary folder can
    // still be removed. For /proc and a missing folder this call just fails harmlessly.
    QFile::setPermissions(programFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(chosen, expectFallback ? fallback : programFolder);
    // The fallback folder exists only when it was chosen; it is created only then.
    QCOMPARE(QFileInfo(fallback).isDir(), expectFallback);
    // Trying whether a file can be made there leaves nothing behind.
    if (programFolderKind == "writable")
        QCOMPARE(entriesOfProgramFolder(), entriesBefore);
}

// No GUI is needed: these lookups only touch files and folders.
QTEST_GUILESS_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
