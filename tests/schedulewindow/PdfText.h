// The text of a PDF file as Poppler's pdftotext reads it, so tests check
// what a reader of the file would see.
#pragma once

#include <QProcess>
#include <QString>
#include <QTest>

namespace norvale::test {

inline QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("pdftotext failed on %s: %s", qPrintable(path),
                 qPrintable(process.errorString() + QString::fromUtf8(process.readAllStandardError())));
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Runs of blanks as one space: the layout mode pads columns.
inline QString squeezedPdfText(const QString &path)
{
    return pdfText(path).simplified();
}

} // namespace norvale::test
