// Reading and writing whole files in tests, where a missing file should show
// up in a comparison rather than stop the test, and listing a folder.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace norvale::test {

// A file's bytes, or "<missing>" when it cannot be read.
QByteArray readFile(const QString &path);

// Writes `bytes` as the whole file; false unless every byte went out.
bool writeFile(const QString &path, const QByteArray &bytes);

// A folder's entries, hidden ones too, by name.
QStringList entries(const QString &folder);

} // namespace norvale::test
