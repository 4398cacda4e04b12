// The real program on a real X server: an Xvfb on a display nobody uses
// (it picks the number itself), an environment that points the program and
// xdotool at it, with caches and the single-copy lock in a folder of their
// own, xdotool to type and to find windows, and the program started on it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// Skips the test where Xvfb or xdotool is missing.
#define REQUIRE_X_TOOLS()                                                                          \
    do {                                                                                           \
        if (!norvale::test::XSession::toolsInstalled())                                            \
            QSKIP("needs Xvfb and xdotool (Debian packages xvfb and xdotool, which "               \
                  "scripts/install-deps.sh installs)");                                            \
    } while (false)

namespace norvale::test {

class XSession {
public:
    ~XSession();

    // Whether Xvfb and xdotool are installed (Debian packages xvfb and
    // xdotool, which scripts/install-deps.sh installs).
    static bool toolsInstalled();

    // Copies the program built at `built` into `folder`, where it then
    // keeps its settings file; the copy's path, or nothing when it failed.
    static QString copyProgram(const QString &built, const QString &folder);

    // Starts the server; false when it did not come up.
    bool start();
    QString display() const { return m_display; }
    // For the program and xdotool: the display, the xcb platform, a home
    // and runtime folder of their own, United States number forms.
    QProcessEnvironment environment() const { return m_environment; }

    // Starts `program` on the display with this environment, its output
    // passed through to the test's; false when it did not start.
    bool startProgram(QProcess &process, const QString &program) const;

    // Runs xdotool on the display; its output, or nothing when it did not
    // end well within `ms`.
    std::optional<QByteArray> xdotool(const QStringList &arguments, int ms = 20000) const;
    // The first visible window whose whole title matches `title` (a regular
    // expression), waiting up to `ms` for it to show.
    std::optional<QString> waitForWindow(const QString &title, int ms = 20000) const;

private:
    QProcess m_server;
    QString m_display;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
};

// A copy of the program in a temporary folder of its own, as on a first
// start: the program keeps its settings file beside itself there.
class ProgramCopy {
public:
    explicit ProgramCopy(const QString &built);
    // False when the folder or the copy could not be made.
    bool isValid() const { return !m_program.isEmpty(); }
    QString program() const { return m_program; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
    QString m_program;
};

} // namespace norvale::test
