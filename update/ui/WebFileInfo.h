// The update information component: knows the installed version and the
// address of the maker's update page, fetches and reads that page (GetInfo),
// and downloads, checks and starts the update it offers (GetUpdate). Each
// request is waited for inside a modal window of its own that the end of the
// request closes. While a check has run, the component's exception handler
// sits in front of the application's and takes the HTTP client's errors.
#pragma once

#include "Application.h"
#include "PageInfo.h"
#include "THttpCli.h"
#include "WebDlProgress.h"
#include "WfiTypes.h"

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

// The HTTP client that all requests of the update component go through;
// nullptr until the first GetInfo has created it.
THttpCli *HttpClient();

// A local file that cannot be created for a download.
class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TWebFileInfo : public QObject, public norvale::ExceptionHandler {
    Q_OBJECT
public:
    // A chain of redirect tags longer than this fails with "Too many redirects".
    static constexpr int maxRedirectTags = 10;
    // The most a detached signature may hold.
    static constexpr qint64 maxSignatureSize = 64 * 1024;

    // With a form as owner, UIFont follows that form's font (UIOwnerFont).
    explicit TWebFileInfo(QObject *owner = nullptr);
    ~TWebFileInfo() override;

    // True once a retrieval has succeeded. Writing false stores false;
    // writing true changes nothing.
    bool Active() const { return m_active; }
    void setActive(bool active);
    QString CurrentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QString &version) { m_currentVersion = version; }
    TWfiDateFormat DateFormat() const { return m_dateFormat; }
    void setDateFormat(TWfiDateFormat format) { m_dateFormat = format; }
    // Only an address that begins with "http://" (any letter case) is taken;
    // taking it makes Active false. Anything else is ignored.
    QString HomeURL() const { return m_homeURL; }
    void setHomeURL(const QString &url);
    TWfiTags &InfoTags() { return m_infoTags; }
    const TWfiTags &InfoTags() const { return m_infoTags; }
    // Always holds wfioDisplayUI.
    TWfiOptions Options() const { return m_options; }
    void setOptions(TWfiOptions options) { m_options = options | wfioDisplayUI; }
    QString ProxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString &host) { m_proxyHost = host; }
    qint32 ProxyPort() const { return m_proxyPort; }
    void setProxyPort(qint32 port) { m_proxyPort = port; }
    // While UIOwnerFont is true and the owner is a form, reading copies the
    // form's font first. Writing stores the font and ends UIOwnerFont.
    QFont UIFont();
    void setUIFont(const QFont &font);
    bool UIOwnerFont() const { return m_uiOwnerFont; }
    void setUIOwnerFont(bool ownerFont) { m_uiOwnerFont = ownerFont; }
    TWfiVersionFormat VersionFormat() const { return m_versionFormat; }
    void setVersionFormat(TWfiVersionFormat format) { m_versionFormat = format; }
    // The minisign public key (base64 line) that every started file must be
    // signed with; the build's key unless set. Empty: nothing is started.
    QString UpdateKey() const { return m_updateKey; }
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

    TDownloadProgressEvent OnDownloadProgress;

    // What the page said, kept until the next fetch.
    QString DownloadURL() const { return pageText(m_page.DownloadURL); }
    QString ProductName() const { return pageText(m_page.ProductName); }
    QString ProductAuthor() const { return pageText(m_page.ProductAuthor); }
    QString ProductAuthorEMail() const { return pageText(m_page.ProductAuthorEMail); }
    double ProductDate() const { return m_page.ProductDate; } // days since 1899-12-30
    QString ProductDateStr() const { return pageText(m_page.ProductDateStr); }
    QString ProductReadMe() const { return pageText(m_page.ProductReadMe); }
    QString ProductReadMeExt() const { return pageText(m_page.ProductReadMeExt); }
    QString ProductVersion() const { return pageText(m_page.ProductVersion); }
    QString RunParams() const { return pageText(m_page.RunParams); }
    QString LastError() const { return m_lastError; }
    // The file name the download address suggests, and where the last
    // update download went.
    QString DownloadFileName() const { return m_downloadFileName; }
    QString LocalFileName() const { return m_localFileName; }

    // Fetches and reads the page unless Active; true when the information
    // is present. A page date that does not read leaves by PageDateError.
    bool GetInfo();
    bool IsNewerVersion() const;

    // The whole interactive update: asks, saves the file where the user
    // chooses, and starts it once its signature holds. True when the file
    // was downloaded.
    bool GetUpdate();
    // Downloads DownloadURL to the file, or into the folder when the path
    // ends in a separator. True when the transfer succeeded.
    bool DownloadUpdate(const QString &fileName);
    // One GET into a local file under the progress window. The file is only
    // replaced when the whole transfer succeeded. Throws EFCreateError when
    // the file cannot be written there.
    bool DownloadFile(const QString &url, const QString &fileName, const QString &caption);
    // Offers and shows the read-me; false when there was none, the
    // information was not available or the user declined.
    bool DisplayReadMe(bool ask);

    // The windows, built and not yet shown; the caller frees them.
    QDialog *CreateWaitForm(const QString &text);
    TWebDlProgress *CreateProgressForm();
    // Fetches ProductReadMe under the wait window; nullptr when it failed.
    QDialog *CreateReadMeForm();

    void HttpDocData();
    void DoDownloadProgress(qint64 bytesReceived, qint64 fileSize);
    void ShowDownloadProgress(qint64 bytesReceived, qint64 fileSize);

    void HookAppException();
    void UnhookAppException();
    // Takes the HTTP client's exceptions; passes every other one on to the
    // handler that was installed before, when there was one.
    void AppException(QObject *sender, std::exception_ptr error);
    void handleException(QObject *sender, std::exception_ptr error) override;

    // The windows while they exist.
    QDialog *WaitForm() const { return m_waitForm; }
    TWebDlProgress *ProgressForm() const { return m_progressForm; }

    // The end of a request of the shared client.
    void RequestDone(quint16 error);

private:
    bool fetchInfo(int redirectsFollowed);
    bool anyTagGiven() const;
    THttpCli &httpClient();
    // The shared client, with the limits of a request under the wait window
    // or under the progress window.
    THttpCli &clientUnderWaitWindow();
    THttpCli &clientUnderProgressWindow();
    void giveReceiveStream(std::unique_ptr<QIODevice> stream);
    void dropReceiveStream();
    std::optional<QByteArray> fetchSignature(const QString &fileUrl);
    bool startVerified(const QString &path, const QString &fileUrl, const QString &runParams);
    void showCanNotStart();

    bool m_active = false;
    QString m_currentVersion;
    TWfiDateFormat m_dateFormat = TWfiDateFormat::wfidDFSDate;
    QString m_homeURL;
    TWfiTags m_infoTags;
    TWfiOptions m_options =
        wfioDisplayUI | wfioDisplayReadMe | wfioRunUpdate | wfioExitDuringUpdate;
    QString m_proxyHost;
    qint32 m_proxyPort = 80;
    QFont m_uiFont; // UIFontObject
    bool m_uiOwnerFont = true;
    TWfiVersionFormat m_versionFormat = TWfiVersionFormat::wfivBuildNumber;
    QString m_updateKey;
    int m_idleTimeout = defaultIdleTimeout;
    int m_waitDeadline = defaultWaitDeadline;

    PageInfo m_page; // RedirectURL among the page values
    QString m_lastError;
    QString m_downloadFileName;
    QString m_localFileName;

    bool m_hooked = false;
    norvale::ExceptionHandler *m_savedOnException = nullptr;
    bool m_ownsClient = false;
    std::unique_ptr<QIODevice> m_rcvdStream; // the client's receive stream, owned here
    QPointer<TWebDlProgress> m_progressForm;
    QPointer<QDialog> m_waitForm;
};

} // namespace norvale::update
