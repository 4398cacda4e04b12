// Downloading the update that the page offers, and starting it once its
// signature holds.
#include "update/ui/UpdateChecker.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "update/check/CappedBuffer.h"
#include "update/check/DownloadJob.h"
#include "update/launch/UpdateLauncher.h"
#include "update/page/DownloadFileName.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/LocalFileNames.h"
#include "update/ui/RequestWindow.h"
#include "update/ui/RunUnderWindow.h"

#include <QBuffer>
#include <QDir>

namespace norvale::update {

namespace {

// Returns two message lines joined by a carriage return, which is the line separator every message
// text in this file uses; the first version is the installed one and the second is the one the
// page offers.
QString versionsText(const UpdateChecker &info)
{
    return UpdateChecker::tr("Current version is %1.\rVersion %2 is available.")
        .arg(info.currentVersion(), info.productVersion());
}

// "...\rError: "reason."" or "...\rError unknown."
QString withErrorLine(const QString &first, const QString &lastError)
{
    // With no reason recorded, a generic line is appended. Otherwise the reason is quoted with a
    // full stop inside the quotes, e.g. "timeout" becomes Error: "timeout.".
    if (lastError.isEmpty())
        return first + UpdateChecker::tr("\rError unknown.");
    return first + UpdateChecker::tr("\rError: \"%1.\"").arg(lastError);
}

// Used by callers, which store this text in m_lastError when an address yields no plain file name
// to save under.
QString noUsableNameError(const QString &address)
{
    return UpdateChecker::tr("No file name in \"%1\"").arg(address);
}

// Shown whenever startVerified returns false. That covers a missing update key, a signature that
// could not be fetched and a failed verification alike.
void showCanNotStart()
{
    showMessage(UpdateChecker::tr("Can not start program."), UpdateChecker::tr("Error"),
                MessageIcon::Warning);
}

} // namespace

// Runs the whole interactive update: fetch the information, compare versions, optionally offer the
// read-me, ask, choose a file, download, and optionally install. Each point where the user
// declines returns failed() with no message. Unexpected results are handed back untouched, before
// any message, so only the caller reports them.
UpdateResult UpdateChecker::getUpdate()
{
    const UpdateResult info = getInfo();
    if (info.isUnexpected())
        return info;
    if (!info.ok()) {
        showMessage(withErrorLine(
                        tr("Could not retrieve version information from the Internet."),
                        info.error),
                    tr("Connection Error"), MessageIcon::Warning);
        return info;
    }
    // An up-to-date program gets an information message and a failed result with no error text.
    if (!offersNewerVersion()) {
        showMessage(tr("There is no update available."),
                    tr("No Update Found"), MessageIcon::Information);
        return UpdateResult::failed();
    }
    if (m_options & UpdateOption::DisplayReadMe) {
        // Only an unexpected read-me result stops the update. A declined or failed read-me lets
        // the download question follow.
        if (const UpdateResult readMe = displayReadMe(true); readMe.isUnexpected())
            return readMe;
    }
    if (showMessage(versionsText(*this) + tr("\rDownload the update?"),
                    tr("Update Available"), MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return UpdateResult::failed();

    SaveDialogRequest request;
    request.filters = {{tr("Application (*.EXE)"), QStringLiteral("*.EXE")},
                       {tr("Zipped File"), QStringLiteral("*.ZIP")},
                       {tr("All Files (*.*)"), QStringLiteral("*.*")}};
    request.selectedFilter = saveFilterApplication;
    // The dialog proposes the page's own file name, under the application filter.
    request.proposedFileName = m_downloadFileName;
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const SaveDialogResult chosen = desktop().runSaveDialog(request);
    if (!chosen.accepted)
        return UpdateResult::failed();
    // downloadUpdate receives the name after withFilterExtension has combined it with the filter
    // the user selected.
    const QString fileName = withFilterExtension(chosen.fileName, chosen.selectedFilter);

    const UpdateResult download = downloadUpdate(fileName);
    if (download.isUnexpected())
        return download;
    if (!download.ok()) {
        showMessage(withErrorLine(tr("Error occurred while downloading update."),
                                  download.error),
                    tr("Download Error"), MessageIcon::Warning);
        return download;
    }
    // Without RunUpdate, a successful download ends here and the file stays where it was saved.
    if (!(m_options & UpdateOption::RunUpdate))
        return download;

    QString question = tr("Do you want to install the update now?");
    if (m_options & UpdateOption::ExitDuringUpdate)
        question += tr("\rThis will close %1.").arg(Application::title);
    if (showMessage(question, tr("Install Update"), MessageIcon::Question,
                    MessageButtons::YesNo) != MessageAnswer::Yes)
        return download;

    // Starts m_localFileName, as set by downloadUpdate, which differs from fileName when a folder
    // was chosen. The signature is looked up next to downloadUrl().
    if (!startVerified(m_localFileName, downloadUrl(), runParams())) {
        showCanNotStart();
        // The download itself worked, so the result is still a success, carrying m_lastError. The
        // program is not asked to terminate in this case.
        return UpdateResult::succeeded(m_lastError);
    }
    if (m_options & UpdateOption::ExitDuringUpdate)
        desktop().requestTerminate();
    return download;
}

// Makes sure the page information is loaded before building the local path from it. A folder path
// gets the page's plain file name appended, and any other path is used as given; the resulting
// name is kept in m_localFileName for a later start.
UpdateResult UpdateChecker::downloadUpdate(const QString &fileName)
{
    if (!m_active) {
        if (const UpdateResult info = getInfo(); !info.ok())
            return info;
    }
    if (isFolderPath(fileName)) {
        // The page's name may carry folders of its own; only its last part
        // goes into the chosen folder.
        const std::optional<QString> plain = plainFileName(m_downloadFileName);
        // With no usable name, nothing is downloaded; the failure carries the error text also kept
        // in m_lastError.
        if (!plain) {
            m_lastError = noUsableNameError(downloadUrl());
            return UpdateResult::failed(m_lastError);
        }
        // The folder and the name are joined as they are, with no separator inserted. For example,
        // "C:/Downloads/" and "files/setup.exe" give "C:/Downloads/setup.exe".
        m_localFileName = fileName + *plain;
    } else {
        m_localFileName = fileName;
    }
    return downloadFile(downloadUrl(), m_localFileName, tr("Downloading Update"));
}

// Runs the download modally under a progress window. Progress goes both to that window and to the
// downloadProgress signal, and the dialog's cancel aborts the job. A file error becomes an
// unexpected result; otherwise the HTTP outcome is noted and the job's error text becomes
// m_lastError.
UpdateResult UpdateChecker::downloadFile(const QString &url, const QString &fileName,
                                         const QString &caption)
{
    // Cleared first, so a success leaves no stale text from an earlier request.
    m_lastError.clear();
    DownloadJob job(url, fileName, progressWindowRequest());
    const std::unique_ptr<DownloadProgressDialog> window = createProgressWindow(caption);
    m_progressWindow = window.get();
    connect(&job, &DownloadJob::progress, this, [this](qint64 bytesReceived, qint64 fileSize) {
        // Checked because the pointer can be null when the job reports progress.
        if (m_progressWindow)
            m_progressWindow->showProgress(bytesReceived, fileSize);
        emit downloadProgress(bytesReceived, fileSize);
    });
    connect(window.get(), &DownloadProgressDialog::cancelRequested, &job, &DownloadJob::abort);
    const DownloadResult result = runUnderWindow<DownloadResult>(*window, job);
    // Returned before noteRequestEnd and before m_lastError is set, so m_lastError stays empty for
    // file errors.
    if (result.fileError)
        return UpdateResult::unexpected(*result.fileError);
    noteRequestEnd(result.http);
    m_lastError = result.error;
    return result.succeeded ? UpdateResult::succeeded() : UpdateResult::failed(m_lastError);
}

// Requires loaded information and at least one read-me. An external read-me file is preferred: it
// is downloaded to the temporary folder and started only after its signature verifies. If that
// fails, "can not start" is shown and the text read-me, if present, is shown instead. Returns
// failed only when there is no read-me or the user declines; every other path succeeds with
// m_lastError, even when nothing was shown.
UpdateResult UpdateChecker::displayReadMe(bool ask)
{
    if (!m_active) {
        if (const UpdateResult info = getInfo(); !info.ok())
            return info;
    }
    if (productReadMe().isEmpty() && productReadMeExt().isEmpty())
        return UpdateResult::failed();
    if (ask && showMessage(versionsText(*this) +
                               tr("\rWould you like to view the ReadMe file?"),
                           tr("Update Available"), MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes)
        return UpdateResult::failed();

    const QString readMeFile = productReadMeExt();
    if (!readMeFile.isEmpty()) {
        bool started = false;
        // The file lands in the system temporary folder under the last part of the name derived
        // from its address.
        if (const std::optional<QString> plain = plainFileName(downloadFileName(readMeFile))) {
            const QString path = QDir(QDir::tempPath()).filePath(*plain);
            const UpdateResult saved =
                downloadFile(readMeFile, path, tr("Downloading ReadMe"));
            if (saved.isUnexpected())
                return saved;
            // Stays false unless both the download and the verified start succeed. Read-me files
            // are started without parameters.
            started = saved.ok() && startVerified(path, readMeFile, QString());
        } else {
            m_lastError = noUsableNameError(readMeFile);
        }
        if (started)
            return UpdateResult::succeeded(m_lastError);
        showCanNotStart();
    }
    if (!productReadMe().isEmpty())
        showReadMeText();
    return UpdateResult::succeeded(m_lastError);
}

// Takes ownership of buffer and runs the GET modally under a wait window, returning the body only
// on success. The body is read back as a QBuffer, so the device handed in must be a QBuffer or
// derive from one.
std::optional<QByteArray> UpdateChecker::fetchUnderWaitWindow(const QString &url,
                                                              const QString &text,
                                                              std::unique_ptr<QIODevice> buffer)
{
    HttpGetJob job(url, waitWindowRequest(), std::move(buffer));
    const std::unique_ptr<RequestWindow> window = createWaitWindow(text);
    m_waitWindow = window.get();
    const HttpGetResult http = runUnderWindow<HttpGetResult>(*window, job);
    noteRequestEnd(http);
    if (!http.succeeded())
        return std::nullopt;
    return static_cast<const QBuffer *>(job.body())->data();
}

std::optional<QByteArray> UpdateChecker::fetchSignature(const QString &fileUrl)
{
    // The body is received into a CappedBuffer limited to maxSignatureSize.
    return fetchUnderWaitWindow(fileUrl + QStringLiteral(".minisig"),
                                tr("Checking Signature..."),
                                std::make_unique<CappedBuffer>(maxSignatureSize));
}

// The signature comes from the file's own address with ".minisig" added and
// is checked against the file as it lies on disk right before the start.
bool UpdateChecker::startVerified(const QString &path, const QString &fileUrl,
                                  const QString &runParams)
{
    // Without an update key, every start is refused, so no update or read-me file is ever run.
    if (m_updateKey.isEmpty())
        return false;
    const std::optional<QByteArray> signature = fetchSignature(fileUrl);
    // Both the signature fetch and verifyThenStart must succeed. Verification reads the file at
    // path as it is on disk at that moment.
    return signature && verifyThenStart(path, *signature, m_updateKey, runParams);
}

void UpdateChecker::showReadMeText()
{
    auto buffer = std::make_unique<QBuffer>();
    // The buffer is opened before the job writes into it.
    buffer->open(QIODevice::ReadWrite);
    const std::optional<QByteArray> text = fetchUnderWaitWindow(
        productReadMe(), tr("Retrieving ReadMe..."), std::move(buffer));
    // Nothing is shown when the fetch fails; the read-me window runs modally otherwise.
    if (text)
        createReadMeWindow(*text)->exec();
}

} // namespace norvale::update
