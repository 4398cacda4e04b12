/*
 * Fetches and reads the update page through one HTTP client and one event sink shared by the whole
 * program, which the first component that needs a client creates and frees. fetchInfo sets the
 * client up, gives it a buffer to receive into, starts an asynchronous GET and runs the wait
 * window modally. The window closes either through RequestDone, which the sink routes to whichever
 * component last took the client, or through AppException when the client throws. After that the
 * status and the buffer are read and the page is parsed, and redirect tags are followed by calling
 * fetchInfo again. While a check runs, the component stands in front of the application's
 * exception handler and passes every exception that is not an HTTP one back to the handler it
 * replaced.
 */
#include "WebFileInfo.h"

#include "Desktop.h"
#include "DownloadFileName.h"
#include "EHttpException.h"
#include "FileSignature.h"
#include "PageLines.h"
#include "PageParser.h"
#include "VersionCompare.h"
#include "WebDlProgress.h"

#include <QBuffer>
#include <QDialog>
#include <QWidget>

namespace norvale::update {

namespace {

// Routes the shared client's request-done event to the component whose
// request it was.
struct THttpEvents {
    // A QPointer, so that a component deleted while its request still runs reads as null here and
    // the event is dropped.
    QPointer<TWebFileInfo> FileInfo;

    // The sender and the request type go unused; only the error code reaches the component.
    void RequestDone(QObject *, int, quint16 error)
    {
        if (FileInfo)
            FileInfo->RequestDone(error);
    }
};

// One client and one event sink for the whole program, made by the first
// GetInfo and freed with the component that made them.
THttpCli *sharedClient = nullptr;
THttpEvents *sharedEvents = nullptr;

// Rethrows the error only to test its type: an EHttpException gives its message, and anything else
// gives nullopt so that the caller passes it on.
std::optional<QString> httpExceptionMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EHttpException &e) {
        return e.message();
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

THttpCli *HttpClient()
{
    return sharedClient;
}

TWebFileInfo::TWebFileInfo(QObject *owner) : QObject(owner), m_updateKey(makerUpdateKey()) {}

TWebFileInfo::~TWebFileInfo()
{
    // Restores the previous handler so that the application is not left calling a deleted object.
    if (m_hooked)
        UnhookAppException();
    // Only the creator frees the client and the sink, and it resets the globals so that the next
    // httpClient() builds new ones.
    if (m_ownsClient) {
        // A request still running ends here unreported.
        delete sharedClient;
        sharedClient = nullptr;
        delete sharedEvents;
        sharedEvents = nullptr;
    } else if (sharedClient && sharedClient->RcvdStream() == m_rcvdStream.get()) {
        sharedClient->setRcvdStream(nullptr);
    }
    delete m_waitForm;
    delete m_progressForm;
}

void TWebFileInfo::setActive(bool active)
{
    // setActive(true) is ignored, so Active can only become true through a successful fetch.
    if (!active)
        m_active = false;
}

void TWebFileInfo::setHomeURL(const QString &url)
{
    if (url.size() < 7 || url.first(7).compare(u"http://", Qt::CaseInsensitive) != 0)
        return;
    m_active = false;
    m_homeURL = url;
}

QFont TWebFileInfo::UIFont()
{
    if (m_uiOwnerFont) {
        // Only a top-level widget counts as the owner form; any other parent leaves the stored
        // font as it is.
        if (const auto *form = qobject_cast<const QWidget *>(parent()); form && form->isWindow())
            m_uiFont = form->font();
    }
    return m_uiFont;
}

void TWebFileInfo::setUIFont(const QFont &font)
{
    m_uiFont = font;
    // An explicit font stops UIFont from following the owner form.
    m_uiOwnerFont = false;
}

bool TWebFileInfo::IsNewerVersion() const
{
    return update::IsNewerVersion(m_versionFormat, m_currentVersion, ProductVersion());
}

THttpCli &TWebFileInfo::httpClient()
{
    // The callback goes through the global sink rather than capturing this, so it keeps working
    // after a later component takes the client over.
    if (!sharedClient) {
        sharedEvents = new THttpEvents;
        sharedClient = new THttpCli(this);
        sharedClient->OnRequestDone = [](QObject *sender, int rqType, quint16 error) {
            sharedEvents->RequestDone(sender, rqType, error);
        };
        // Marks this component as the one whose destructor frees the shared client.
        m_ownsClient = true;
    }
    // Whoever starts the next request hears of its end.
    sharedEvents->FileInfo = this;
    return *sharedClient;
}

THttpCli &TWebFileInfo::clientUnderWaitWindow()
{
    THttpCli &client = httpClient();
    client.setIdleTimeout(m_idleTimeout);
    // The wait window offers no way out, so a total deadline bounds every request made under it.
    client.setTotalTimeout(m_waitDeadline);
    return client;
}

THttpCli &TWebFileInfo::clientUnderProgressWindow()
{
    THttpCli &client = httpClient();
    client.setIdleTimeout(m_idleTimeout);
    client.setTotalTimeout(0);
    return client;
}

void TWebFileInfo::giveReceiveStream(std::unique_ptr<QIODevice> stream)
{
    // The client is pointed at the new stream before the old one is freed by the move, so it never
    // holds a freed device.
    httpClient().setRcvdStream(stream.get());
    m_rcvdStream = std::move(stream);
}

void TWebFileInfo::dropReceiveStream()
{
    // Detaches the client first, so it never writes into the stream once it is freed.
    if (sharedClient)
        sharedClient->setRcvdStream(nullptr);
    m_rcvdStream.reset();
}

bool TWebFileInfo::anyTagGiven() const
{
    // The e-mail tag alone does not make a page worth fetching.
    const TWfiTags &t = m_infoTags;
    // True when any tag besides the e-mail tag is non-empty.
    return !(t.ProductNameTag.isEmpty() && t.ReadMeTag.isEmpty() && t.ReadMeExtTag.isEmpty() &&
             t.VersionTag.isEmpty() && t.DateTag.isEmpty() && t.AuthorTag.isEmpty() &&
             t.DownloadTag.isEmpty() && t.RedirectTag.isEmpty() && t.RunParamsTag.isEmpty());
}

bool TWebFileInfo::GetInfo()
{
    return fetchInfo(0);
}

bool TWebFileInfo::fetchInfo(int redirectsFollowed)
{
    // An earlier successful fetch is reused without a request.
    if (m_active)
        return true;
    if (m_homeURL.isEmpty()) {
        showMessage(QStringLiteral(
                        "Can not retrieve version information\rbecause no home url was provided."),
                    QStringLiteral("Missing Home URL"), MessageIcon::Warning);
        return false;
    }
    if (!anyTagGiven()) {
        showMessage(QStringLiteral("Can not retrieve version information\rbecause no tag "
                                   "information was provided."),
                    QStringLiteral("Missing Tag Information"), MessageIcon::Warning);
        return false;
    }
    // Hooked before the request, so HTTP exceptions raised during the modal wait reach
    // AppException.
    HookAppException();

    THttpCli &client = clientUnderWaitWindow();
    if (!m_proxyHost.isEmpty()) {
        client.setProxy(m_proxyHost);
        // The client takes the port as text; without a proxy, the host is cleared and the port
        // goes back to "80".
        client.setProxyPort(QString::number(m_proxyPort));
    } else {
        client.setProxy(QString());
        client.setProxyPort(QStringLiteral("80"));
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    // If AppException frees the buffer, this pointer turns null and the body read below is empty.
    const QPointer<QBuffer> page = buffer.get();
    giveReceiveStream(std::move(buffer));
    m_lastError.clear();
    // A redirect tag from the page just read names the next address; otherwise the home URL is
    // used.
    client.setURL(m_page.RedirectURL.isEmpty() ? m_homeURL : pageText(m_page.RedirectURL));
    client.GetASync();

    if (!m_waitForm)
        m_waitForm = CreateWaitForm(QStringLiteral("Checking For Update..."));
    // Blocks until RequestDone or AppException closes the window.
    m_waitForm->exec();

    // Any status above 200 fails, including a 301; a 404, for example, stores its reason phrase
    // and shows "404".
    if (client.StatusCode() > 200) {
        m_lastError = client.ReasonPhrase();
        showMessage(QString::number(client.StatusCode()), Application::title, MessageIcon::None);
    }
    // Cleared before parsing, so no value from the previous page survives a failed fetch.
    m_page.clear();
    // Read before dropReceiveStream, which frees the buffer.
    const QByteArray body = page ? page->data() : QByteArray();
    dropReceiveStream();
    // Fails when RequestDone, AppException or the status check stored a reason.
    bool fetched = m_lastError.isEmpty();
    if (fetched) {
        ParseInfo(splitPageLines(body), m_infoTags, m_dateFormat, m_page);
        // The suggested file name follows the newly parsed download address.
        m_downloadFileName = downloadFileName(DownloadURL());
    }

    if (!m_page.RedirectURL.isEmpty()) {
        // Calls run with 0 to 10, so ten redirects are followed and a redirect on the eleventh
        // page fails; the inner call's own result is returned as it is.
        if (redirectsFollowed < maxRedirectTags)
            return fetchInfo(redirectsFollowed + 1);
        // A page that keeps redirecting (to itself, say) would never end.
        m_lastError = QStringLiteral("Too many redirects");
        m_page.clear();
        fetched = false;
    }
    delete m_waitForm;
    // A failed check leaves Active false, so the next GetInfo tries again.
    m_active = fetched;
    return m_active;
}

void TWebFileInfo::RequestDone(quint16 error)
{
    // When the client is already gone, the reason stays empty.
    if (error != 0)
        m_lastError = sharedClient ? sharedClient->ReasonPhrase() : QString();
    else
        m_lastError.clear();
    if (m_waitForm)
        m_waitForm->done(QDialog::Accepted);
    if (m_progressForm)
        m_progressForm->done(m_progressForm->Cancelled() ? QDialog::Rejected : QDialog::Accepted);
}

void TWebFileInfo::HookAppException()
{
    Application *app = Application::instance();
    // Saving itself as the previous handler would make AppException pass exceptions back to
    // itself.
    if (!app || app->exceptionHandler() == this)
        return;
    m_savedOnException = app->exceptionHandler();
    app->setExceptionHandler(this);
    m_hooked = true;
}

void TWebFileInfo::UnhookAppException()
{
    // Only while this component is the one in front; a handler put in front
    // of it later stays where it is.
    Application *app = Application::instance();
    if (app && app->exceptionHandler() == this)
        app->setExceptionHandler(m_savedOnException);
    // Forgets the previous handler even when a newer handler stays in front.
    m_savedOnException = nullptr;
    m_hooked = false;
}

void TWebFileInfo::handleException(QObject *sender, std::exception_ptr error)
{
    AppException(sender, error);
}

void TWebFileInfo::AppException(QObject *sender, std::exception_ptr error)
{
    const std::optional<QString> message = httpExceptionMessage(error);
    if (!message) {
        // With no previous handler, the exception ends here silently.
        if (m_savedOnException)
            m_savedOnException->handleException(sender, error);
        return;
    }
    m_lastError = *message;
    // The waiting operation goes on once its window has closed.
    if (m_waitForm) {
        // deleteLater, because exec is still on the stack; the pointer is nulled so that the
        // waiting code and RequestDone skip the window.
        m_waitForm->done(QDialog::Rejected);
        m_waitForm->deleteLater();
        m_waitForm = nullptr;
    }
    if (m_progressForm) {
        m_progressForm->done(QDialog::Rejected);
        m_progressForm->deleteLater();
        m_progressForm = nullptr;
    }
    // Frees the receive buffer or file, which turns the waiting code's QPointers null; this is how
    // it learns of the failure.
    dropReceiveStream();
    if (sharedClient)
        sharedClient->OnDocData = nullptr;
    // One HTTP exception ends the hook; the next GetInfo installs it again.
    UnhookAppException();
    showMessage(
        QStringLiteral("Error retrieving update information.\rException: %1.").arg(*message),
        QStringLiteral("Exception"), MessageIcon::Warning);
}

} // namespace norvale::update
