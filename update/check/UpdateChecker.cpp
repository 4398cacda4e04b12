/*
 * Runs the update check: fetchInfo() reads the home page and follows redirect tags up to
 * maxRedirectTags, then emits infoFetched(). download(), fetchSignature() and fetchText() start
 * further jobs. Every job goes through run(), which on finish calls ended() and then the request's
 * own continuation. m_active records that the page was read, and m_lastError holds the last job's
 * error text.
 */
#include "update/check/UpdateChecker.h"

#include "update/check/CappedBuffer.h"
#include "update/check/DownloadJob.h"
#include "update/check/PageCheckJob.h"
#include "update/page/DownloadFileName.h"
#include "update/signature/FileSignature.h"

#include <QBuffer>

namespace norvale::update {

UpdateChecker::UpdateChecker(QObject *parent) : QObject(parent), m_updateKey(makerUpdateKey()) {}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::setHomeUrl(const QString &url)
{
    if (url.size() < 7 || url.first(7).compare(u"http://", Qt::CaseInsensitive) != 0)
        return;
    // A new URL makes the next fetchInfo() read the page again.
    m_active = false;
    m_homeUrl = url;
}

bool UpdateChecker::anyTagGiven() const
{
    const PageTags &t = m_infoTags;
    // True when at least one of the nine tags is non-empty.
    return !(t.productNameTag.isEmpty() && t.readMeTag.isEmpty() && t.readMeExtTag.isEmpty() &&
             t.versionTag.isEmpty() && t.dateTag.isEmpty() && t.authorTag.isEmpty() &&
             t.downloadTag.isEmpty() && t.redirectTag.isEmpty() && t.runParamsTag.isEmpty());
}

HttpSettings UpdateChecker::waitWindowRequest() const
{
    // Requests shown in the wait window carry m_waitDeadline as their total limit. Progress-window
    // requests below have no limit (0).
    return {m_proxyHost, m_proxyPort, m_idleTimeout, m_waitDeadline};
}

HttpSettings UpdateChecker::progressWindowRequest() const
{
    return {m_proxyHost, m_proxyPort, m_idleTimeout, 0};
}

bool UpdateChecker::offersNewerVersion() const
{
    return isNewerVersion(m_versionFormat, m_currentVersion, productVersion());
}

void UpdateChecker::run(Job *job, Request kind, const std::function<void()> &then)
{
    // ended() runs before the continuation, so m_lastError is already set when the continuation
    // reads it.
    connect(job, &Job::finished, this, [this, kind, then](Job *done) {
        ended(done, kind);
        then();
    });
    job->start();
    // A job that ended inside start(), such as a download whose file could not be made, gets no
    // requestStarted. Reading the job is still valid here because ended() only deletes it later.
    if (!job->isFinished())
        emit requestStarted(job, kind);
}

void UpdateChecker::ended(Job *job, Request kind)
{
    // deleteLater() keeps the job alive through the continuation that runs right after this.
    job->deleteLater();
    // A download that never sent its request leaves the last reason alone.
    if (job->error() != ErrorKind::File)
        m_lastError = job->errorString();
    emit requestEnded(job, kind);
}

void UpdateChecker::fetchInfo()
{
    // Once a page has been read, the request succeeds at once with no new fetch.
    if (m_active) {
        emit infoFetched({});
        return;
    }
    if (m_homeUrl.isEmpty() || !anyTagGiven()) {
        // The windows say which of the two is missing before they ask.
        emit infoFetched(Status::failure(QString(), ErrorKind::Input));
        return;
    }
    // The redirect count starts again on each fetch from the home URL.
    m_redirects = 0;
    fetchPage(m_homeUrl);
}

void UpdateChecker::fetchPage(const QString &url)
{
    auto *job = new PageCheckJob(url, m_infoTags, m_dateFormat, waitWindowRequest(), this);
    run(job, Request::Page, [this, job] { pageFetched(job); });
}

void UpdateChecker::pageFetched(PageCheckJob *job)
{
    // Copied even on failure; a failed fetch gives an empty page.
    m_page = job->page();
    if (job->error() == ErrorKind::Format && !job->ok()) {
        // What was read before the date stays; the page counts as not read.
        m_page.redirectUrl.clear();
        endInfo(job->status());
        return;
    }
    if (!job->ok()) {
        // The message is the error text that ended() has just stored from this job.
        endInfo(Status::failure(m_lastError, ErrorKind::Network));
        return;
    }
    // Worked out before a redirect is followed; the last page fetched sets it again.
    m_downloadFileName = downloadFileName(downloadUrl());
    if (m_page.redirectUrl.isEmpty()) {
        endInfo({});
        return;
    }
    // m_redirects counts the redirects already followed. When it reaches the maximum, the next
    // redirect tag ends the check.
    if (m_redirects == maxRedirectTags) {
        // A page that keeps redirecting (to itself, say) would never end.
        m_lastError = QStringLiteral("Too many redirects");
        m_page.clear();
        endInfo(Status::failure(m_lastError, ErrorKind::Network));
        return;
    }
    ++m_redirects;
    fetchPage(pageText(m_page.redirectUrl));
}

void UpdateChecker::endInfo(const Status &status)
{
    // Only a successful read marks the info as present for later calls.
    m_active = status.ok();
    emit infoFetched(status);
}

void UpdateChecker::download(const QString &url, const QString &fileName)
{
    // A download whose file cannot be created leaves m_lastError alone in ended(), so it reports
    // an empty reason instead of a stale one.
    m_lastError.clear();
    auto *job = new DownloadJob(url, fileName, progressWindowRequest(), this);
    run(job, Request::Download, [this, job] { emit downloaded(job->status()); });
}

void UpdateChecker::fetchSignature(const QString &fileUrl)
{
    // The signature is fetched from the file's URL plus ".minisig", into a buffer that fails the
    // transfer past maxSignatureSize bytes.
    fetchIntoMemory(fileUrl + QStringLiteral(".minisig"),
                    std::make_unique<CappedBuffer>(maxSignatureSize), Request::Signature,
                    &UpdateChecker::signatureFetched);
}

void UpdateChecker::fetchText(const QString &url)
{
    // Unlike the signature, the text has no size cap.
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    fetchIntoMemory(url, std::move(buffer), Request::ReadMe, &UpdateChecker::textFetched);
}

void UpdateChecker::fetchIntoMemory(const QString &url, std::unique_ptr<QIODevice> buffer,
                                    Request kind,
                                    void (UpdateChecker::*done)(const Result<QByteArray> &))
{
    // In-memory fetches use the wait-window settings, with their total deadline.
    auto *job = new HttpGetJob(url, waitWindowRequest(), std::move(buffer), this);
    run(job, kind, [this, job, done] {
        // Success hands over the buffer's bytes, and failure the job's error. The cast holds
        // because both callers pass a QBuffer, since CappedBuffer is one.
        if (job->ok())
            emit(this->*done)(static_cast<const QBuffer *>(job->body())->data());
        else
            emit(this->*done)(job->status().error());
    });
}

} // namespace norvale::update
