/*
 * Whole-file reading and writing and folder listing for tests, each call opening its own QFile or
 * QDir and keeping no state.
 */
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

namespace norvale::test {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write gives false, though the file was already opened for writing.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

} // namespace norvale::test
