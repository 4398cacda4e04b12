// Where the settings file lives. The program reads "kelvo.Ini" and writes
// "Kelvo.ini"; on a file system that tells case apart both must still find
// the one file, and a program installed in a folder the user cannot write
// keeps its settings in the user's own configuration folder instead. So does
// a copy run from the folder it was installed to, which every user shares.
#pragma once

#include <QString>

namespace norvale {

// The existing file in folder whose name equals fileName ignoring case, or
// folder/fileName when there is none. When several differ only in case the
// first in byte order wins, whatever the spelling asked for, so the reading
// and the writing spellings always meet on the same file.
QString findFileIgnoringCase(const QString &folder, const QString &fileName);

// programFolder, unless no file can be made there and it holds no settings
// file (a system-wide install): then fallbackFolder, created when missing.
QString settingsFolder(const QString &programFolder, const QString &fileName,
                       const QString &fallbackFolder);

// True when both name the same existing folder once links are resolved.
bool isSameRealFolder(const QString &folder, const QString &otherFolder);

// fallbackFolder, created when missing, for a copy whose folder is the one it
// was installed to (installedFolder, known when it was built), whoever runs
// it and whether or not that folder can be written; settingsFolder()
// otherwise: a copy in a build folder or on a USB stick keeps its settings
// beside itself.
QString settingsFolderOfCopy(const QString &programFolder, const QString &installedFolder,
                             const QString &fileName, const QString &fallbackFolder);

} // namespace norvale
