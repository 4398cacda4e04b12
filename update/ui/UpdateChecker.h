// The update checker of the windows: knows the installed version and the
// address of the maker's update page, fetches and reads that page (getInfo),
// and downloads, checks and starts the update it offers (getUpdate). The
// requests themselves are jobs (update/check/) that report their end by a
// signal; this class shows the modal windows the user sees while one runs
// (the wait window, the download progress window), opening each with exec()
// and closing it when the job's end arrives, and it shows the messages the
// outcome calls for. Every outcome comes back as an UpdateResult; nothing
// here throws, and nothing goes through the application's exception hook.
#pragma once

#include "update/check/HttpGetJob.h"
#include "update/page/PageInfo.h"
#include "update/ui/UpdateOptions.h"
#include "update/ui/UpdateResult.h"

#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QDialog;

namespace norvale::update {

class DownloadProgressDialog;
class RequestWindow;

class UpdateChecker : public QObject {
    Q_OBJECT
    // For a caller that knows the checker only as a QObject (the program,
    // through the update module).
    Q_PROPERTY(QString homeUrl READ homeUrl)
    Q_PROPERTY(QFont uiFont READ uiFont)
public:
    // A chain of redirect tags longer than this fails with "Too many redirects".
    static constexpr int maxRedirectTags = 10;
    // The most a detached signature may hold.
    static constexpr qint64 maxSignatureSize = 64 * 1024;

    // With a form as owner, uiFont follows that form's font (usesOwnerFont).
    explicit UpdateChecker(QObject *owner = nullptr);
    ~UpdateChecker() override;

    // True once a retrieval has succeeded; the page is then not fetched again
    // until the home address changes or forgetInfo is called.
    bool isActive() const { return m_active; }
    void forgetInfo() { m_active = false; }
    QString currentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QString &version) { m_currentVersion = version; }
    PageDateFormat dateFormat() const { return m_dateFormat; }
    void setDateFormat(PageDateFormat format) { m_dateFormat = format; }
    // Only an address that begins with "http://" (any letter case) is taken;
    // taking it makes the checker inactive. Anything else is ignored.
    QString homeUrl() const { return m_homeUrl; }
    void setHomeUrl(const QString &url);
    PageTags &infoTags() { return m_infoTags; }
    const PageTags &infoTags() const { return m_infoTags; }
    // Always holds UpdateOption::DisplayUi.
    UpdateOptions options() const { return m_options; }
    void setOptions(UpdateOptions options) { m_options = options | UpdateOption::DisplayUi; }
    QString proxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString &host) { m_proxyHost = host; }
    qint32 proxyPort() const { return m_proxyPort; }
    void setProxyPort(qint32 port) { m_proxyPort = port; }
    // While usesOwnerFont is true and the owner is a form, reading copies the
    // form's font first. Writing stores the font and ends usesOwnerFont.
    QFont uiFont();
    void setUiFont(const QFont &font);
    bool usesOwnerFont() const { return m_usesOwnerFont; }
    void setUsesOwnerFont(bool ownerFont) { m_usesOwnerFont = ownerFont; }
    VersionFormat versionFormat() const { return m_versionFormat; }
    void setVersionFormat(VersionFormat format) { m_versionFormat = format; }
    // The minisign public key (base64 line) that every started file must be
    // signed with; the build's key unless set. Empty: nothing is started.
    QString updateKey() const { return m_updateKey; }
    void setUpdateKey(const QString &key) { m_updateKey = key; }

    // Limits of the requests, both failing as "Connection timed out". No
    // byte moving for idleTimeout (HttpClient's default unless set) ends any
    // request. A request waited for under the wait window (the page, a
    // signature, the read-me text) also ends after waitDeadline in all,
    // since that window offers no way out; a download under the progress
    // window has its Cancel button instead, and a large file on a slow line
    // may take as long as it takes.
    static constexpr int defaultWaitDeadline = 60000;
    int idleTimeout() const { return m_idleTimeout; }
    void setIdleTimeout(int ms) { m_idleTimeout = ms; }
    int waitDeadline() const { return m_waitDeadline; }
    void setWaitDeadline(int ms) { m_waitDeadline = ms; }
    // Route and limits of a request under the wait window and under the
    // progress window.
    HttpSettings waitWindowRequest() const;
    HttpSettings progressWindowRequest() const;

    // What the page said, kept until the next fetch.
    QString downloadUrl() const { return pageText(m_page.downloadUrl); }
    QString productName() const { return pageText(m_page.productName); }
    QString productAuthor() const { return pageText(m_page.productAuthor); }
    QString productAuthorEmail() const { return pageText(m_page.productAuthorEmail); }
    double productDate() const { return m_page.productDate; } // days since 1899-12-30
    QString productDateText() const { return pageText(m_page.productDateText); }
    QString productReadMe() const { return pageText(m_page.productReadMe); }
    QString productReadMeExt() const { return pageText(m_page.productReadMeExt); }
    QString productVersion() const { return pageText(m_page.productVersion); }
    QString runParams() const { return pageText(m_page.runParams); }
    // The file name the download address suggests, and where the last
    // update download went.
    QString suggestedFileName() const { return m_downloadFileName; }
    QString localFileName() const { return m_localFileName; }

    // Fetches and reads the page under the wait window unless active.
    // Succeeded when the information is present; Unexpected when the page's
    // date does not read.
    UpdateResult getInfo();
    bool offersNewerVersion() const;

    // The whole interactive update: asks, saves the file where the user
    // chooses, and starts it once its signature holds. Succeeded when the
    // file was downloaded; Unexpected when it could not be created.
    UpdateResult getUpdate();
    // Downloads downloadUrl to the file, or into the folder when the path
    // ends in a separator. Succeeded when the transfer succeeded.
    UpdateResult downloadUpdate(const QString &fileName);
    // Offers and shows the read-me; Failed when there was none, the
    // information was not available or the user declined.
    UpdateResult displayReadMe(bool ask);

    // The windows while they are up.
    QDialog *waitWindow() const;
    DownloadProgressDialog *progressWindow() const;

signals:
    // For every block of a download, after the progress window has shown it;
    // the counts are 64-bit so that files beyond 2 GiB report correctly;
    // fileSize is 0 or less when the server announced no length.
    void downloadProgress(qint64 bytesReceived, qint64 fileSize);

private:
    bool anyTagGiven() const;
    // The page fetched and read once, with its boxes; the redirect tags are
    // followed by getInfo.
    UpdateResult fetchPage(RequestWindow &waitWindow, const QString &url);
    // A GET into memory under a wait window showing text; none when it
    // failed (the reason in m_lastError).
    std::optional<QByteArray> fetchUnderWaitWindow(const QString &url, const QString &text,
                                                   std::unique_ptr<QIODevice> buffer);
    // One GET into a local file under the progress window headed caption.
    UpdateResult downloadFile(const QString &url, const QString &fileName, const QString &caption);
    std::optional<QByteArray> fetchSignature(const QString &fileUrl);
    bool startVerified(const QString &path, const QString &fileUrl, const QString &runParams);
    // Fetches productReadMe and shows it in the read-me window.
    void showReadMeText();
    // Takes the end of a request: its reason when it failed, and the
    // client's own line-buffer failure reported in its box.
    void noteRequestEnd(const HttpGetResult &http);

    // The windows, built and not yet shown.
    std::unique_ptr<RequestWindow> createWaitWindow(const QString &text);
    std::unique_ptr<DownloadProgressDialog> createProgressWindow(const QString &caption);
    std::unique_ptr<QDialog> createReadMeWindow(const QByteArray &text);

    bool m_active = false;
    QString m_currentVersion;
    PageDateFormat m_dateFormat = PageDateFormat::MonthDayYear;
    QString m_homeUrl;
    PageTags m_infoTags;
    UpdateOptions m_options = UpdateOption::DisplayUi | UpdateOption::DisplayReadMe |
                              UpdateOption::RunUpdate | UpdateOption::ExitDuringUpdate;
    QString m_proxyHost;
    qint32 m_proxyPort = 80;
    QFont m_uiFont;
    bool m_usesOwnerFont = true;
    VersionFormat m_versionFormat = VersionFormat::BuildNumber;
    QString m_updateKey;
    int m_idleTimeout = HttpClient::defaultIdleTimeout;
    int m_waitDeadline = defaultWaitDeadline;

    PageInfo m_page;     // redirectUrl among the page values
    QString m_lastError; // the reason the last failed request gave
    QString m_downloadFileName;
    QString m_localFileName;

    QPointer<QDialog> m_waitWindow;
    QPointer<DownloadProgressDialog> m_progressWindow;
};

} // namespace norvale::update
