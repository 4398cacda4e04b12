// The real program on a real X server: an Xvfb on a display nobody uses
// (it picks the number itself), an environment that points the program and
// xdotool at it, with caches and the single-copy lock in a folder of their
// own, and xdotool to type and to find windows.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>

namespace norvale::test {

class XSession {
public:
    ~XSession();

    // Whether Xvfb and xdotool are installed (Debian packages xvfb and
    // xdotool, which scripts/install-deps.sh installs).
    static bool toolsInstalled();

    // Starts the server; false when it did not come up.
    bool start();
    QString display() const { return m_display; }
    // For the program and xdotool: the display, the xcb platform, a home
    // and runtime folder of their own, United States number forms.
    QProcessEnvironment environment() const { return m_environment; }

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

} // namespace norvale::test
