/*
 * Decides how a downloaded file is started. startFile resolves the path and sends a file without a
 * program header to the desktop; otherwise it sets the owner-execute bit and starts the program
 * with the split parameters. verifyThenStart puts the signature check in front of all this. The
 * launcher's own refusals are logged under lcLaunch and returned as false.
 */
#include "update/launch/UpdateLauncher.h"

#include "platform/Desktop.h"
#include "update/launch/RunParams.h"
#include "update/signature/FileSignature.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

namespace norvale::update {

namespace {

Q_LOGGING_CATEGORY(lcLaunch, "norvale.update.launch")

// A bare name would make the start search PATH instead of taking the file
// that was checked, so both work on the absolute path.
QString absolutePathOf(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

bool makeOwnerExecutable(const QString &path)
{
    // Only the owner bit is added and the other permission bits are kept; a file that already has
    // the bit is left untouched.
    QFile file(path);
    const QFileDevice::Permissions permissions = file.permissions();
    if (permissions & QFileDevice::ExeOwner)
        return true;
    return file.setPermissions(permissions | QFileDevice::ExeOwner);
}

} // namespace

bool isProgramFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // At most four bytes are read, so a shorter file cannot match the ELF magic but may still
    // begin with #!.
    const QByteArray head = file.read(4);
    return head == "\177ELF" || head.startsWith("#!"); // \177 is 0x7F
}

bool startFile(const QString &path, const QString &runParams)
{
    const QString absolutePath = absolutePathOf(path);
    if (absolutePath.isEmpty() || !QFileInfo(absolutePath).isFile()) {
        qCWarning(lcLaunch) << "No file to start at" << path;
        return false;
    }
    // A file that cannot be opened for reading also fails isProgramFile, so it goes to the desktop
    // instead of being run.
    if (!isProgramFile(absolutePath))
        return desktop().openTarget(QUrl::fromLocalFile(absolutePath).toString());
    if (!makeOwnerExecutable(absolutePath)) {
        qCWarning(lcLaunch) << "Could not make" << absolutePath << "executable";
        return false;
    }
    return desktop().startProgram(absolutePath, splitRunParams(runParams));
}

bool verifyThenStart(const QString &path, const QByteArray &minisig, const QString &publicKey,
                     const QString &runParams)
{
    const QString absolutePath = absolutePathOf(path);
    // The path that is checked is the same one handed to startFile, so a relative path is resolved
    // only once.
    const SignatureCheck check = verifyFileSignature(absolutePath, minisig, publicKey);
    if (!check.valid) {
        qCWarning(lcLaunch) << "Not starting" << path << "-" << check.reason;
        return false;
    }
    return startFile(absolutePath, runParams);
}

} // namespace norvale::update
