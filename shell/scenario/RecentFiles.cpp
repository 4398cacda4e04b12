#include "shell/scenario/RecentFiles.h"

#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace norvale::scenario {

RecentFiles::RecentFiles(QString file) : m_file(std::move(file))
{
    read();
}

QString RecentFiles::standardFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/norvale-loan-calculator/recent-scenarios");
}

void RecentFiles::add(const QString &path)
{
    m_paths.removeAll(path);
    m_paths.prepend(path);
    while (m_paths.size() > maxFiles)
        m_paths.removeLast();
    write();
}

void RecentFiles::remove(const QString &path)
{
    if (m_paths.removeAll(path) > 0)
        write();
}

void RecentFiles::clear()
{
    m_paths.clear();
    write();
}

void RecentFiles::read()
{
    QFile file(m_file);
    if (m_file.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    // A list longer than it should be (written by hand) is cut, not refused.
    for (const QByteArray &line : file.read(64 * 1024).split('\n')) {
        const QString path = QString::fromUtf8(line).trimmed();
        if (!path.isEmpty() && QFileInfo(path).isAbsolute() && !m_paths.contains(path) &&
            m_paths.size() < maxFiles)
            m_paths << path;
    }
}

void RecentFiles::write() const
{
    if (m_file.isEmpty())
        return;
    // The list is a convenience: a folder that cannot be made or a full
    // disk leaves the old list, and the program goes on.
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    writeFileAtomically(m_file, (m_paths.join(u'\n') + u'\n').toUtf8());
}

} // namespace norvale::scenario
