#include "shell/settings/SettingsLocation.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace norvale {

namespace {

// Asks the file system itself: permission bits alone do not tell about
// read-only media or an administrator's rights.
bool canCreateFileIn(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".norvale-probe-XXXXXX")));
    return probe.open();
}

} // namespace

QString findFileIgnoringCase(const QString &folder, const QString &fileName)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    }
    return dir.filePath(fileName);
}

QString settingsFolder(const QString &programFolder, const QString &fileName,
                       const QString &fallbackFolder)
{
    if (canCreateFileIn(programFolder) ||
        QFileInfo::exists(findFileIgnoringCase(programFolder, fileName)))
        return programFolder;
    QDir().mkpath(fallbackFolder);
    return fallbackFolder;
}

bool isSameRealFolder(const QString &folder, const QString &otherFolder)
{
    // canonicalFilePath() is empty for a folder that does not exist, so two
    // missing folders are never the same one.
    const QString real = QFileInfo(folder).canonicalFilePath();
    return !real.isEmpty() && QFileInfo(folder).isDir() &&
           real == QFileInfo(otherFolder).canonicalFilePath();
}

QString settingsFolderOfCopy(const QString &programFolder, const QString &installedFolder,
                             const QString &fileName, const QString &fallbackFolder)
{
    // The installed folder is shared by every user and root can write it: a
    // settings file there would be one user's values forced on all others.
    if (isSameRealFolder(programFolder, installedFolder)) {
        QDir().mkpath(fallbackFolder);
        return fallbackFolder;
    }
    return settingsFolder(programFolder, fileName, fallbackFolder);
}

} // namespace norvale
