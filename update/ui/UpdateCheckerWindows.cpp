// The windows the update checker builds in code: the wait window, the
// download progress window and the read-me window with its fetch.
#include "update/ui/UpdateChecker.h"

#include "platform/ScreenPlacement.h"
#include "update/page/PageLines.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/ReadMeLayout.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace norvale::update {

namespace {

// The alignment shared by the labels of the wait and progress windows.
constexpr Qt::Alignment centredText = Qt::AlignHCenter | Qt::AlignTop;

// Qt's parent relation gives window ownership of the label; place is in the window's own
// coordinates.
QLabel *addLabel(QWidget *window, const char *name, const QRect &place, const QString &text = {})
{
    auto *label = new QLabel(text, window);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    label->setAlignment(centredText);
    return label;
}

QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Falls back to 1024×768 when Qt reports no primary screen, so the read-me layout always has a
    // size to work from.
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// The page's text is single-byte; its lines end at CR, LF or CR LF.
QString readMeText(const QByteArray &body)
{
    QStringList lines;
    for (const QByteArray &line : splitPageLines(body))
        lines << pageText(line);
    return lines.join(u'\n');
}

} // namespace

// A fixed 240×100 window with one label carrying text in m_uiFont. The caller owns the returned
// window.
QDialog *UpdateChecker::createWaitWindow(const QString &text)
{
    auto *window = new RequestWindow;
    window->setObjectName(QStringLiteral("WaitForm"));
    window->setWindowTitle(QStringLiteral("Please Wait"));
    window->setFixedSize(240, 100);
    QLabel *label = addLabel(window, "lblWaitMessage", QRect(0, 27, 232, 23), text);
    label->setFont(m_uiFont);
    return window;
}

// The widgets are stored in the dialog's public members so the dialog can update them while a
// download runs.
DownloadProgressDialog *UpdateChecker::createProgressWindow()
{
    auto *window = new DownloadProgressDialog;
    window->setObjectName(QStringLiteral("ProgressForm"));
    window->setWindowTitle(QStringLiteral("Download Progress"));
    window->setFixedSize(272, 123);
    window->setFont(m_uiFont);

    window->lblDownloading = addLabel(window, "lblDownloading", QRect(2, 10, 268, 18));
    window->lblProgress = addLabel(window, "lblProgress", QRect(2, 60, 268, 22));

    window->pbarProgress = new QProgressBar(window);
    window->pbarProgress->setObjectName(QStringLiteral("pbarProgress"));
    window->pbarProgress->setGeometry(36, 40, 200, 14);
    // The range is 0 to 100, so the bar is driven in percent rather than in bytes.
    window->pbarProgress->setRange(0, 100);
    window->pbarProgress->setTextVisible(false);
    window->pbarProgress->setCursor(Qt::WaitCursor);

    window->btnCancel = new QPushButton(QStringLiteral("&Cancel"), window);
    window->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    window->btnCancel->setGeometry(102, 94, 68, 22);
    // autoDefault is off so that Enter does not cancel the download.
    window->btnCancel->setAutoDefault(false);
    window->btnCancel->setCursor(Qt::ArrowCursor);
    connect(window->btnCancel, &QPushButton::clicked, window, &DownloadProgressDialog::btnCancelClick);
    return window;
}

// Starts a GET of productReadMe() into a fresh buffer and blocks under a wait window until the
// request ends. On failure it returns nullptr with the reason phrase in m_lastError. Either way,
// the receive stream is dropped and the wait window deleted before returning.
QDialog *UpdateChecker::createReadMeWindow()
{
    HttpClient &client = clientUnderWaitWindow();
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    // The buffer is handed to the client, so it is tracked through a QPointer. If it is destroyed,
    // received becomes null and an empty text is shown.
    const QPointer<QBuffer> received = buffer.get();
    giveReceiveStream(std::move(buffer));
    m_lastError.clear();
    client.setUrl(productReadMe());
    client.startGet();
    // Any earlier wait window is deleted before m_waitWindow is replaced.
    delete m_waitWindow;
    m_waitWindow = createWaitWindow(QStringLiteral("Retrieving ReadMe..."));
    m_waitWindow->exec();

    QDialog *window = nullptr;
    // Status codes above 200 count as failure here, and the server's reason phrase becomes the
    // error text.
    if (client.statusCode() > 200) {
        m_lastError = client.reasonPhrase();
    } else {
        // Window, memo and button geometry are all derived from the screen size.
        const ReadMeLayout layout = readMeLayout(screenSize());
        window = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        window->setObjectName(QStringLiteral("ReadMeForm"));
        window->setWindowTitle(QStringLiteral("Read Me"));
        window->setFixedSize(layout.window);
        window->setFont(m_uiFont);

        // Plain text only: what the server sends is never rendered as markup.
        auto *memo = new QPlainTextEdit(window);
        memo->setObjectName(QStringLiteral("memReadMe"));
        memo->setGeometry(layout.memo);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setFont(m_uiFont);
        memo->setPlainText(readMeText(received ? received->data() : QByteArray()));

        auto *button = new QPushButton(QStringLiteral("&Ok"), window);
        button->setObjectName(QStringLiteral("btnOk"));
        button->setGeometry(layout.button);
        connect(button, &QPushButton::clicked, window, &QDialog::accept);
        centerOnScreen(window);
    }
    dropReceiveStream();
    delete m_waitWindow;
    return window;
}

} // namespace norvale::update
