// Downloading the update that the page offers, and starting it once its
// signature holds.
#include "WebFileInfo.h"

#include "CappedBuffer.h"
#include "Desktop.h"
#include "DownloadFileName.h"
#include "LocalFileNames.h"
#include "ProgressText.h"
#include "UpdateLauncher.h"
#include "WebDlProgress.h"

#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>

namespace norvale::update {

namespace {

QString versionsText(const TWebFileInfo &info)
{
    // The opening line of both the read-me offer and the download offer.
    return QStringLiteral("Current version is %1.\rVersion %2 is available.")
        .arg(info.CurrentVersion(), info.ProductVersion());
}

// "...\rError: "reason."" or "...\rError unknown."
QString withErrorLine(const QString &first, const QString &lastError)
{
    // A reason of "Not Found" gives "...\rError: "Not Found."", and an empty one gives "...\rError
    // unknown.".
    if (lastError.isEmpty())
        return first + QStringLiteral("\rError unknown.");
    return first + QStringLiteral("\rError: \"%1.\"").arg(lastError);
}

QString noUsableNameError(const QString &address)
{
    return QStringLiteral("No file name in \"%1\"").arg(address);
}

} // namespace

bool TWebFileInfo::GetUpdate()
{
    // A component that is already Active reuses the earlier page without a request.
    if (!GetInfo()) {
        showMessage(withErrorLine(
                        QStringLiteral("Could not retrieve version information from the Internet."),
                        m_lastError),
                    QStringLiteral("Connection Error"), MessageIcon::Warning);
        return false;
    }
    if (!IsNewerVersion()) {
        showMessage(QStringLiteral("There is no update available."),
                    QStringLiteral("No Update Found"), MessageIcon::Information);
        return false;
    }
    // The read-me offer's answer is ignored; the download offer comes next either way.
    if (m_options & wfioDisplayReadMe)
        DisplayReadMe(true);
    if (showMessage(versionsText(*this) + QStringLiteral("\rDownload the update?"),
                    QStringLiteral("Update Available"), MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;

    SaveDialogRequest request;
    request.filters = {{QStringLiteral("Application (*.EXE)"), QStringLiteral("*.EXE")},
                       {QStringLiteral("Zipped File"), QStringLiteral("*.ZIP")},
                       {QStringLiteral("All Files (*.*)"), QStringLiteral("*.*")}};
    // The application filter is preselected; the proposed name is the one the download address
    // suggests.
    request.selectedFilter = saveFilterApplication;
    request.proposedFileName = m_downloadFileName;
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const SaveDialogResult chosen = desktop().runSaveDialog(request);
    if (!chosen.accepted)
        return false;
    const QString fileName = withFilterExtension(chosen.fileName, chosen.selectedFilter);

    // An EFCreateError from DownloadFile is not caught here and leaves GetUpdate.
    if (!DownloadUpdate(fileName)) {
        showMessage(
            withErrorLine(QStringLiteral("Error occurred while downloading update."), m_lastError),
            QStringLiteral("Download Error"), MessageIcon::Warning);
        return false;
    }
    // Without wfioRunUpdate, a finished download is the whole success.
    if (!(m_options & wfioRunUpdate))
        return true;

    QString question = QStringLiteral("Do you want to install the update now?");
    if (m_options & wfioExitDuringUpdate)
        question += QStringLiteral("\rThis will close %1.").arg(Application::title);
    // Declining to install still returns true, because the file was downloaded.
    if (showMessage(question, QStringLiteral("Install Update"), MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return true;

    // A missing key, signature or failed check shows a message, yet the result stays true because
    // the download succeeded.
    if (!startVerified(m_localFileName, DownloadURL(), RunParams())) {
        showCanNotStart();
        return true;
    }
    // The program is ended only after the update was started.
    if (m_options & wfioExitDuringUpdate)
        desktop().requestTerminate();
    return true;
}

bool TWebFileInfo::DownloadUpdate(const QString &fileName)
{
    // Fetches the page first when no earlier fetch succeeded.
    if (!m_active && !GetInfo())
        return false;
    if (isFolderPath(fileName)) {
        // The page's name may carry folders of its own; only its last part
        // goes into the chosen folder.
        const std::optional<QString> plain = plainFileName(m_downloadFileName);
        // With no usable name, the step fails before any request and LastError names the address.
        if (!plain) {
            m_lastError = noUsableNameError(DownloadURL());
            return false;
        }
        // A folder of "C:/Downloads/" and a suggested name of "setup.exe" give
        // "C:/Downloads/setup.exe"; the full path stays in LocalFileName.
        m_localFileName = fileName + *plain;
    } else {
        m_localFileName = fileName;
    }
    return DownloadFile(DownloadURL(), m_localFileName, QStringLiteral("Downloading Update"));
}

bool TWebFileInfo::DownloadFile(const QString &url, const QString &fileName, const QString &caption)
{
    // Cleared so that any failure reason comes from this transfer alone.
    m_lastError.clear();
    // The body goes to a temporary file beside the target, which replaces
    // the target only when the whole transfer succeeded and is on the disk:
    // a failed, cancelled or refused (full disk) download leaves a file the
    // user chose to replace untouched.
    auto file = std::make_unique<AtomicFile>(fileName);
    // Thrown before any request starts, so the client and the windows are untouched.
    if (!file->open(QIODevice::WriteOnly))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2")
                                .arg(QDir::toNativeSeparators(fileName), file->errorString())
                                .toStdString());
    // Turns null when AppException frees the file through dropReceiveStream.
    const QPointer<AtomicFile> target = file.get();
    THttpCli &client = clientUnderProgressWindow();
    giveReceiveStream(std::move(file));
    // Each received block updates the window and fires OnDownloadProgress.
    client.OnDocData = [this](QObject *) { HttpDocData(); };
    client.setURL(url);
    client.GetASync();

    // A new window for each transfer, deleted at the end; AppException may free it earlier.
    m_progressForm = CreateProgressForm();
    m_progressForm->lblDownloading->setText(caption);
    m_progressForm->exec();

    // Any status above 200 counts as a failed transfer.
    bool succeeded = client.StatusCode() <= 200;
    if (!succeeded)
        m_lastError = client.ReasonPhrase();
    // Cleared before the file goes away, so no late block reports against a freed window.
    client.OnDocData = nullptr;
    if (succeeded && !target) {
        // An HTTP exception took the file away; LastError tells why.
        succeeded = false;
    } else if (succeeded && !target->commit()) {
        // The transfer arrived but could not be put in place, for example on a full disk.
        m_lastError = target->errorString();
        succeeded = false;
    }
    dropReceiveStream(); // an uncommitted file takes its temporary with it
    delete m_progressForm;
    return succeeded;
}

bool TWebFileInfo::DisplayReadMe(bool ask)
{
    if (!m_active && !GetInfo())
        return false;
    // Returns false when the page named neither an inline nor an external read-me.
    if (ProductReadMe().isEmpty() && ProductReadMeExt().isEmpty())
        return false;
    if (ask && showMessage(versionsText(*this) +
                               QStringLiteral("\rWould you like to view the ReadMe file?"),
                           QStringLiteral("Update Available"), MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes)
        return false;

    const QString readMeFile = ProductReadMeExt();
    // An external read-me is preferred: it is saved in the temporary folder, checked against its
    // signature and started.
    if (!readMeFile.isEmpty()) {
        bool started = false;
        if (const std::optional<QString> plain = plainFileName(downloadFileName(readMeFile))) {
            const QString path = QDir(QDir::tempPath()).filePath(*plain);
            // The signature is fetched only after the download succeeded; DownloadFile may still
            // throw EFCreateError here.
            started = DownloadFile(readMeFile, path, QStringLiteral("Downloading ReadMe")) &&
                      startVerified(path, readMeFile, QString());
        } else {
            m_lastError = noUsableNameError(readMeFile);
        }
        if (started)
            return true;
        // A failed external read-me is reported, then the inline text is tried.
        showCanNotStart();
    }
    // Returns true even when only an external read-me existed and it failed.
    if (ProductReadMe().isEmpty())
        return true;
    // CreateReadMeForm returns nullptr when its fetch failed; the unique_ptr frees the window
    // after it closes.
    if (const std::unique_ptr<QDialog> window{CreateReadMeForm()})
        window->exec();
    return true;
}

void TWebFileInfo::HttpDocData()
{
    // With no client, nothing is reported.
    if (const THttpCli *client = HttpClient())
        DoDownloadProgress(client->RcvdCount(), client->ContentLength());
}

void TWebFileInfo::DoDownloadProgress(qint64 bytesReceived, qint64 fileSize)
{
    ShowDownloadProgress(bytesReceived, fileSize);
    // The event still fires after Cancel or without a length, even though the window ignores those
    // calls.
    if (OnDownloadProgress)
        OnDownloadProgress(this, bytesReceived, fileSize);
}

void TWebFileInfo::ShowDownloadProgress(qint64 bytesReceived, qint64 fileSize)
{
    // Without an announced length there is no percentage to show.
    if (!m_progressForm || m_progressForm->Cancelled() || fileSize <= 0)
        return;
    const int percent = downloadPercent(bytesReceived, fileSize);
    m_progressForm->lblProgress->setText(
        QStringLiteral("%1 of %2 bytes received.")
            .arg(IntToCommaStr(bytesReceived), IntToCommaStr(fileSize)));
    // The bar never moves back, and stays full beyond 100 %.
    QProgressBar *bar = m_progressForm->pbarProgress;
    // A bar at 40 stays put for 35; a percentage of 120 on a bar whose maximum is 100 sets it to
    // 100.
    if (bar->value() < percent)
        bar->setValue(std::min(percent, bar->maximum()));
}

std::optional<QByteArray> TWebFileInfo::fetchSignature(const QString &fileUrl)
{
    THttpCli &client = clientUnderWaitWindow();
    // The buffer is capped at maxSignatureSize, 64 KiB.
    auto buffer = std::make_unique<CappedBuffer>(maxSignatureSize);
    const QPointer<CappedBuffer> received = buffer.get();
    giveReceiveStream(std::move(buffer));
    m_lastError.clear();
    client.setURL(fileUrl + QStringLiteral(".minisig"));
    client.GetASync();
    // Frees any wait window left over before the signature window is made.
    delete m_waitForm;
    m_waitForm = CreateWaitForm(QStringLiteral("Checking Signature..."));
    m_waitForm->exec();

    std::optional<QByteArray> signature;
    // A null buffer means AppException freed it, so the result is nullopt and LastError holds the
    // message.
    if (client.StatusCode() > 200)
        m_lastError = client.ReasonPhrase();
    else if (received)
        signature = received->data();
    // Frees the buffer only after its data was copied out.
    dropReceiveStream();
    delete m_waitForm;
    return signature;
}

// The signature comes from the file's own address with ".minisig" added and
// is checked against the file as it lies on disk right before the start.
bool TWebFileInfo::startVerified(const QString &path, const QString &fileUrl,
                                 const QString &runParams)
{
    // Without a key, no signature is fetched and nothing is started.
    if (m_updateKey.isEmpty())
        return false;
    const std::optional<QByteArray> signature = fetchSignature(fileUrl);
    // A missing signature fails before verifyThenStart is called.
    return signature && verifyThenStart(path, *signature, m_updateKey, runParams);
}

void TWebFileInfo::showCanNotStart()
{
    showMessage(QStringLiteral("Can not start program."), QStringLiteral("Error"),
                MessageIcon::Warning);
}

} // namespace norvale::update
