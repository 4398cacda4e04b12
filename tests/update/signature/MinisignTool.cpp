/*
 * Runs the minisign executable found on the search path through QProcess, inside the test's
 * folder, to make password-less key pairs and signature files. Every failure path stores a message
 * in m_lastError and returns an empty value, so callers test the result and then read lastError().
 * Each sign call writes a new numbered .minisig file, so earlier signatures are not overwritten.
 */
#include "tests/update/signature/MinisignTool.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace norvale::test {

namespace {

QString minisignPath()
{
    // findExecutable returns an empty string when the tool is not on the path, and available()
    // depends on that.
    return QStandardPaths::findExecutable(QStringLiteral("minisign"));
}

} // namespace

bool MinisignTool::available()
{
    return !minisignPath().isEmpty();
}

MinisignTool::MinisignTool(QString folder) : m_folder(std::move(folder)) {}

bool MinisignTool::run(const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_folder);
    process.setStandardInputFile(QProcess::nullDevice()); // never waits for a password
    process.start(minisignPath(), arguments);
    // After 30 seconds the process is killed and waited for again, so it has ended before the
    // QProcess object is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        m_lastError = QStringLiteral("minisign did not finish: %1").arg(process.errorString());
        return false;
    }
    // A crash or a non-zero exit both count as failure; the tool's error output becomes the
    // message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        m_lastError = QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

MinisignTool::KeyPair MinisignTool::generateKeyPair(const QString &name)
{
    const QDir folder(m_folder);
    const QString publicPath = folder.filePath(name + QStringLiteral(".pub"));
    const QString secretPath = folder.filePath(name + QStringLiteral(".key"));
    // -W makes a key without a password; -p and -s give the public and secret key paths.
    if (!run({QStringLiteral("-G"), QStringLiteral("-W"), QStringLiteral("-p"), publicPath,
              QStringLiteral("-s"), secretPath}))
        return {};
    QFile publicFile(publicPath);
    if (!publicFile.open(QIODevice::ReadOnly)) {
        m_lastError = publicFile.errorString();
        return {};
    }
    const QList<QByteArray> lines = publicFile.readAll().split('\n');
    if (lines.size() < 2) {
        m_lastError = QStringLiteral("the public key file has no key line");
        return {};
    }
    return {QString::fromLatin1(lines.at(1).trimmed()), secretPath};
}

QByteArray MinisignTool::sign(const KeyPair &keyPair, const QString &filePath, Form form,
                              const QString &trustedComment)
{
    // The pre-increment numbers the files signature-1, signature-2 and so on.
    const QString signaturePath =
        QDir(m_folder).filePath(QStringLiteral("signature-%1.minisig").arg(++m_signatures));
    QStringList arguments{QStringLiteral("-S"), QStringLiteral("-s"), keyPair.secretKeyPath,
                          QStringLiteral("-x"), signaturePath,        QStringLiteral("-t"),
                          trustedComment,       QStringLiteral("-m"), filePath};
    if (form == Form::Legacy)
        arguments.prepend(QStringLiteral("-l"));
    if (!run(arguments))
        return {};
    QFile signature(signaturePath);
    if (!signature.open(QIODevice::ReadOnly)) {
        m_lastError = signature.errorString();
        return {};
    }
    return signature.readAll();
}

} // namespace norvale::test
