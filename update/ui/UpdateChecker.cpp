#include "update/ui/UpdateChecker.h"

#include "platform/Desktop.h"
#include "update/http/HttpException.h"
#include "update/page/DownloadFileName.h"
#include "update/page/PageLines.h"
#include "update/page/PageParser.h"
#include "update/page/VersionCompare.h"
#include "update/signature/FileSignature.h"
#include "update/ui/DownloadProgressDialog.h"

#include <QBuffer>
#include <QDialog>
#include <QWidget>

namespace norvale::update {

namespace {

// Routes the shared client's request-done event to the component whose
// request it was.
struct RequestDoneRouter {
    QPointer<UpdateChecker> checker;

    void requestDone(QObject *, int, quint16 error)
    {
        if (checker)
            checker->requestDone(error);
    }
};

// One client and one event sink for the whole program, made by the first
// getInfo and freed with the component that made them.
HttpClient *sharedClient = nullptr;
RequestDoneRouter *sharedEvents = nullptr;

std::optional<QString> httpExceptionMessage(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const HttpException &e) {
        return e.message();
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

HttpClient *sharedHttpClient()
{
    return sharedClient;
}

UpdateChecker::UpdateChecker(QObject *owner) : QObject(owner), m_updateKey(makerUpdateKey()) {}

UpdateChecker::~UpdateChecker()
{
    if (m_hooked)
        unhookAppException();
    if (m_ownsClient) {
        // A request still running ends here unreported.
        delete sharedClient;
        sharedClient = nullptr;
        delete sharedEvents;
        sharedEvents = nullptr;
    } else if (sharedClient && sharedClient->receiveStream() == m_receiveStream.get()) {
        sharedClient->setReceiveStream(nullptr);
    }
    delete m_waitWindow;
    delete m_progressWindow;
}

void UpdateChecker::setActive(bool active)
{
    if (!active)
        m_active = false;
}

void UpdateChecker::setHomeUrl(const QString &url)
{
    if (url.size() < 7 || url.first(7).compare(u"http://", Qt::CaseInsensitive) != 0)
        return;
    m_active = false;
    m_homeUrl = url;
}

QFont UpdateChecker::uiFont()
{
    if (m_usesOwnerFont) {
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

bool UpdateChecker::offersNewerVersion() const
{
    return update::isNewerVersion(m_versionFormat, m_currentVersion, productVersion());
}

HttpClient &UpdateChecker::httpClient()
{
    if (!sharedClient) {
        sharedEvents = new RequestDoneRouter;
        sharedClient = new HttpClient(this);
        sharedClient->onRequestDone = [](QObject *sender, int rqType, quint16 error) {
            sharedEvents->requestDone(sender, rqType, error);
        };
        m_ownsClient = true;
    }
    // Whoever starts the next request hears of its end.
    sharedEvents->checker = this;
    return *sharedClient;
}

HttpClient &UpdateChecker::clientUnderWaitWindow()
{
    HttpClient &client = httpClient();
    client.setIdleTimeout(m_idleTimeout);
    client.setTotalTimeout(m_waitDeadline);
    return client;
}

HttpClient &UpdateChecker::clientUnderProgressWindow()
{
    HttpClient &client = httpClient();
    client.setIdleTimeout(m_idleTimeout);
    client.setTotalTimeout(0);
    return client;
}

void UpdateChecker::giveReceiveStream(std::unique_ptr<QIODevice> stream)
{
    httpClient().setReceiveStream(stream.get());
    m_receiveStream = std::move(stream);
}

void UpdateChecker::dropReceiveStream()
{
    if (sharedClient)
        sharedClient->setReceiveStream(nullptr);
    m_receiveStream.reset();
}

bool UpdateChecker::anyTagGiven() const
{
    // The e-mail tag alone does not make a page worth fetching.
    const PageTags &t = m_infoTags;
    return !(t.productNameTag.isEmpty() && t.readMeTag.isEmpty() && t.readMeExtTag.isEmpty() &&
             t.versionTag.isEmpty() && t.dateTag.isEmpty() && t.authorTag.isEmpty() &&
             t.downloadTag.isEmpty() && t.redirectTag.isEmpty() && t.runParamsTag.isEmpty());
}

bool UpdateChecker::getInfo()
{
    return fetchInfo(0);
}

bool UpdateChecker::fetchInfo(int redirectsFollowed)
{
    if (m_active)
        return true;
    if (m_homeUrl.isEmpty()) {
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
    hookAppException();

    HttpClient &client = clientUnderWaitWindow();
    if (!m_proxyHost.isEmpty()) {
        client.setProxy(m_proxyHost);
        client.setProxyPort(QString::number(m_proxyPort));
    } else {
        client.setProxy(QString());
        client.setProxyPort(QStringLiteral("80"));
    }
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    const QPointer<QBuffer> page = buffer.get();
    giveReceiveStream(std::move(buffer));
    m_lastError.clear();
    client.setUrl(m_page.redirectUrl.isEmpty() ? m_homeUrl : pageText(m_page.redirectUrl));
    client.startGet();

    if (!m_waitWindow)
        m_waitWindow = createWaitWindow(QStringLiteral("Checking For Update..."));
    m_waitWindow->exec();

    if (client.statusCode() > 200) {
        m_lastError = client.reasonPhrase();
        showMessage(QString::number(client.statusCode()), Application::title, MessageIcon::None);
    }
    m_page.clear();
    const QByteArray body = page ? page->data() : QByteArray();
    dropReceiveStream();
    bool fetched = m_lastError.isEmpty();
    if (fetched) {
        parsePageInfo(splitPageLines(body), m_infoTags, m_dateFormat, m_page);
        m_downloadFileName = downloadFileName(downloadUrl());
    }

    if (!m_page.redirectUrl.isEmpty()) {
        if (redirectsFollowed < maxRedirectTags)
            return fetchInfo(redirectsFollowed + 1);
        // A page that keeps redirecting (to itself, say) would never end.
        m_lastError = QStringLiteral("Too many redirects");
        m_page.clear();
        fetched = false;
    }
    delete m_waitWindow;
    m_active = fetched;
    return m_active;
}

void UpdateChecker::requestDone(quint16 error)
{
    if (error != 0)
        m_lastError = sharedClient ? sharedClient->reasonPhrase() : QString();
    else
        m_lastError.clear();
    if (m_waitWindow)
        m_waitWindow->done(QDialog::Accepted);
    if (m_progressWindow)
        m_progressWindow->done(m_progressWindow->isCancelled() ? QDialog::Rejected : QDialog::Accepted);
}

void UpdateChecker::hookAppException()
{
    Application *app = Application::instance();
    if (!app || app->exceptionHandler() == this)
        return;
    m_previousHandler = app->exceptionHandler();
    app->setExceptionHandler(this);
    m_hooked = true;
}

void UpdateChecker::unhookAppException()
{
    // Only while this component is the one in front; a handler put in front
    // of it later stays where it is.
    Application *app = Application::instance();
    if (app && app->exceptionHandler() == this)
        app->setExceptionHandler(m_previousHandler);
    m_previousHandler = nullptr;
    m_hooked = false;
}

void UpdateChecker::handleException(QObject *sender, std::exception_ptr error)
{
    const std::optional<QString> message = httpExceptionMessage(error);
    if (!message) {
        if (m_previousHandler)
            m_previousHandler->handleException(sender, error);
        return;
    }
    m_lastError = *message;
    // The waiting operation goes on once its window has closed.
    if (m_waitWindow) {
        m_waitWindow->done(QDialog::Rejected);
        m_waitWindow->deleteLater();
        m_waitWindow = nullptr;
    }
    if (m_progressWindow) {
        m_progressWindow->done(QDialog::Rejected);
        m_progressWindow->deleteLater();
        m_progressWindow = nullptr;
    }
    dropReceiveStream();
    if (sharedClient)
        sharedClient->onBodyData = nullptr;
    unhookAppException();
    showMessage(
        QStringLiteral("Error retrieving update information.\rException: %1.").arg(*message),
        QStringLiteral("Exception"), MessageIcon::Warning);
}

} // namespace norvale::update
