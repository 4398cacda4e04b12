// The windows the update presenter builds in code: the wait window, the
// download progress window and the read-me window.
#include "update/ui/UpdatePresenter.h"

#include "platform/ScreenPlacement.h"
#include "update/page/PageLines.h"
#include "update/ui/DownloadProgressDialog.h"
#include "update/ui/ReadMeLayout.h"
#include "update/ui/RequestWindow.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace norvale::update {

namespace {

// With no primary screen a 1024 by 768 size is assumed, so the read-me layout can still be
// computed.
QSize screenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

// The page's text is single-byte; its lines end at CR, LF or CR LF.
QString readMeText(const QByteArray &body)
{
    // Each line is converted on its own and rejoined with LF, so CR, LF and CR LF endings all show
    // as single line breaks.
    QStringList lines;
    for (const QByteArray &line : splitPageLines(body))
        lines << pageText(line);
    return lines.join(u'\n');
}

} // namespace

// The window is built with no parent. openWindow takes the raw pointer, and closeWindow frees it
// with deleteLater.
std::unique_ptr<RequestWindow> UpdatePresenter::createWaitWindow(const QString &text)
{
    auto window = std::make_unique<RequestWindow>();
    window->setObjectName(QStringLiteral("WaitForm"));
    window->setWindowTitle(tr("Please Wait"));
    window->setFixedSize(240, 100);
    auto *label = new QLabel(text, window.get());
    label->setObjectName(QStringLiteral("lblWaitMessage"));
    label->setGeometry(0, 27, 232, 23);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(m_uiFont);
    return window;
}

std::unique_ptr<DownloadProgressDialog> UpdatePresenter::createProgressWindow(const QString &caption)
{
    auto window = std::make_unique<DownloadProgressDialog>(m_uiFont);
    window->setHeading(caption);
    return window;
}

std::unique_ptr<QDialog> UpdatePresenter::createReadMeWindow(const QByteArray &text)
{
    // The window, memo and button rectangles all come from readMeLayout, derived from the primary
    // screen's size.
    const ReadMeLayout layout = readMeLayout(screenSize());
    // There is no parent; showReadMeText frees the window when it finishes. Customize with only
    // the title hint leaves the title bar without a close button, so Ok or Escape closes it.
    auto window = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint |
                                                         Qt::WindowTitleHint);
    window->setObjectName(QStringLiteral("ReadMeForm"));
    window->setWindowTitle(tr("Read Me"));
    window->setFixedSize(layout.window);
    window->setFont(m_uiFont);

    // Plain text only: what the server sends is never rendered as markup.
    auto *memo = new QPlainTextEdit(window.get());
    memo->setObjectName(QStringLiteral("memReadMe"));
    memo->setGeometry(layout.memo);
    // Both scroll bars stay on, so long unwrapped lines are reached by scrolling.
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setFont(m_uiFont);
    memo->setPlainText(readMeText(text));

    auto *button = new QPushButton(tr("&Ok"), window.get());
    button->setObjectName(QStringLiteral("btnOk"));
    button->setGeometry(layout.button);
    // Accepting emits QDialog::finished, which continues the operation and releases the window
    // through showReadMeText.
    connect(button, &QPushButton::clicked, window.get(), &QDialog::accept);
    centerOnScreen(window.get());
    return window;
}

} // namespace norvale::update
