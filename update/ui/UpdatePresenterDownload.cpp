// Downloading the update that the page offers, and starting it once its
// signature holds; the read-me before it.
#include "update/ui/UpdatePresenter.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "update/launch/UpdateLauncher.h"
#include "update/page/DownloadFileName.h"
#include "update/ui/LocalFileNames.h"

#include <QDialog>
#include <QDir>

namespace norvale::update {

namespace {

// Both versions are the checker's as last read from the page, e.g. "Current version is
// 1.2.\rVersion 1.3 is available."
QString versionsText(const UpdateChecker &info)
{
    return UpdatePresenter::tr("Current version is %1.\rVersion %2 is available.")
        .arg(info.currentVersion(), info.productVersion());
}

// "...\rError: "reason."" or "...\rError unknown."
QString withErrorLine(const QString &first, const QString &lastError)
{
    // An empty reason gives fixed words instead of empty quotes. For example, "Download failed"
    // with lastError "timeout" yields "Download failed\rError: "timeout."".
    if (lastError.isEmpty())
        return first + UpdatePresenter::tr("\rError unknown.");
    return first + UpdatePresenter::tr("\rError: \"%1.\"").arg(lastError);
}

QString noUsableNameError(const QString &address)
{
    return UpdatePresenter::tr("No file name in \"%1\"").arg(address);
}

void showCanNotStart()
{
    showMessage(UpdatePresenter::tr("Can not start program."), UpdatePresenter::tr("Error"),
                MessageIcon::Warning);
}

// Declined, or nothing to do: a failure with no words.
Status declined()
{
    // Refused sets a choice or a no-op apart from input and network failures; the callers in this
    // file hand it to then without a box of their own.
    return Status::failure(QString(), ErrorKind::Refused);
}

} // namespace

// All three public operations go through begin, so each is ignored while another runs and reports
// through finished.
void UpdatePresenter::getUpdate()
{
    begin([this](Then then) { update(std::move(then)); });
}

void UpdatePresenter::downloadUpdate(const QString &fileName)
{
    begin([this, fileName](Then then) { downloadTo(fileName, std::move(then)); });
}

void UpdatePresenter::displayReadMe(bool ask)
{
    begin([this, ask](Then then) { readMe(ask, std::move(then)); });
}

// The order is: fetch the page, check for a newer version, optionally offer the read-me, ask, pick
// a save path, download, then updateDownloaded. An unforeseen error skips every box and goes
// straight back for the opener's general message.
void UpdatePresenter::update(Then then)
{
    info([this, then](const Status &info) {
        if (isUnforeseen(info))
            return then(info);
        if (!info.ok()) {
            showMessage(
                withErrorLine(tr("Could not retrieve version information from the Internet."),
                              info.message()),
                tr("Connection Error"), MessageIcon::Warning);
            return then(info);
        }
        // Reaching this point means the page was read. No newer version counts as declined, not as
        // an error.
        if (!m_checker->offersNewerVersion()) {
            showMessage(tr("There is no update available."), tr("No Update Found"),
                        MessageIcon::Information);
            return then(declined());
        }
        // Kept as a lambda so it can run either at once or after the read-me step finishes.
        const auto askToDownload = [this, then] {
            if (showMessage(versionsText(*m_checker) + tr("\rDownload the update?"),
                            tr("Update Available"), MessageIcon::Question,
                            MessageButtons::YesNo) != MessageAnswer::Yes)
                return then(declined());
            // Overwrite confirmation and an existing folder are left to the save dialog; the
            // application filter is preselected.
            SaveDialogRequest request;
            request.filters = {{tr("Application (*.EXE)"), QStringLiteral("*.EXE")},
                               {tr("Zipped File"), QStringLiteral("*.ZIP")},
                               {tr("All Files (*.*)"), QStringLiteral("*.*")}};
            request.selectedFilter = saveFilterApplication;
            request.proposedFileName = m_checker->suggestedFileName();
            request.overwritePrompt = true;
            request.pathMustExist = true;
            const SaveDialogResult chosen = desktop().runSaveDialog(request);
            if (!chosen.accepted)
                return then(declined());
            downloadTo(withFilterExtension(chosen.fileName, chosen.selectedFilter),
                       [this, then](const Status &download) { updateDownloaded(download, then); });
        };
        if (!(m_checker->options() & UpdateOption::DisplayReadMe))
            return askToDownload();
        // Any foreseen read-me outcome, including declining or a failed fetch, still leads on to
        // the download question.
        readMe(true, [then, askToDownload](const Status &readMe) {
            if (isUnforeseen(readMe))
                return then(readMe);
            askToDownload();
        });
    });
}

void UpdatePresenter::updateDownloaded(const Status &download, Then then)
{
    if (isUnforeseen(download))
        return then(download);
    if (!download.ok()) {
        showMessage(
            withErrorLine(tr("Error occurred while downloading update."), download.message()),
            tr("Download Error"), MessageIcon::Warning);
        return then(download);
    }
    // Without RunUpdate the operation ends here, reporting the successful download.
    const UpdateOptions options = m_checker->options();
    if (!(options & UpdateOption::RunUpdate))
        return then(download);

    QString question = tr("Do you want to install the update now?");
    if (options & UpdateOption::ExitDuringUpdate)
        question += tr("\rThis will close %1.").arg(Application::title);
    // Declining to install still reports the download's success.
    if (showMessage(question, tr("Install Update"), MessageIcon::Question, MessageButtons::YesNo) !=
        MessageAnswer::Yes)
        return then(download);

    // The file is checked at the local path stored by downloadTo, against the signature fetched
    // for its download address.
    startVerified(m_checker->localFileName(), m_checker->downloadUrl(), m_checker->runParams(),
                  [this, then](bool started) {
                      // The download itself succeeded either way.
                      if (!started)
                          showCanNotStart();
                      else if (m_checker->options() & UpdateOption::ExitDuringUpdate)
                          desktop().requestTerminate();
                      then({});
                  });
}

// If the checker is not yet active, the page is fetched first. A failure there, foreseen or not,
// is handed back with no box of its own.
void UpdatePresenter::downloadTo(const QString &fileName, Then then)
{
    const auto download = [this, fileName, then] {
        QString local = fileName;
        // For example, the folder downloads/ with the suggested name sub/setup.exe gives
        // downloads/setup.exe.
        if (isFolderPath(fileName)) {
            // The page's name may carry folders of its own; only its last
            // part goes into the chosen folder.
            const std::optional<QString> plain = plainFileName(m_checker->suggestedFileName());
            // A name with no usable part fails as an Input error. Its message is also stored as
            // the checker's last error.
            if (!plain) {
                m_checker->setLastError(noUsableNameError(m_checker->downloadUrl()));
                return then(Status::failure(m_checker->lastError(), ErrorKind::Input));
            }
            local = fileName + *plain;
        }
        // Stored before the transfer so that updateDownloaded later verifies and starts this same
        // file.
        m_checker->setLocalFileName(local);
        downloadFile(m_checker->downloadUrl(), local, tr("Downloading Update"), then);
    };
    if (m_checker->isActive())
        return download();
    info([download, then](const Status &info) {
        if (!info.ok())
            return then(info);
        download();
    });
}

void UpdatePresenter::downloadFile(const QString &url, const QString &fileName,
                                   const QString &caption, Then then)
{
    // requestStarted reads the caption when the checker announces the download, so it has to be
    // set before download() is called.
    m_downloadCaption = caption;
    once(&UpdateChecker::downloaded, std::move(then));
    m_checker->download(url, fileName);
}

void UpdatePresenter::readMe(bool ask, Then then)
{
    // There is nothing to show when the page gave neither read-me text nor a read-me file.
    const auto show = [this, ask, then] {
        const QString readMeFile = m_checker->productReadMeExt();
        if (m_checker->productReadMe().isEmpty() && readMeFile.isEmpty())
            return then(declined());
        if (ask &&
            showMessage(versionsText(*m_checker) + tr("\rWould you like to view the ReadMe file?"),
                        tr("Update Available"), MessageIcon::Question,
                        MessageButtons::YesNo) != MessageAnswer::Yes)
            return then(declined());
        // With no read-me file, the text is shown, or the step simply succeeds when there is no
        // text either.
        if (readMeFile.isEmpty())
            return showReadMeText(then);
        // The file is started like the update; when that fails, the text
        // (if any) is shown instead.
        const auto notStarted = [this, then] {
            showCanNotStart();
            showReadMeText(then);
        };
        // The read-me file is saved under its plain name in the system temporary folder and is
        // started only once its signature holds.
        const std::optional<QString> plain = plainFileName(downloadFileName(readMeFile));
        if (!plain) {
            m_checker->setLastError(noUsableNameError(readMeFile));
            return notStarted();
        }
        const QString path = QDir(QDir::tempPath()).filePath(*plain);
        downloadFile(readMeFile, path, tr("Downloading ReadMe"),
                     [this, then, path, readMeFile, notStarted](const Status &saved) {
                         // Any foreseen failure in saving or starting falls back to the text; only
                         // an unforeseen one ends the step with its error.
                         if (isUnforeseen(saved))
                             return then(saved);
                         if (!saved.ok())
                             return notStarted();
                         startVerified(path, readMeFile, QString(),
                                       [then, notStarted](bool started) {
                                           if (!started)
                                               return notStarted();
                                           then({});
                                       });
                     });
    };
    if (m_checker->isActive())
        return show();
    info([show, then](const Status &info) {
        if (!info.ok())
            return then(info);
        show();
    });
}

void UpdatePresenter::showReadMeText(Then then)
{
    // Every outcome here counts as success, even a failed fetch, so a missing read-me never stops
    // the download question that follows.
    if (m_checker->productReadMe().isEmpty())
        return then({});
    once(&UpdateChecker::textFetched, [this, then](const Result<QByteArray> &text) {
        if (!text)
            return then({});
        QDialog *window = createReadMeWindow(*text).release();
        m_readMeWindow = window;
        // The window frees itself only when the user closes it, and then runs from there, so the
        // operation stays open while the read-me is on screen. m_readMeWindow lets the destructor
        // delete a window that is still open.
        connect(window, &QDialog::finished, this, [window, then] {
            window->deleteLater();
            then({});
        });
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
    });
    m_checker->fetchText(m_checker->productReadMe());
}

// The signature comes from the file's own address with ".minisig" added and
// is checked against the file as it lies on disk right before the start.
void UpdatePresenter::startVerified(const QString &path, const QString &fileUrl,
                                    const QString &runParams, std::function<void(bool)> then)
{
    // Without an update key nothing is fetched and the start counts as failed.
    const QString key = m_checker->updateKey();
    if (key.isEmpty())
        return then(false);
    once(&UpdateChecker::signatureFetched,
         [path, key, runParams, then](const Result<QByteArray> &signature) {
             then(signature.ok() && verifyThenStart(path, *signature, key, runParams));
         });
    // The fetch starts only after the single-shot connection exists, so a synchronous result is
    // not lost.
    m_checker->fetchSignature(fileUrl);
}

} // namespace norvale::update
