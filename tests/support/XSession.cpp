/*
 * Runs a private Xvfb and an environment that points programs at it. start() launches the server,
 * reads the display number it chose, then builds the environment that startProgram() and xdotool()
 * give each child, so it must succeed first. waitForWindow() asks xdotool again and again until
 * the window shows. The destructor stops the server, and ProgramCopy puts the built program into a
 * temporary folder of its own.
 */
#include "tests/support/XSession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace norvale::test {

XSession::~XSession()
{
    // terminate asks Xvfb to quit; waiting up to 5 s lets it exit before the QProcess is
    // destroyed.
    m_server.terminate();
    m_server.waitForFinished(5000);
}

bool XSession::toolsInstalled()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

QString XSession::copyProgram(const QString &built, const QString &folder)
{
    const QString program = QDir(folder).filePath(QStringLiteral("norvale-loan-calculator"));
    return QFile::copy(built, program) ? program : QString();
}

bool XSession::start()
{
    // -displayfd 1 makes Xvfb choose a free display and write its number, then a newline, to
    // standard output.
    m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                            QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1024x768x24")});
    if (!m_server.waitForStarted(10000))
        return false;
    QByteArray output;
    // The number may arrive in pieces; reading stops at the first newline, or after 20 s without
    // output.
    while (!output.contains('\n') && m_server.waitForReadyRead(20000))
        output += m_server.readAllStandardOutput();
    bool ok = false;
    // For example, output "3" and a newline gives display ":3".
    const int number = output.trimmed().toInt(&ok);
    if (!ok || !m_home.isValid())
        return false;
    m_display = QStringLiteral(":%1").arg(number);

    const QString runtime = m_home.filePath(QStringLiteral("runtime"));
    // The runtime folder is made owner-only, as the XDG base directory rules ask of it.
    QDir(m_home.path()).mkdir(QStringLiteral("runtime"));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), m_display);
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.insert(QStringLiteral("HOME"), m_home.path());
    m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    return true;
}

bool XSession::startProgram(QProcess &process, const QString &program) const
{
    process.setProcessEnvironment(m_environment);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, {});
    return process.waitForStarted(10000);
}

std::optional<QByteArray> XSession::xdotool(const QStringList &arguments, int ms) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    // A timeout, a crash or a nonzero exit all give nullopt.
    if (!tool.waitForFinished(ms) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return std::nullopt;
    // Only the line ends go: a window name may begin with a space.
    QByteArray output = tool.readAllStandardOutput();
    while (output.endsWith('\n'))
        output.chop(1);
    return output;
}

std::optional<QString> XSession::waitForWindow(const QString &title, int ms) const
{
    // Asked again until it shows: a search can end while the window is
    // still being mapped.
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        // The title is wrapped in ^ and $, so only a whole-title match counts; regular-expression
        // characters in title keep their meaning.
        const auto found = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                    QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)},
                                   5000);
        if (found && !found->isEmpty())
            return QString::fromLatin1(found->split('\n').first());
        QThread::msleep(100);
    }
    return std::nullopt;
}

ProgramCopy::ProgramCopy(const QString &built)
{
    // When the folder cannot be made, m_program stays empty and isValid() gives false.
    if (m_folder.isValid())
        m_program = XSession::copyProgram(built, m_folder.path());
}

} // namespace norvale::test
