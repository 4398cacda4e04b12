// The Debian package as built by cpack: its name and control fields, its
// dependencies against the libraries the program really links, the exact
// list of its files, the icons, desktop entry and metainfo, the
// distribution's own checkers, and the unpacked program started on its own.
#include "platform/Application.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Used both as the glob prefix that finds the built package in initTestCase and as the first part
// of the expected file name "name_version_architecture.deb".
const QString packageName = QStringLiteral("norvale-loan-calculator");
const QString appId = QStringLiteral("example.brannick.NorvaleLoanCalculator");
// Package paths are kept relative to the unpacked root, with no leading slash, because
// m_root.filePath joins them and filesAreExactlyTheListedOnes compares them as written against
// paths made relative to that root.
const QString programPath = QStringLiteral("usr/bin/norvale-loan-calculator");
const QString commandLinePath = QStringLiteral("usr/bin/norvale-loan");
const QString manualPath = QStringLiteral("usr/share/man/man1/norvale-loan.1.gz");
const QString completionPath = QStringLiteral("usr/share/bash-completion/completions/norvale-loan");
// Comes from the build, and must be relative like the others because it is joined to m_root and
// listed among the expected files.
const QString modulePath = QStringLiteral(NORVALE_MODULE_PATH);
// The shared base of the program and the module, beside the module.
const QString moduleFolder = QFileInfo(modulePath).path();
// dependsNameEveryLinkedLibrary skips any library whose ldd path, made relative to the unpacked
// root, equals one of these two entries.
const QStringList baseLibraryPaths{moduleFolder + QStringLiteral("/libnorvale_platform.so"),
                                   moduleFolder + QStringLiteral("/libnorvale_files.so")};
// An empty key means the package must hold no key file, and the key's contents go unchecked.
const QString updateKey = QStringLiteral(NORVALE_UPDATE_KEY);

// exitCode stays -1 when the process timed out, crashed or never started, so a check on it fails
// and output carries the reason.
struct Run {
    int exitCode = -1;
    QString output; // standard output and standard error together
};

// Blocks for up to two minutes by default. On timeout, a failed start or an abnormal exit, the
// process is killed and waited for again so it is not left running, and the returned Run keeps
// exitCode -1.
Run run(const QString &program, const QStringList &arguments, int timeoutMs = 120000)
{
    QProcess process;
    // Merged, so a tool's messages on either stream reach the output checks and failure texts.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        result.output = program + QStringLiteral(" did not finish: ") + process.errorString();
        return result;
    }
    result.exitCode = process.exitCode();
    // Read only after the process has finished, so this is the whole merged output, decoded as
    // UTF-8.
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

QString hostArchitecture()
{
    // The exit code is not checked; the trimmed output is taken as the architecture name, such as
    // amd64.
    return run(QStringLiteral("dpkg"), {QStringLiteral("--print-architecture")}).output.trimmed();
}

// Package names of a Depends field, alternatives included, without versions.
QStringList dependencyNames(const QString &field)
{
    QStringList names;
    // Splitting on both ',' and '|' treats alternatives like plain entries. Example: "libc6 (>=
    // 2.34), liba | libb, libc:any" gives libc6, liba, libb and libc, since the first word drops
    // the version and the part before ':' drops an architecture qualifier.
    for (const QString &item : field.split(QRegularExpression(QStringLiteral("[,|]")))) {
        const QString name = item.trimmed().section(u' ', 0, 0).section(u':', 0, 0);
        // Empty items come from an empty field or a trailing separator.
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// The package that holds a library file, asking dpkg under both spellings
// of a merged /usr (/lib and /usr/lib are one folder there).
QString owningPackage(const QString &libraryPath)
{
    // Example: "/usr/lib/x86_64-linux-gnu/libz.so.1" is also asked as
    // "/lib/x86_64-linux-gnu/libz.so.1", and "/lib64/ld-linux-x86-64.so.2" also as
    // "/usr/lib64/ld-linux-x86-64.so.2"; the first spelling dpkg knows wins.
    QStringList candidates{libraryPath};
    if (libraryPath.startsWith(QStringLiteral("/usr/lib/")))
        candidates << libraryPath.mid(4);
    else if (libraryPath.startsWith(QStringLiteral("/lib")))
        candidates << QStringLiteral("/usr") + libraryPath;
    for (const QString &path : candidates) {
        // dpkg -S prints "package: path"; the text before the first ':' is the package, which also
        // drops an ":amd64" qualifier, matching the stripped names from dependencyNames.
        const Run owner = run(QStringLiteral("dpkg"), {QStringLiteral("-S"), path});
        if (owner.exitCode == 0)
            return owner.output.section(u':', 0, 0).trimmed();
    }
    // Empty when no spelling belongs to any installed package; the caller turns that into a
    // failure.
    return {};
}

} // namespace

// initTestCase unpacks the package once into m_root, and every later slot reads that tree or
// m_deb, so they all depend on it having passed.
class TestPackage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fileNameAndControlFields();
    void dependsNameEveryLinkedLibrary_data();
    void dependsNameEveryLinkedLibrary();
    void filesAreExactlyTheListedOnes();
    void iconHasItsFolderSize_data();
    void iconHasItsFolderSize();
    void desktopEntryAndMetainfoMeet();
    void maintainerChecksPass_data();
    void maintainerChecksPass();
    void unpackedProgramShowsItsWindowAndEndsCleanly();
    void unpackedCommandLineRunsAndHasItsManual();

private:
    // Path of the single package file found in the package folder.
    QString m_deb;
    // Removed, with everything unpacked into it, when the test object is destroyed.
    QTemporaryDir m_root; // the package unpacked
    QString m_metainfo;
    QString m_desktopEntry;
};

void TestPackage::initTestCase()
{
    const QDir folder(QStringLiteral(NORVALE_PACKAGE_FOLDER));
    const QStringList debs = folder.entryList({packageName + QStringLiteral("_*.deb")}, QDir::Files);
    // Exactly one match is required, so a leftover package of another version fails here instead
    // of one being picked by chance.
    QCOMPARE(debs.size(), 1);
    m_deb = folder.filePath(debs.first());
    QVERIFY(m_root.isValid());
    // dpkg-deb -x extracts only the installed files; control fields are read from m_deb with -f by
    // the slots that need them.
    const Run unpack = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root.path()});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
    m_metainfo = m_root.filePath(QStringLiteral("usr/share/metainfo/") + appId
                                 + QStringLiteral(".metainfo.xml"));
    m_desktopEntry = m_root.filePath(QStringLiteral("usr/share/applications/") + appId
                                     + QStringLiteral(".desktop"));
}

void TestPackage::fileNameAndControlFields()
{
    const QString architecture = hostArchitecture();
    QVERIFY(!architecture.isEmpty());
    // Example: version 1.2.3 built on amd64 must be named "<package>_1.2.3_amd64.deb".
    QCOMPARE(QFileInfo(m_deb).fileName(), QStringLiteral("%1_%2_%3.deb")
                                              .arg(packageName, QStringLiteral(NORVALE_VERSION),
                                                   architecture));
    // Asks dpkg-deb for one control field's value. The exit code is ignored, so a missing field or
    // an error message simply compares unequal.
    const auto field = [this](const char *name) {
        return run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QString::fromLatin1(name)})
            .output.trimmed();
    };
    QCOMPARE(field("Package"), packageName);
    QCOMPARE(field("Version"), QStringLiteral(NORVALE_VERSION));
    QCOMPARE(field("Architecture"), architecture);
    QCOMPARE(field("Recommends"), QStringLiteral("fonts-liberation, qt6-translations-l10n"));
    QVERIFY(!field("Description").isEmpty());
}

void TestPackage::dependsNameEveryLinkedLibrary_data()
{
    // One row per ELF file in the package that loads libraries.
    QTest::addColumn<QString>("binary");
    QTest::newRow("program") << programPath;
    QTest::newRow("command line") << commandLinePath;
    QTest::newRow("update module") << modulePath;
}

void TestPackage::dependsNameEveryLinkedLibrary()
{
    QFETCH(QString, binary);
    const QStringList depends = dependencyNames(
        run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_deb, QStringLiteral("Depends")}).output);
    // Every library the unpacked binary loads directly, found by the loader
    // the way it finds it on this machine.
    const Run needed = run(QStringLiteral("readelf"), {QStringLiteral("-d"), m_root.filePath(binary)});
    // readelf lists only the NEEDED sonames written into the binary itself, while ldd also lists
    // indirect ones, so the loop checks just the direct names and looks up their paths in the ldd
    // output.
    QCOMPARE(needed.exitCode, 0);
    const Run loaded = run(QStringLiteral("ldd"), {m_root.filePath(binary)});
    QCOMPARE(loaded.exitCode, 0);
    // Matches a dynamic-section line such as "0x0000000000000001 (NEEDED) Shared library:
    // [libz.so.1]" and captures the soname between the brackets.
    const QRegularExpression neededLine(QStringLiteral(R"(\(NEEDED\).*\[(.+)\])"));
    int libraries = 0;
    for (auto match = neededLine.globalMatch(needed.output); match.hasNext();) {
        const QString soname = match.next().captured(1);
        // Escaped because sonames hold dots and sometimes '+'. It captures the path from an ldd
        // line like "libz.so.1 => /lib/x86_64-linux-gnu/libz.so.1 (0x...)".
        const QRegularExpression lddLine(QRegularExpression::escape(soname)
                                         + QStringLiteral(R"( => (\S+))"));
        const QString path = lddLine.match(loaded.output).captured(1);
        QVERIFY2(!path.isEmpty(), qPrintable(soname + QStringLiteral(" is not found")));
        ++libraries;
        // The package's own shared base needs no other package.
        if (baseLibraryPaths.contains(QDir(m_root.path()).relativeFilePath(QDir::cleanPath(path))))
            continue;
        const QString owner = owningPackage(path);
        QVERIFY2(!owner.isEmpty(), qPrintable(path + QStringLiteral(" belongs to no package")));
        QVERIFY2(depends.contains(owner),
                 qPrintable(QStringLiteral("%1 (%2) is missing from Depends: %3")
                                .arg(owner, soname, depends.join(u','))));
    }
    // Without this, a readelf output the pattern fails to match would leave nothing checked and
    // the row would still pass.
    QVERIFY2(libraries > 0, "the binary links no library at all");
}

void TestPackage::filesAreExactlyTheListedOnes()
{
    // Every regular file the package installs; any extra or missing file fails the comparison
    // below.
    QStringList expected{
        programPath,
        commandLinePath,
        manualPath,
        completionPath,
        modulePath,
        baseLibraryPaths[0],
        baseLibraryPaths[1],
        QStringLiteral("usr/share/applications/example.brannick.NorvaleLoanCalculator.desktop"),
        QStringLiteral("usr/share/metainfo/example.brannick.NorvaleLoanCalculator.metainfo.xml"),
        QStringLiteral("usr/share/mime/packages/example.brannick.NorvaleLoanCalculator.xml"),
        QStringLiteral("usr/share/norvale-loan-calculator/norvale-loan-scenario.schema.json"),
        QStringLiteral("usr/share/doc/norvale-loan-calculator/copyright"),
        QStringLiteral("usr/share/doc/norvale-loan-calculator/changelog.gz"),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/norvale-loan-calculator.svg"),
    };
    // The same six sizes as iconHasItsFolderSize_data.
    for (int size : {16, 32, 48, 64, 128, 256})
        expected << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/norvale-loan-calculator.png")
                        .arg(size);
    const QString keyFile = QStringLiteral("usr/share/norvale-loan-calculator/update-key.pub");
    if (!updateKey.isEmpty())
        expected << keyFile;
    // Both lists are sorted, so the comparison ignores the order in which the files were found.
    expected.sort();

    QStringList found;
    const QDir root(m_root.path());
    // System and Hidden make dotfiles, sockets and similar entries count as unexpected files;
    // folders are not listed, so an empty folder goes unnoticed.
    QDirIterator it(m_root.path(), QDir::Files | QDir::System | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << root.relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, expected);

    // Extraction keeps file modes, so this checks the modes packed into the package.
    QVERIFY(QFileInfo(m_root.filePath(programPath)).isExecutable());
    QVERIFY(QFileInfo(m_root.filePath(commandLinePath)).isExecutable());
    if (!updateKey.isEmpty()) {
        // minisign reads the key from the second line of its file.
        QFile key(m_root.filePath(keyFile));
        QVERIFY(key.open(QIODevice::ReadOnly));
        // value() gives an empty string past the end, so a file shorter than two lines fails the
        // checks instead of reading out of range.
        const QStringList lines = QString::fromUtf8(key.readAll()).split(u'\n');
        QVERIFY(lines.value(0).startsWith(QStringLiteral("untrusted comment: ")));
        QCOMPARE(lines.value(1), updateKey);
    }
}

void TestPackage::iconHasItsFolderSize_data()
{
    QTest::addColumn<int>("size");
    // Rows are named like their folder, e.g. "48x48".
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%dx%d", size, size) << size;
}

void TestPackage::iconHasItsFolderSize()
{
    QFETCH(int, size);
    // A missing or unreadable file gives a null image of size 0x0, which fails the size
    // comparison.
    const QImage icon(m_root.filePath(
        QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/norvale-loan-calculator.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    QVERIFY(icon.hasAlphaChannel());
}

void TestPackage::desktopEntryAndMetainfoMeet()
{
    QFile metainfo(m_metainfo);
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QString id, launchable, release, icon;
    // Every start element in the document is examined, whatever its depth; when a name repeats,
    // the last one read wins, so release ends up holding the version of the final release element.
    for (QXmlStreamReader xml(&metainfo); !xml.atEnd();) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"id")
            id = xml.readElementText();
        else if (xml.name() == u"launchable")
            launchable = xml.readElementText();
        else if (xml.name() == u"icon")
            icon = xml.readElementText();
        else if (xml.name() == u"release")
            release = xml.attributes().value(QStringLiteral("version")).toString();
    }
    QCOMPARE(id, appId);
    // The launchable must be the desktop entry's file name, i.e. the application id followed by
    // ".desktop".
    QCOMPARE(launchable, QFileInfo(m_desktopEntry).fileName());
    QCOMPARE(release, QStringLiteral(NORVALE_VERSION));

    QFile entry(m_desktopEntry);
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QString exec, entryIcon, mimeTypes;
    // Keys are matched by exact prefix, so localized keys such as "Icon[de]=" are ignored; if a
    // key repeats, its last line wins.
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Exec=")))
            exec = line.mid(5);
        else if (line.startsWith(QStringLiteral("Icon=")))
            entryIcon = line.mid(5);
        else if (line.startsWith(QStringLiteral("MimeType=")))
            mimeTypes = line.mid(9);
    }
    // The menu starts the packaged program with the file opened, if any, and
    // the entry takes the scenario type the package registers.
    QCOMPARE(exec, QFileInfo(programPath).fileName() + QStringLiteral(" %f"));
    // The trailing semicolon is part of the expected value.
    QCOMPARE(mimeTypes, QStringLiteral("application/x-norvale-loan-scenario;"));
    // The type named in the entry must be defined, with its file glob, in the package's own MIME
    // file.
    QFile mime(m_root.filePath(QStringLiteral("usr/share/mime/packages/") + appId + QStringLiteral(".xml")));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    const QByteArray mimeXml = mime.readAll();
    QVERIFY(mimeXml.contains("type=\"application/x-norvale-loan-scenario\""));
    QVERIFY(mimeXml.contains("<glob pattern=\"*.norvale-loan\"/>"));
    // The metainfo icon must equal the entry's Icon key, and that name must resolve to an SVG in
    // the scalable folder that QSvgRenderer can parse.
    QCOMPARE(icon, entryIcon);
    QVERIFY(QSvgRenderer(m_root.filePath(QStringLiteral("usr/share/icons/hicolor/scalable/apps/")
                                         + entryIcon + QStringLiteral(".svg")))
                .isValid());
}

void TestPackage::maintainerChecksPass_data()
{
    QTest::addColumn<QString>("tool");
    // Each row names a tool and its argument list, with placeholders filled in by
    // maintainerChecksPass.
    QTest::addColumn<QStringList>("arguments"); // "@deb", "@desktop", "@metainfo" stand for the files
    QTest::newRow("lintian on the package") << "lintian" << QStringList{"@deb"};
    QTest::newRow("desktop-file-validate on the desktop entry")
        << "desktop-file-validate" << QStringList{"@desktop"};
    QTest::newRow("appstreamcli on the metainfo")
        << "appstreamcli" << QStringList{"validate", "--no-net", "@metainfo"};
}

void TestPackage::maintainerChecksPass()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, arguments);
    // replaceInStrings replaces substrings, so a placeholder could also sit inside a longer
    // argument.
    arguments.replaceInStrings(QStringLiteral("@deb"), m_deb);
    arguments.replaceInStrings(QStringLiteral("@desktop"), m_desktopEntry);
    arguments.replaceInStrings(QStringLiteral("@metainfo"), m_metainfo);

    // A ten-minute limit, far above run's two-minute default, for tools that take a long time on a
    // whole package.
    const Run check = run(tool, arguments, 600000);
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    // Errors and warnings fail, with the exception of the lintian warnings
    // the packaging keeps on purpose; notes and hints pass.
    const QStringList kept = QStringLiteral(NORVALE_LINTIAN_KEPT_WARNINGS).split(u',');
    // Captures the tag from a lintian warning line of the form "W: package: tag-name details".
    const QRegularExpression lintianTag(QStringLiteral(R"(^W: [^:]+: (\S+))"));
    // The window program keeps its missing manual page; the command line has one.
    const QRegularExpression commandLineWithoutManual(
        QStringLiteral(R"(no-manual-page.*usr/bin/norvale-loan(\]|\s*$))"));
    for (const QString &line : check.output.split(u'\n')) {
        // Checked before the kept-warning skip, so the command line fails this check even when
        // no-manual-page is among the kept tags.
        QVERIFY2(!commandLineWithoutManual.match(line).hasMatch(), qPrintable(line));
        const auto warning = lintianTag.match(line);
        // Kept tags are excused only in lintian output; the same text from another tool still
        // counts.
        if (tool == u"lintian" && warning.hasMatch() && kept.contains(warning.captured(1)))
            continue;
        // Lines starting "E: " or "W: ", or holding "error:" or "warning:" anywhere, fail; lines
        // with other prefixes, such as "I: " or "N: ", pass.
        const bool fails = line.startsWith(QStringLiteral("E: ")) || line.startsWith(QStringLiteral("W: "))
                           || line.contains(QStringLiteral("error:"))
                           || line.contains(QStringLiteral("warning:"));
        QVERIFY2(!fails, qPrintable(check.output));
    }
}

void TestPackage::unpackedProgramShowsItsWindowAndEndsCleanly()
{
    // A fresh home folder, so the program neither reads nor writes the user's own settings.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir homeDir(home.path());
    QVERIFY(homeDir.mkpath(QStringLiteral("config")));
    // A runtime folder of its own: the single-copy lock of another test's
    // program does not meet this one.
    QVERIFY(homeDir.mkpath(QStringLiteral("runtime")));
    // Owner-only permissions, as Qt expects of a runtime folder.
    QVERIFY(QFile::setPermissions(homeDir.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    // Starts from an empty environment, so only the variables set here reach the program, with
    // nothing inherited such as a display or other QT_ settings.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), homeDir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), homeDir.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(NORVALE_PROBE_PLUGIN_PATH));
    // The plugin path points at the close-on-show plugin, and this key matches the one its
    // create() accepts, so every top-level window is reported on standard error and then closed.
    env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("norvalecloseonshow"));

    QProcess program;
    program.setProcessEnvironment(env);
    program.start(m_root.filePath(programPath), {});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    // If a window is never closed, the program would run indefinitely; after sixty seconds it is
    // killed and its standard error is shown.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        QFAIL(qPrintable(QStringLiteral("the program did not end: ")
                         + QString::fromUtf8(program.readAllStandardError())));
    }
    // The channels are not merged here, so only standard error is read; that is where the plugin
    // writes its lines.
    const QString errors = QString::fromUtf8(program.readAllStandardError());
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(errors));
    QVERIFY2(program.exitCode() == 0, qPrintable(errors));

    QStringList shown;
    // MultilineOption makes ^ and $ match at each line, so plugin lines are picked out from among
    // other messages.
    const QRegularExpression shownLine(QStringLiteral("^shown window: (.*)$"),
                                       QRegularExpression::MultilineOption);
    for (auto match = shownLine.globalMatch(errors); match.hasNext();)
        shown << match.next().captured(1);
    // The main window alone: no message box came before it.
    QCOMPARE(shown, QStringList{norvale::Application::title});

    // Unpacked away from the folder it is installed to, the copy keeps its
    // settings beside itself, as a copy on a USB stick does.
    const QString programFolder = QFileInfo(m_root.filePath(programPath)).path();
    // The settings file must be created in the folder next to the unpacked program.
    QVERIFY(QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral("Kelvo.ini"))));
    // The XDG config folder must stay empty: nothing was written where an installed copy would
    // keep its settings.
    QCOMPARE(QDir(homeDir.filePath(QStringLiteral("config")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{});
}

void TestPackage::unpackedCommandLineRunsAndHasItsManual()
{
    // The stripped program from the package gives the calculator's figures.
    const Run payment = run(m_root.filePath(commandLinePath),
                            {QStringLiteral("payment"), QStringLiteral("--amount"),
                             QStringLiteral("100000"), QStringLiteral("--rate"),
                             QStringLiteral("8.75"), QStringLiteral("--count"),
                             QStringLiteral("360")});
    // 786.70 is what the annuity formula gives for 100000 at 8.75/12 percent per period over 360
    // periods.
    QCOMPARE(payment.exitCode, 0);
    // startsWith allows more lines after the payment line.
    QVERIFY2(payment.output.startsWith(QStringLiteral("payment: 786.70\n")),
             qPrintable(payment.output));

    // man renders the page, and groff has nothing to say about it.
    QProcess man;
    // Unlike the window test, this keeps the system environment, because man needs its usual
    // setup. A fixed width keeps the rendering independent of any terminal.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    // Plain hyphens, whatever the locale the tests run in.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    man.setProcessEnvironment(env);
    // --warnings has groff report problems on standard error, and -l reads the given file rather
    // than searching the manual path.
    man.start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-l"),
                                      m_root.filePath(manualPath)});
    QVERIFY(man.waitForFinished(60000));
    const QString page = QString::fromUtf8(man.readAllStandardOutput());
    const QString warnings = QString::fromUtf8(man.readAllStandardError());
    // The two streams are read separately, so any output on standard error counts as a warning and
    // fails.
    QCOMPARE(man.exitCode(), 0);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings));
    // The standard section headings plus text specific to this manual must appear in the rendered
    // page.
    for (const char *part :
         {"NAME", "SYNOPSIS", "EXIT STATUS", "norvale-loan schedule", "--first-date"})
        QVERIFY2(page.contains(QLatin1String(part)), qPrintable(page));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_Package.moc"
