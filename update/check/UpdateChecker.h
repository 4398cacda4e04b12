// The update checker without any window: knows the installed version and
// the address of the maker's update page, fetches and reads that page
// (following its redirect tags), downloads files and fetches signatures and
// texts. Each request is a job (this folder); the checker announces every
// job it starts and ends (requestStarted, requestEnded), so that the windows
// can show it, and reports each operation's end once by its own signal, as a
// value. It shows nothing, runs no event loop and never throws.
//
// Errors of kind Format (a page date that does not read) and File (a
// download file that cannot be created) are the ones nobody foresaw; the
// windows report them with the program's general message (isUnforeseen).
#pragma once

#include "platform/Result.h"
#include "update/check/HttpGetJob.h"
#include "update/check/UpdateOptions.h"
#include "update/page/PageInfo.h"
#include "update/page/VersionCompare.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace norvale::update {

class PageCheckJob;

inline bool isUnforeseen(const Status &status)
{
    return !status.ok() && (status.kind() == ErrorKind::Format || status.kind() == ErrorKind::File);
}

class UpdateChecker : public QObject {
    Q_OBJECT
public:
    // What a request is for, which decides the window it runs under.
    enum class Request { Page, Signature, ReadMe, Download };
    Q_ENUM(Request)

    // A chain of redirect tags longer than this fails with "Too many redirects".
    static constexpr int maxRedirectTags = 10;
    // The most a detached signature may hold.
    static constexpr qint64 maxSignatureSize = 64 * 1024;
    // See waitDeadline.
    static constexpr int defaultWaitDeadline = 60000;

    explicit UpdateChecker(QObject *parent = nullptr);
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
    // The e-mail tag alone does not make a page worth fetching.
    bool anyTagGiven() const;
    // Always holds UpdateOption::DisplayUi.
    UpdateOptions options() const { return m_options; }
    void setOptions(UpdateOptions options) { m_options = options | UpdateOption::DisplayUi; }
    QString proxyHost() const { return m_proxyHost; }
    void setProxyHost(const QString &host) { m_proxyHost = host; }
    qint32 proxyPort() const { return m_proxyPort; }
    void setProxyPort(qint32 port) { m_proxyPort = port; }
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
    int idleTimeout() const { return m_idleTimeout; }
    void setIdleTimeout(int ms) { m_idleTimeout = ms; }
    int waitDeadline() const { return m_waitDeadline; }
    void setWaitDeadline(int ms) { m_waitDeadline = ms; }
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
    bool offersNewerVersion() const;
    // The file name the download address suggests, and where the last
    // update download went.
    QString suggestedFileName() const { return m_downloadFileName; }
    QString localFileName() const { return m_localFileName; }
    void setLocalFileName(const QString &path) { m_localFileName = path; }
    // The reason the last failed request gave, also when the operation as a
    // whole went on without it; empty when none failed.
    QString lastError() const { return m_lastError; }
    void setLastError(const QString &reason) { m_lastError = reason; }

    // Each operation ends with its signal, always from the event loop or
    // from the end of a job, never before the call returns unless said.
    // fetchInfo: infoFetched; at once when active. A failed request ends it
    // as ErrorKind::Network with lastError as its words; a page date that
    // does not read as ErrorKind::Format.
    void fetchInfo();
    // download: downloaded (see DownloadJob for how it ends).
    void download(const QString &url, const QString &fileName);
    // fetchSignature: signatureFetched, with the signature of the file at
    // fileUrl (its address with ".minisig" added), at most maxSignatureSize.
    void fetchSignature(const QString &fileUrl);
    // fetchText: textFetched, with the body at url (the read-me text).
    void fetchText(const QString &url);

signals:
    void requestStarted(norvale::update::Job *job, norvale::update::UpdateChecker::Request kind);
    // Before the operation goes on, so that its window closes first.
    void requestEnded(norvale::update::Job *job, norvale::update::UpdateChecker::Request kind);

    void infoFetched(const norvale::Status &status);
    void downloaded(const norvale::Status &status);
    void signatureFetched(const norvale::Result<QByteArray> &signature);
    void textFetched(const norvale::Result<QByteArray> &text);

private:
    void fetchPage(const QString &url);
    void pageFetched(PageCheckJob *job);
    void endInfo(const Status &status);
    void fetchIntoMemory(const QString &url, std::unique_ptr<QIODevice> buffer, Request kind,
                         void (UpdateChecker::*done)(const Result<QByteArray> &));
    // Starts the job and announces it, unless it ended inside start(); at
    // its end announces that, then goes on with then.
    void run(Job *job, Request kind, const std::function<void()> &then);
    // The job's end: announced, noted in lastError, and the job freed later.
    void ended(Job *job, Request kind);

    bool m_active = false;
    QString m_currentVersion;
    PageDateFormat m_dateFormat = PageDateFormat::MonthDayYear;
    QString m_homeUrl;
    PageTags m_infoTags;
    UpdateOptions m_options = UpdateOption::DisplayUi | UpdateOption::DisplayReadMe |
                              UpdateOption::RunUpdate | UpdateOption::ExitDuringUpdate;
    QString m_proxyHost;
    qint32 m_proxyPort = 80;
    VersionFormat m_versionFormat = VersionFormat::BuildNumber;
    QString m_updateKey;
    int m_idleTimeout = HttpClient::defaultIdleTimeout;
    int m_waitDeadline = defaultWaitDeadline;

    PageInfo m_page; // redirectUrl among the page values
    int m_redirects = 0;
    QString m_lastError;
    QString m_downloadFileName;
    QString m_localFileName;
};

} // namespace norvale::update
