// The toolbar, the status bar and the web links of the main window.
#include "shell/MainWindow.h"

#include "windows/panel/CalculatorPanel.h"
#include "platform/ArialFont.h"
#include "platform/ColourScheme.h"
#include "platform/FollowColourScheme.h"
#include "shell/HintTracker.h"
#include "shell/WebLinks.h"
#include "shell/widgets/PictureButton.h"
#include "shell/widgets/PictureLabel.h"
#include "shell/widgets/Pictures.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/UrlLabel.h"

#include <QFrame>
#include <QMenu>

namespace norvale {

namespace {

// The buttons share top 3 and a 26x26 size; only the left edge differs (3, 29, 55), each 26 px on
// from the last. With NoFocus a click takes no keyboard focus from the input fields.
PictureButton *makeToolButton(QWidget *parent, const char *name, const QString &accessibleName,
                              int left, const QString &glyph, const QString &hint)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    // The button shows only a picture: a screen reader reads this instead.
    button->setAccessibleName(accessibleName);
    button->setGeometry(left, 3, 26, 26);
    button->setPictures(PictureSet::fromSvg(glyph));
    button->setFocusPolicy(Qt::NoFocus);
    button->setHint(hint);
    return button;
}

} // namespace

void MainWindow::createToolbar(QWidget *client)
{
    auto *toolbar = new QFrame(client);
    toolbar->setObjectName(QStringLiteral("Panel2"));
    // The toolbar spans the client width, 32 px high, above the notebook at y 40.
    toolbar->setGeometry(0, 0, clientSize.width(), 32);
    toolbar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    toolbar->setAutoFillBackground(true);
    // The toolbar has the window's pop-up menu too (it reaches it through the
    // window's context-menu request).
    m_toolbar = toolbar;

    m_btnReset = makeToolButton(toolbar, "btnReset", tr("Reset"), 3, glyphs::reset,
                                tr("Reset| Reset Default Values ..."));
    // The button itself is passed, so resetInputs can tell this source from the menu entries.
    connect(m_btnReset, &QAbstractButton::clicked, this, [this] { resetInputs(m_btnReset); });
    m_btnUpdate = makeToolButton(toolbar, "btnUpdate", tr("Check for New Version"), 29, glyphs::update,
                                 tr(" Check for New Version ..."));
    connect(m_btnUpdate, &QAbstractButton::clicked, this, &MainWindow::showUpdate);
    m_btnAbout = makeToolButton(toolbar, "btnAbout", tr("About"), 55, glyphs::about, tr(" About ..."));
    connect(m_btnAbout, &QAbstractButton::clicked, this, &MainWindow::showAbout);

    // The hidden link launcher: every web link of the window goes through it.
    m_urlOnline = new UrlLabel(toolbar);
    m_urlOnline->setObjectName(QStringLiteral("UrlOnline"));
    m_urlOnline->setGeometry(90, 8, 120, 16);
    // The label stays hidden: goOnline and openPictureTarget set its URL and click it in code.
    m_urlOnline->hide();
}

// The web panel is index 0 (96 px) and the hint panel index 1; the handlers below rely on those
// indexes.
void MainWindow::createStatusBar(QWidget *client)
{
    m_statusBar = new StatusBar(client);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->setAccessibleName(tr("Status bar"));
    m_statusBar->setAccessibleDescription(
        tr("Left: a link to Norvaleweb. Right: the hint of the control under the mouse."));
    m_statusBar->setGeometry(0, 297, clientSize.width(), 19);
    const int web = m_statusBar->addPanel(QStringLiteral("WebPanel"), tr("Norvaleweb"), 96);
    m_statusBar->setPanelFont(web, arialFont(11));
    m_statusBar->setPanelTextColor(web, scheme::text(Qt::blue));
    scheme::followScheme(m_statusBar, [this, web] {
        m_statusBar->setPanelTextColor(web, scheme::text(Qt::blue));
    });
    m_statusBar->setPanelUnderline(web, true);
    m_statusBar->setPanelBevel(web, false);
    m_statusBar->setPanelAlignment(web, Qt::AlignCenter);
    m_statusBar->addPanel(QStringLiteral("HintPanel"),
                          tr("Norvaleweb - Financial Calculators for YOUR Web Site!"), 482);
    connect(m_statusBar, &StatusBar::mouseMoved, this, &MainWindow::statusBarMouseMove);
    connect(m_statusBar, &StatusBar::panelClicked, this, &MainWindow::statusBarPanelClick);
    connect(m_statusBar, &StatusBar::resized, this, &MainWindow::statusBarResize);
    // A right click on the web panel is a click on the link: the release
    // opens the home page, so no pop-up menu may take the mouse first.
    m_statusBar->setContextMenuPolicy(Qt::CustomContextMenu);
    // panelAt gives a negative index off every panel; a right click there or on the hint panel
    // opens the pop-up menu at the global position.
    connect(m_statusBar, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const int panel = m_statusBar->panelAt(pos);
        if (panel < 0 || m_statusBar->panelName(panel) != u"WebPanel")
            m_popupMenu->popup(m_statusBar->mapToGlobal(pos));
    });
    // Sizes the hint panel now, because the resized signal only covers later changes.
    statusBarResize();
}

// The hand cursor shows only more than 5 px inside the web panel's right edge, while the hint
// switches at the edge itself. With width 96: x 90 gives the hand and "Click to visit"; x 93 the
// arrow and the same hint; x 97 the arrow and the slogan.
void MainWindow::statusBarMouseMove(const QPoint &pos)
{
    const int webWidth = m_statusBar->panelWidth(0);
    m_statusBar->setCursor(pos.x() < webWidth - 5 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_statusBar->setPanelText(1, pos.x() <= webWidth
                                     ? tr("Click to visit Norvaleweb")
                                     : tr("Norvaleweb - Financial Calculators for YOUR Web site!"));
}

void MainWindow::statusBarResize()
{
    // The hint panel takes the rest less 2 px; a 580 px bar gives 580 - 96 - 2 = 482, the width it
    // is created with.
    m_statusBar->setPanelWidth(1, m_statusBar->width() - m_statusBar->panelWidth(0) - 2);
}

// Any mouse button counts. The status bar is passed as sender, so its object name "statusBar"
// picks the target.
void MainWindow::statusBarPanelClick(int index, Qt::MouseButton)
{
    if (m_statusBar->panelName(index) == u"WebPanel")
        goOnline(m_statusBar);
}

void MainWindow::showHint(const QString &hint)
{
    m_statusBar->setPanelText(1, longHint(hint));
}

void MainWindow::goOnline(QObject *sender)
{
    // With no sender, an empty name is passed to goOnlineTarget.
    m_urlOnline->setUrl(goOnlineTarget(sender ? sender->objectName() : QString(), m_referralTag));
    m_urlOnline->click();
}

void MainWindow::openPictureTarget()
{
    m_urlOnline->setUrl(pictureTarget(m_referralTag));
    m_urlOnline->click();
}

} // namespace norvale
