#include "MainWindow.h"

#include "ArialFont.h"
#include "AboutBox.h"
#include "AmountEdit.h"
#include "CalculatorPanel.h"
#include "Desktop.h"
#include "FixedDecimalEdit.h"
#include "HintTimingStyle.h"
#include "HintTracker.h"
#include "PictureButton.h"
#include "ProgramConfiguration.h"
#include "Pictures.h"
#include "ProfileFile.h"
#include "ScreenPlacement.h"
#include "SettingsLocation.h"
#include "SettingsStore.h"
#include "StatusBar.h"
#include "UpdateDialog.h"
#include "UrlLabel.h"
#include "WebFileInfo.h"
#include "WebLinks.h"

#include "BuildConfig.h"
#include "InstallLocation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QGuiApplication>
#include <QSessionManager>
#include <QStandardPaths>

namespace norvale {

QPointer<TfrmMain> frmMain;

TfrmMain::TfrmMain(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder),
      // Chosen once: finding out whether the program folder can be written
      // costs a file of its own.
      m_settingsFolder(settingsFolderOfCopy(
          programFolder, QString::fromUtf8(build::installedProgramFolder), settingsReadName,
          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)))
{
    frmMain = this;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Norvale Free Loan Calculator"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFont(arialFont(12));
    m_locale = calc::NumberLocale::fromSystem();
    // The tooltip timing comes with the application's style; putting it in
    // place before the controls exist spares re-polishing all of them.
    if (Application *app = Application::instance())
        installHintTimingStyle(*app);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(clientSize);
    client->setAutoFillBackground(true);
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, Qt::white);
    client->setPalette(palette);
    setCentralWidget(client);

    createToolbar(client);
    m_panel = new CalculatorPanel(client, m_locale);
    followPasses();
    m_panel->move(7, 40);
    createNotebook(client);
    createStatusBar(client);
    createMenus();
    setTabOrder(m_panel, m_notebook);
    createWebFileInfo();

    // A right click anywhere without a menu of its own opens the pop-up menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popupMenu->popup(mapToGlobal(pos)); });

    // Logging off ends the program without the closing that saves settings.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { m_sessionEnding = true; });

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
}

TfrmMain::~TfrmMain()
{
    // FormDestroy. The update component goes first: it puts back the
    // exception handler it saved, which is this window.
    delete m_webFileInfo;
    m_webFileInfo = nullptr;
    if (Application *app = Application::instance(); app && app->exceptionHandler() == this)
        app->setExceptionHandler(nullptr);
    if (frmMain == this)
        frmMain = nullptr;
}

void TfrmMain::createWebFileInfo()
{
    using namespace update;
    m_webFileInfo = new TWebFileInfo(this);
    m_webFileInfo->setObjectName(QStringLiteral("WebFileInfo"));
    configureAsProgram(*m_webFileInfo);
    m_webFileInfo->setHomeURL(TfrmUpdate::updatePageAddress());
    m_webFileInfo->setUIFont(arialFont(12));
}

QString TfrmMain::settingsFilePath() const
{
    return findFileIgnoringCase(m_settingsFolder, settingsReadName);
}

void TfrmMain::FormCreate()
{
    m_editionWord = QStringLiteral("Free");
    m_referralPrefix = QStringLiteral("?ref=");
    m_referralTag = m_referralPrefix + QStringLiteral("kelvo100") + m_editionWord;
    setWindowTitle(Application::title);
    readSettings();

    if (Application *app = Application::instance()) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [](Qt::ApplicationState state) {
                    // ApplicationActivate: the active form comes to the front.
                    if (state == Qt::ApplicationActive)
                        if (QWidget *active = QApplication::activeWindow())
                            active->raise();
                });
        app->setExceptionHandler(this);
        m_hintTracker = new HintTracker([this](const QString &hint) { ApplicationHint(hint); }, this);
    }

    try {
        m_panel->calculate(this);
    } catch (...) {
        reportUncaught(this, std::current_exception());
        return; // the first-run steps wait for a start whose pass succeeds
    }
    if (!m_run)
        helpCommand(/*HELP_CONTEXT*/ 1, 10000);
    m_run = true;
}

namespace {

// Puts one stored value in place. Whatever fails there (a number the field
// cannot show, say) costs only that key: the standard error box tells why,
// since the hooks are not installed yet, and the key's default takes its
// place, so that no stored value can keep the window from coming up.
template <typename Value, typename Put>
void putStoredValue(const Value &value, const Value &defaultValue, Put put)
{
    try {
        put(value);
    } catch (...) {
        showStandardErrorBox(std::current_exception());
        put(defaultValue);
    }
}

} // namespace

void TfrmMain::readSettings()
{
    const auto report = [](std::exception_ptr error) { showStandardErrorBox(error); };
    StoredValues values;
    try {
        const ProfileFile file(settingsFilePath());
        values = readStoredValues(file, m_locale, report);
    } catch (...) {
        report(std::current_exception());
        values = StoredValues();
    }
    const StoredValues defaults;
    m_panel->setLastLoan(values.loan);
    m_panel->setLastInterest(values.interest);
    m_panel->setLastTerm(values.term);
    m_panel->setLastPayment(values.payment);
    putStoredValue(values.frequency, defaults.frequency,
                   [this](const QString &text) { m_panel->setFrequencyTextFromCode(text); });
    m_run = values.run;
    m_panel->setFrequencyIndexFromText();
    putStoredValue(values.loan, defaults.loan, [this](double value) {
        m_panel->setLastLoan(value);
        m_panel->edtLoan()->setValue(value);
    });
    putStoredValue(values.interest, defaults.interest, [this](double value) {
        m_panel->setLastInterest(value);
        m_panel->edtInterest()->setValue(value);
    });
    putStoredValue(values.term, defaults.term, [this](double value) {
        m_panel->setLastTerm(value);
        m_panel->edtTerm()->setValue(value);
    });
    putStoredValue(values.payment, defaults.payment, [this](double value) {
        m_panel->setLastPayment(value);
        m_panel->edtPayment()->setValue(value);
    });
}

void TfrmMain::SaveValuesAtExit()
{
    ProfileFile file(findFileIgnoringCase(m_settingsFolder, settingsWriteName));
    StoredValues values;
    values.loan = m_panel->lastLoan();
    values.interest = m_panel->lastInterest();
    values.term = m_panel->lastTerm();
    values.payment = m_panel->lastPayment();
    values.frequency = m_panel->frequencyText();
    values.run = m_run;
    writeStoredValues(file, values, m_locale);
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    centerOnScreen(this);
    // Come up as the active window, so that FormActivate puts the focus in
    // the amount before the user's first click (a desktop without a window
    // manager would otherwise activate it only on that click).
    activateWindow();
}

void TfrmMain::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activatedOnce) {
        m_activatedOnce = true;
        FormActivate();
    }
}

void TfrmMain::FormActivate()
{
    m_panel->edtLoan()->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (m_sessionEnding) {
        event->accept();
        return;
    }
    helpCommand(/*HELP_QUIT*/ 2, 0);
    // Until the settings are written the close is refused: a failed save
    // reports its error and leaves the window open.
    event->ignore();
    SaveValuesAtExit();
    event->accept();
}

void TfrmMain::mnuFileExitClick()
{
    close();
}

void TfrmMain::btnResetClick(QObject *sender)
{
    m_panel->btnResetClick(sender);
}

QString TfrmMain::generalErrorText()
{
    return QStringLiteral("An unidentified error has occurred.\r\n\r\nIf you wish contact Brannick "
                          "Software    \r\n\r\nat:  ")
           + QString::fromUtf8(build::supportEmail);
}

void TfrmMain::handleException(QObject *, std::exception_ptr error)
{
    if (CalculatorPanel::isMathError(error)) {
        m_panel->recoverFromMathError();
        return;
    }
    showMessage(generalErrorText(), QStringLiteral("Information"), MessageIcon::Information);
}

bool TfrmMain::helpCommand(int, int)
{
    return false; // no help file is named
}

void TfrmMain::mnuHelpContentsClick()
{
    helpCommand(/*HELP_CONTENTS*/ 3, 0);
}

void TfrmMain::mnuHelpSearchClick()
{
    helpCommand(/*HELP_PARTIALKEY*/ 0x105, 0);
}

void TfrmMain::mnuHelpHowClick()
{
    helpCommand(/*HELP_HELPONHELP*/ 4, 0);
}

void TfrmMain::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TfrmMain::CenterForm(QWidget *form) const
{
    const QRect main = frameGeometry();
    const QSize outer = form->frameGeometry().size();
    form->move(std::max(0, main.left() + (main.width() - outer.width()) / 2),
               std::max(0, main.top() + (main.height() - outer.height()) / 2));
}

template <typename Dialog, typename Factory>
void TfrmMain::showModalDialog(QPointer<Dialog> &reference, Factory create)
{
    const QRect r = frameGeometry();
    const QPointer<QWidget> focused = QApplication::focusWidget();
    repaint();
    Dialog *dialog = create();
    reference = dialog;
    const QSize outer = dialog->frameGeometry().size();
    dialog->move(r.left() + (r.width() - outer.width()) / 2,
                 r.top() + (r.height() - outer.height()) / 2);
    dialog->exec();
    dialog->deleteLater();
    // The focus goes back where it was before the dialog opened.
    activateWindow();
    if (focused && focused->window() == this)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

void TfrmMain::ShowAbout()
{
    showModalDialog(frmAbout, [this] { return new TfrmAbout(this); });
}

void TfrmMain::ShowUpdate()
{
    showModalDialog(frmUpdate, [this] {
        return new TfrmUpdate(this, m_webFileInfo, m_referralTag,
                              [this](QWidget *form) { CenterForm(form); });
    });
}

} // namespace norvale
