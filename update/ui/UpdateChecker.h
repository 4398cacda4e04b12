// The update checker: knows the installed version and the
// address of the maker's update page, fetches and reads that page (getInfo),
// and downloads, checks and starts the update it offers (getUpdate). Each
// request is waited for inside a modal window of its own that the end of the
// request closes. While a check has run, the component's exception handler
// sits in front of the application's and takes the HTTP client's errors.
#pragma once

#include "platform/Application.h"
#include "update/http/HttpClient.h"
#include "update/page/PageInfo.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/UpdateOptions.h"

#include <QByteArray>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>

class QDialog;
class QIODevice;

namespace norvale::update {

// The HTTP client that all requests of the update checker go through;
// nullptr until the first getInfo has created it.
HttpClient *sharedHttpClient();

// A local file that cannot be created for a download.
class FileCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UpdateChecker : public QObject, public norvale::ExceptionHandler {
    Q_OBJECT
public:
    // A chain of redirect tags longer than this fails with "Too many redirects".
    static constexpr int maxRedirectTags = 10;
    // The most a detached signature may hold.
    static constexpr qint64 maxSignatureSize = 64 * 1024;

    // With a form as owner, uiFont follows that form's font (usesOwnerFont).
    explicit UpdateChecker(QObject *owner = nullptr);
    ~UpdateChecker() override;

    // True once a retrieval has succeeded. Writing false stores false;
    // writing true changes nothing.
    bool isActive() const { return m_active; }
    void setActive(bool active);
    QString currentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QString &version) { m_currentVersion = version; }
    PageDateFormat dateFormat() const { return m_dateFormat; }
    void setDateFormat(PageDateFormat format) { m_dateFormat = format; }
    // Only an address that begins with "http://" (any letter case) is taken;
    // taking it makes Active false. Anything else is ignored.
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
    // byte moving for idleTimeout ends any request. A request waited for
    // under the wait window (the page, a signature, the read-me text) also
    // ends after waitDeadline in all, since that window offers no way out; a
    // download under the progress window has its Cancel button instead, and
    // a large file on a slow line may take as long as it takes.
    static constexpr int defaultIdleTimeout = 30000;
    static constexpr int defaultWaitDeadline = 60000;
    int idleTimeout() const { return m_idleTimeout; }
    void setIdleTimeout(int ms) { m_idleTimeout = ms; }
    int waitDeadline() const { return m_waitDeadline; }
    void setWaitDeadline(int ms) { m_waitDeadline = ms; }

    DownloadProgressHandler onDownloadProgress;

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
    QString lastError() const { return m_lastError; }
    // The file name the download address suggests, and where the last
    // update download went.
    QString suggestedFileName() const { return m_downloadFileName; }
    QString localFileName() const { return m_localFileName; }

    // Fetches and reads the page unless Active; true when the information
    // is present. A page date that does not read leaves by PageDateError.
    bool getInfo();
    bool offersNewerVersion() const;

    // The whole interactive update: asks, saves the file where the user
    // chooses, and starts it once its signature holds. True when the file
    // was downloaded.
    bool getUpdate();
    // Downloads downloadUrl to the file, or into the folder when the path
    // ends in a separator. True when the transfer succeeded.
    bool downloadUpdate(const QString &fileName);
    // One GET into a local file under the progress window. The file is only
    // replaced when the whole transfer succeeded. Throws FileCreateError when
    // the file cannot be written there.
    bool downloadFile(const QString &url, const QString &fileName, const QString &caption);
    // Offers and shows the read-me; false when there was none, the
    // information was not available or the user declined.
    bool displayReadMe(bool ask);

    // The windows, built and not yet shown; the caller frees them.
    QDialog *createWaitWindow(const QString &text);
    DownloadProgressDialog *createProgressWindow();
    // Fetches productReadMe under the wait window; nullptr when it failed.
    QDialog *createReadMeWindow();

    void onHttpBodyData();
    void reportDownloadProgress(qint64 bytesReceived, qint64 fileSize);
    void showDownloadProgress(qint64 bytesReceived, qint64 fileSize);

    void hookAppException();
    void unhookAppException();
    // Takes the HTTP client's exceptions; passes every other one on to the
    // handler that was installed before, when there was one.
    void handleException(QObject *sender, std::exception_ptr error) override;

    // The windows while they exist.
    QDialog *waitWindow() const { return m_waitWindow; }
    DownloadProgressDialog *progressWindow() const { return m_progressWindow; }

    // The end of a request of the shared client.
    void requestDone(quint16 error);

private:
    bool fetchInfo(int redirectsFollowed);
    bool anyTagGiven() const;
    HttpClient &httpClient();
    // The shared client, with the limits of a request under the wait window
    // or under the progress window.
    HttpClient &clientUnderWaitWindow();
    HttpClient &clientUnderProgressWindow();
    void giveReceiveStream(std::unique_ptr<QIODevice> stream);
    void dropReceiveStream();
    std::optional<QByteArray> fetchSignature(const QString &fileUrl);
    bool startVerified(const QString &path, const QString &fileUrl, const QString &runParams);
    void showCanNotStart();

    bool m_active = false;
    QString m_currentVersion;
    PageDateFormat m_dateFormat = PageDateFormat::MonthDayYear;
    QString m_homeUrl;
    PageTags m_infoTags;
    UpdateOptions m_options =
        UpdateOption::DisplayUi | UpdateOption::DisplayReadMe | UpdateOption::RunUpdate | UpdateOption::ExitDuringUpdate;
    QString m_proxyHost;
    qint32 m_proxyPort = 80;
    QFont m_uiFont; // UIFontObject
    bool m_usesOwnerFont = true;
    VersionFormat m_versionFormat = VersionFormat::BuildNumber;
    QString m_updateKey;
    int m_idleTimeout = defaultIdleTimeout;
    int m_waitDeadline = defaultWaitDeadline;

    PageInfo m_page; // redirectUrl among the page values
    QString m_lastError;
    QString m_downloadFileName;
    QString m_localFileName;

    bool m_hooked = false;
    norvale::ExceptionHandler *m_previousHandler = nullptr;
    bool m_ownsClient = false;
    std::unique_ptr<QIODevice> m_receiveStream; // the client's receive stream, owned here
    QPointer<DownloadProgressDialog> m_progressWindow;
    QPointer<QDialog> m_waitWindow;
};

} // namespace norvale::update
