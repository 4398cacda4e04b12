/*
 * Implements the page side of the checker. getInfo returns at once when already active and refuses
 * without a home address or tags. Otherwise it runs fetchPage under one shared wait window and
 * follows the page's redirect tags up to maxRedirectTags. fetchPage runs a PageCheckJob, stores
 * what the page gave in m_page and derives the suggested download file name from the download
 * address. Each request's end passes through noteRequestEnd, so m_lastError holds the last
 * request's reason.
 */
#include "update/ui/UpdateChecker.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "update/check/PageCheckJob.h"
#include "update/page/DownloadFileName.h"
#include "update/page/VersionCompare.h"
#include "update/signature/FileSignature.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/RequestWindow.h"
#include "update/ui/RunUnderWindow.h"

#include <QWidget>

namespace norvale::update {

// The update key starts as the build's key, which is empty when the build set none.
UpdateChecker::UpdateChecker(QObject *owner) : QObject(owner), m_updateKey(makerUpdateKey()) {}

UpdateChecker::~UpdateChecker() = default;

void UpdateChecker::setHomeUrl(const QString &url)
{
    // An address shorter than seven characters is ignored, and so is an https one, whose first
    // seven characters are "https:/".
    if (url.size() < 7 || url.first(7).compare(u"http://", Qt::CaseInsensitive) != 0)
        return;
    // A new address clears m_active, so the next getInfo fetches again.
    m_active = false;
    m_homeUrl = url;
}

QFont UpdateChecker::uiFont()
{
    if (m_usesOwnerFont) {
        // Only an owner that is a top-level widget lends its font; otherwise the font stored last
        // stays.
        if (const auto *form = qobject_cast<const QWidget *>(parent()); form && form->isWindow())
            m_uiFont = form->font();
    }
    return m_uiFont;
}

void UpdateChecker::setUiFont(const QFont &font)
{
    m_uiFont = font;
    m_usesOwnerFont = false;
}

HttpSettings UpdateChecker::waitWindowRequest() const
{
    return {m_proxyHost, m_proxyPort, m_idleTimeout, m_waitDeadline};
}

HttpSettings UpdateChecker::progressWindowRequest() const
{
    // Same route and idle limit as the wait window's request, with 0 where that one carries
    // waitDeadline.
    return {m_proxyHost, m_proxyPort, m_idleTimeout, 0};
}

QDialog *UpdateChecker::waitWindow() const
{
    return m_waitWindow;
}

DownloadProgressDialog *UpdateChecker::progressWindow() const
{
    return m_progressWindow;
}

bool UpdateChecker::offersNewerVersion() const
{
    return update::isNewerVersion(m_versionFormat, m_currentVersion, productVersion());
}

bool UpdateChecker::anyTagGiven() const
{
    // The e-mail tag alone does not make a page worth fetching.
    const PageTags &t = m_infoTags;
    // Nine tags count: every tag except the e-mail one.
    return !(t.productNameTag.isEmpty() && t.readMeTag.isEmpty() && t.readMeExtTag.isEmpty() &&
             t.versionTag.isEmpty() && t.dateTag.isEmpty() && t.authorTag.isEmpty() &&
             t.downloadTag.isEmpty() && t.redirectTag.isEmpty() && t.runParamsTag.isEmpty());
}

void UpdateChecker::noteRequestEnd(const HttpGetResult &http)
{
    // A success clears the reason, so a stale failure text does not outlive it.
    m_lastError = http.succeeded() ? QString() : http.reasonPhrase;
    // A line the client cannot hold is its own kind of failure, with a box
    // of its own before whatever the failed request leads to.
    if (http.lineTooLong())
        showMessage(tr("Error retrieving update information.\rException: %1.")
                        .arg(http.reasonPhrase),
                    tr("Exception"), MessageIcon::Warning);
}

UpdateResult UpdateChecker::getInfo()
{
    // An active checker makes no request and reports success.
    if (m_active)
        return UpdateResult::succeeded();
    if (m_homeUrl.isEmpty()) {
        showMessage(tr("Can not retrieve version information\rbecause no home url was provided."),
                    tr("Missing Home URL"), MessageIcon::Warning);
        return UpdateResult::failed();
    }
    if (!anyTagGiven()) {
        showMessage(tr("Can not retrieve version information\rbecause no tag "
                                   "information was provided."),
                    tr("Missing Tag Information"), MessageIcon::Warning);
        return UpdateResult::failed();
    }
    // One window for the whole chain of pages, shown again for each.
    const std::unique_ptr<RequestWindow> window =
        createWaitWindow(tr("Checking For Update..."));
    // m_waitWindow is a QPointer and goes null when the window is destroyed at the end of getInfo.
    m_waitWindow = window.get();
    UpdateResult result = fetchPage(*window, m_homeUrl);
    // Each pass fetches the page the last redirect named. With maxRedirectTags at 10, the home
    // page and ten redirect pages are fetched, and an eleventh redirect tag fails.
    for (int redirects = 0; result.ok() && !m_page.redirectUrl.isEmpty(); ++redirects) {
        if (redirects == maxRedirectTags) {
            // A page that keeps redirecting (to itself, say) would never end.
            m_lastError = QStringLiteral("Too many redirects");
            // Clearing the page empties every value, so nothing from the redirect chain is left
            // for the accessors.
            m_page.clear();
            result = UpdateResult::failed(m_lastError);
            break;
        }
        result = fetchPage(*window, pageText(m_page.redirectUrl));
    }
    // Only a success makes the checker active; a failure leaves it inactive.
    m_active = result.ok();
    return result;
}

UpdateResult UpdateChecker::fetchPage(RequestWindow &waitWindow, const QString &url)
{
    PageCheckJob job(url, m_infoTags, m_dateFormat, waitWindowRequest());
    const PageCheckResult fetched = runUnderWindow<PageCheckResult>(waitWindow, job);
    noteRequestEnd(fetched.http);
    // On failure the status code alone is shown, before the date error is examined.
    if (!fetched.http.succeeded())
        showMessage(QString::number(fetched.http.statusCode), Application::title,
                    MessageIcon::None);
    m_page = fetched.page;
    // A date error is reported as Unexpected even when the request itself failed, because it is
    // checked first.
    if (fetched.dateError) {
        // What was read before the date stays; the page counts as not read.
        m_page.redirectUrl.clear();
        return UpdateResult::unexpected(*fetched.dateError);
    }
    if (!fetched.http.succeeded())
        return UpdateResult::failed(m_lastError);
    // The suggested file name is derived only after a successful fetch.
    m_downloadFileName = downloadFileName(downloadUrl());
    return UpdateResult::succeeded();
}

} // namespace norvale::update
