// Downloading the update that the page offers, and starting it once its
// signature holds.
#include "update/ui/UpdateChecker.h"

#include "platform/Desktop.h"
#include "update/launch/UpdateLauncher.h"
#include "update/page/DownloadFileName.h"
#include "update/ui/CappedBuffer.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/LocalFileNames.h"
#include "update/ui/ProgressText.h"

#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>

namespace norvale::update {

namespace {

QString versionsText(const UpdateChecker &info)
{
    return QStringLiteral("Current version is %1.\rVersion %2 is available.")
        .arg(info.currentVersion(), info.productVersion());
}

// "...\rError: "reason."" or "...\rError unknown."
QString withErrorLine(const QString &first, const QString &lastError)
{
    if (lastError.isEmpty())
        return first + QStringLiteral("\rError unknown.");
    return first + QStringLiteral("\rError: \"%1.\"").arg(lastError);
}

QString noUsableNameError(const QString &address)
{
    return QStringLiteral("No file name in \"%1\"").arg(address);
}

} // namespace

bool UpdateChecker::getUpdate()
{
    if (!getInfo()) {
        showMessage(withErrorLine(
                        QStringLiteral("Could not retrieve version information from the Internet."),
                        m_lastError),
                    QStringLiteral("Connection Error"), MessageIcon::Warning);
        return false;
    }
    if (!offersNewerVersion()) {
        showMessage(QStringLiteral("There is no update available."),
                    QStringLiteral("No Update Found"), MessageIcon::Information);
        return false;
    }
    if (m_options & UpdateOption::DisplayReadMe)
        displayReadMe(true);
    if (showMessage(versionsText(*this) + QStringLiteral("\rDownload the update?"),
                    QStringLiteral("Update Available"), MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;

    SaveDialogRequest request;
    request.filters = {{QStringLiteral("Application (*.EXE)"), QStringLiteral("*.EXE")},
                       {QStringLiteral("Zipped File"), QStringLiteral("*.ZIP")},
                       {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
    request.selectedFilter = saveFilterApplication;
    request.proposedFileName = m_downloadFileName;
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const SaveDialogResult chosen = desktop().runSaveDialog(request);
    if (!chosen.accepted)
        return false;
    const QString fileName = withFilterExtension(chosen.fileName, chosen.selectedFilter);

    if (!downloadUpdate(fileName)) {
        showMessage(
            withErrorLine(QStringLiteral("Error occurred while downloading update."), m_lastError),
            QStringLiteral("Download Error"), MessageIcon::Warning);
        return false;
    }
    if (!(m_options & UpdateOption::RunUpdate))
        return true;

    QString question = QStringLiteral("Do you want to install the update now?");
    if (m_options & UpdateOption::ExitDuringUpdate)
        question += QStringLiteral("\rThis will close %1.").arg(Application::title);
    if (showMessage(question, QStringLiteral("Install Update"), MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return true;

    if (!startVerified(m_localFileName, downloadUrl(), runParams())) {
        showCanNotStart();
        return true;
    }
    if (m_options & UpdateOption::ExitDuringUpdate)
        desktop().requestTerminate();
    return true;
}

bool UpdateChecker::downloadUpdate(const QString &fileName)
{
    if (!m_active && !getInfo())
        return false;
    if (isFolderPath(fileName)) {
        // The page's name may carry folders of its own; only its last part
        // goes into the chosen folder.
        const std::optional<QString> plain = plainFileName(m_downloadFileName);
        if (!plain) {
            m_lastError = noUsableNameError(downloadUrl());
            return false;
        }
        m_localFileName = fileName + *plain;
    } else {
        m_localFileName = fileName;
    }
    return downloadFile(downloadUrl(), m_localFileName, QStringLiteral("Downloading Update"));
}

bool UpdateChecker::downloadFile(const QString &url, const QString &fileName, const QString &caption)
{
    m_lastError.clear();
    // The body goes to a temporary file beside the target, which replaces
    // the target only when the whole transfer succeeded and is on the disk:
    // a failed, cancelled or refused (full disk) download leaves a file the
    // user chose to replace untouched.
    auto file = std::make_unique<AtomicFile>(fileName);
    if (!file->open(QIODevice::WriteOnly))
        throw FileCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(fileName), file->errorString())
                                .toStdString());
    const QPointer<AtomicFile> target = file.get();
    HttpClient &client = clientUnderProgressWindow();
    giveReceiveStream(std::move(file));
    client.onBodyData = [this](QObject *) { onHttpBodyData(); };
    client.setUrl(url);
    client.startGet();

    m_progressWindow = createProgressWindow();
    m_progressWindow->lblDownloading->setText(caption);
    m_progressWindow->exec();

    bool succeeded = client.statusCode() <= 200;
    if (!succeeded)
        m_lastError = client.reasonPhrase();
    client.onBodyData = nullptr;
    if (succeeded && !target) {
        // An HTTP exception took the file away; lastError tells why.
        succeeded = false;
    } else if (succeeded && !target->commit()) {
        m_lastError = target->errorString();
        succeeded = false;
    }
    dropReceiveStream(); // an uncommitted file takes its temporary with it
    delete m_progressWindow;
    return succeeded;
}

bool UpdateChecker::displayReadMe(bool ask)
{
    if (!m_active && !getInfo())
        return false;
    if (productReadMe().isEmpty() && productReadMeExt().isEmpty())
        return false;
    if (ask && showMessage(versionsText(*this) +
                               QStringLiteral("\rWould you like to view the ReadMe file?"),
                           QStringLiteral("Update Available"), MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;

    const QString readMeFile = productReadMeExt();
    if (!readMeFile.isEmpty()) {
        bool started = false;
        if (const std::optional<QString> plain = plainFileName(downloadFileName(readMeFile))) {
            const QString path = QDir(QDir::tempPath()).filePath(*plain);
            started = downloadFile(readMeFile, path, QStringLiteral("Downloading ReadMe")) &&
                      startVerified(path, readMeFile, QString());
        } else {
            m_lastError = noUsableNameError(readMeFile);
        }
        if (started)
            return true;
        showCanNotStart();
    }
    if (productReadMe().isEmpty())
        return true;
    if (const std::unique_ptr<QDialog> window{createReadMeWindow()})
        window->exec();
    return true;
}

void UpdateChecker::onHttpBodyData()
{
    if (const HttpClient *client = sharedHttpClient())
        reportDownloadProgress(client->bytesReceived(), client->contentLength());
}

void UpdateChecker::reportDownloadProgress(qint64 bytesReceived, qint64 fileSize)
{
    showDownloadProgress(bytesReceived, fileSize);
    if (onDownloadProgress)
        onDownloadProgress(this, bytesReceived, fileSize);
}

void UpdateChecker::showDownloadProgress(qint64 bytesReceived, qint64 fileSize)
{
    if (!m_progressWindow || m_progressWindow->isCancelled() || fileSize <= 0)
        return;
    const int percent = downloadPercent(bytesReceived, fileSize);
    m_progressWindow->lblProgress->setText(
        QStringLiteral("%1 of %2 bytes received.")
            .arg(commaGroupedText(bytesReceived), commaGroupedText(fileSize)));
    // The bar never moves back, and stays full beyond 100 %.
    QProgressBar *bar = m_progressWindow->pbarProgress;
    if (bar->value() < percent)
        bar->setValue(std::min(percent, bar->maximum()));
}

std::optional<QByteArray> UpdateChecker::fetchSignature(const QString &fileUrl)
{
    HttpClient &client = clientUnderWaitWindow();
    auto buffer = std::make_unique<CappedBuffer>(maxSignatureSize);
    const QPointer<CappedBuffer> received = buffer.get();
    giveReceiveStream(std::move(buffer));
    m_lastError.clear();
    client.setUrl(fileUrl + QStringLiteral(".minisig"));
    client.startGet();
    delete m_waitWindow;
    m_waitWindow = createWaitWindow(QStringLiteral("Checking Signature..."));
    m_waitWindow->exec();

    std::optional<QByteArray> signature;
    if (client.statusCode() > 200)
        m_lastError = client.reasonPhrase();
    else if (received)
        signature = received->data();
    dropReceiveStream();
    delete m_waitWindow;
    return signature;
}

// The signature comes from the file's own address with ".minisig" added and
// is checked against the file as it lies on disk right before the start.
bool UpdateChecker::startVerified(const QString &path, const QString &fileUrl,
                                 const QString &runParams)
{
    if (m_updateKey.isEmpty())
        return false;
    const std::optional<QByteArray> signature = fetchSignature(fileUrl);
    return signature && verifyThenStart(path, *signature, m_updateKey, runParams);
}

void UpdateChecker::showCanNotStart()
{
    showMessage(QStringLiteral("Can not start program."), QStringLiteral("Error"),
                MessageIcon::Warning);
}

} // namespace norvale::update
