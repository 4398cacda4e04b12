// The real program on a real X server (Xvfb), its folder on a file system
// of its own: the file system fills up while it runs, File > Exit then
// tells the user the settings could not be written, the window stays and
// the settings file keeps its exact bytes; once space is freed, a second
// File > Exit saves and ends the program.
#include "SmallFileSystem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

using norvale::test::SmallFileSystem;

namespace {

const QString title = QStringLiteral("Norvale Free Loan Calculator, 1.00");

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An X server on a display nobody uses; it picks the number itself and
// tells it on its output. Stopped with the object.
class VirtualDisplay {
public:
    ~VirtualDisplay()
    {
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    bool start()
    {
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                                QStringLiteral("-screen"), QStringLiteral("0"),
                                                QStringLiteral("1024x768x24")});
        if (!m_server.waitForStarted(10000))
            return false;
        QByteArray output;
        while (!output.contains('\n') && m_server.waitForReadyRead(20000))
            output += m_server.readAllStandardOutput();
        bool ok = false;
        const int number = output.trimmed().toInt(&ok);
        m_name = ok ? QStringLiteral(":%1").arg(number) : QString();
        return ok;
    }
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

} // namespace

class TestFullDiskExit : public QObject {
    Q_OBJECT

private slots:
    void fullDiskAtExitKeepsTheSettings();

private:
    // Runs xdotool on the display; its output, or nothing when it did not
    // end well within `ms`.
    std::optional<QByteArray> xdotool(const QStringList &arguments, int ms = 20000);
    // The id of the visible window with this exact title, asked again until
    // it shows (a search can fail while the window is still being mapped);
    // nothing after `ms`.
    std::optional<QString> waitForWindow(const QString &title, int ms = 20000);
    QProcessEnvironment m_environment;
};

std::optional<QByteArray> TestFullDiskExit::xdotool(const QStringList &arguments, int ms)
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(ms) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return std::nullopt;
    return tool.readAllStandardOutput().trimmed();
}

std::optional<QString> TestFullDiskExit::waitForWindow(const QString &title, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        const auto found = xdotool(
            {"search", "--onlyvisible", "--name", QStringLiteral("^%1$").arg(title)}, 5000);
        if (found && !found->isEmpty())
            return QString::fromLatin1(found->split('\n').first());
        QThread::msleep(100);
    }
    return std::nullopt;
}

void TestFullDiskExit::fullDiskAtExitKeepsTheSettings()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("needs Xvfb and xdotool (Debian packages xvfb and xdotool, which "
              "scripts/install-deps.sh installs)");
    const QString built = QStringLiteral(NORVALE_PROGRAM_PATH);
    SmallFileSystem disk(QFileInfo(built).size() + 512 * 1024);
    REQUIRE_SMALL_FILE_SYSTEM(disk);

    // The program keeps its settings beside itself: both on the small disk.
    const QString program = disk.filePath(QStringLiteral("norvale-loan-calculator"));
    QVERIFY(QFile::copy(built, program));
    const QString settings = disk.filePath(QStringLiteral("Kelvo.ini"));
    const QByteArray saved = "; the user's own line\r\n[LastValues]\r\nLoan=250000.00\r\n"
                             "Interest=6.5\r\nterm=180\r\nPayment=1.5\r\nFrequency=Biweekly 26\r\n"
                             "[GeneralValues]\r\nRun=1\r\n";
    {
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(saved), qint64(saved.size()));
    }

    VirtualDisplay display;
    QVERIFY2(display.start(), "Xvfb did not start");
    QTemporaryDir home; // caches and the single-copy lock stay in here
    QVERIFY(home.isValid());
    QVERIFY(QDir(home.path()).mkdir(QStringLiteral("runtime")));
    QFile::setPermissions(home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), display.name());
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.insert(QStringLiteral("HOME"), home.path());
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                         home.filePath(QStringLiteral("runtime")));
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));

    QProcess calculator;
    calculator.setProcessEnvironment(m_environment);
    calculator.setProcessChannelMode(QProcess::ForwardedChannels);
    calculator.start(program, {});
    QVERIFY(calculator.waitForStarted(10000));
    const auto mainWindow = waitForWindow(title);
    QVERIFY2(mainWindow, "the main window did not come up");
    const QString window = *mainWindow;

    QVERIFY(disk.fill());
    const auto fileExit = [&] {
        return xdotool({"windowfocus", "--sync", window}) &&
               xdotool({"key", "--delay", "150", "alt+f", "x"});
    };
    QVERIFY(fileExit());

    // The general message, through the platform's message box.
    const auto box = waitForWindow(QStringLiteral("Information"));
    QVERIFY2(box, "no message about the failed save");
    QCOMPARE(calculator.state(), QProcess::Running);
    QCOMPARE(readFile(settings), saved);
    QCOMPARE(QDir(disk.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             QStringList({SmallFileSystem::fillerName(), "Kelvo.ini", "norvale-loan-calculator"}));
    QVERIFY(xdotool({"windowfocus", "--sync", *box}));
    QVERIFY(xdotool({"key", "Return"}));
    QVERIFY(waitForWindow(title));

    // Space freed: the next File > Exit saves and the program ends.
    disk.release();
    QVERIFY(fileExit());
    QVERIFY2(calculator.waitForFinished(20000), "the program did not end after the save");
    QCOMPARE(calculator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(calculator.exitCode(), 0);
    const QByteArray written = readFile(settings);
    QVERIFY2(written.startsWith("; the user's own line\r\n[LastValues]\r\nLoan=250000\r\n"),
             written.constData());
}

QTEST_GUILESS_MAIN(TestFullDiskExit)
#include "tst_fulldiskexit.moc"
