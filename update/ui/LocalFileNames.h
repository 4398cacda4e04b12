// Local file names for downloads. Names that come from the update page are
// never trusted to stay in the folder they are put in: on this platform "/",
// "\" and ":" all count as folder separators when such a name is reduced.
#pragma once

#include <QString>

#include <optional>

namespace norvale::update {

// The save dialog's filter entries, in order.
enum SaveFilter { saveFilterApplication = 0, saveFilterZipped = 1, saveFilterAllFiles = 2 };

// The part after the last "/", "\" or ":"; none when that part is empty,
// "." or "..", since such a name would not name a file in the folder.
std::optional<QString> plainFileName(const QString &name);

// True when the path names a folder: its last character is "/" or "\".
bool isFolderPath(const QString &path);

// A name without extension (no "." after its last separator) gets ".EXE"
// under the first filter entry and ".ZIP" under the second; any other name
// is returned as given.
QString withFilterExtension(const QString &fileName, int selectedFilter);

} // namespace norvale::update
