#include "shell/MainWindow.h"

#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "windows/panel/FixedDecimalEdit.h"
#include "platform/ArialFont.h"
#include "platform/Desktop.h"
#include "platform/FollowColourScheme.h"
#include "platform/ScreenPlacement.h"
#include "shell/AboutBox.h"
#include "shell/HintTimingStyle.h"
#include "shell/HintTracker.h"
#include "shell/scenario/RecentFiles.h"
#include "shell/scenario/ScenarioDocument.h"
#include "shell/settings/ProfileFile.h"
#include "shell/settings/SettingsLocation.h"
#include "shell/SettingsStore.h"
#include "shell/WebLinks.h"
#include "shell/widgets/PictureButton.h"
#include "shell/widgets/Pictures.h"
#include "shell/widgets/StatusBar.h"
#include "shell/widgets/UrlLabel.h"
#include "shell/UpdateModule.h"
#include "update/ui/UpdateComponent.h"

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

MainWindow::MainWindow(const QString &programFolder, QWidget *parent)
    : QMainWindow(parent), m_programFolder(programFolder),
      // Chosen once: finding out whether the program folder can be written
      // costs a file of its own.
      m_settingsFolder(settingsFolderOfCopy(
          programFolder, QString::fromUtf8(build::installedProgramFolder), settingsReadName,
          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)))
{
    setObjectName(QStringLiteral("frmMain"));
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
    scheme::setColour(client, QPalette::Window, Qt::white);
    setCentralWidget(client);

    createToolbar(client);
    m_panel = new CalculatorPanel(client, m_locale);
    reportFailedPasses();
    m_panel->move(7, 40);
    createNotebook(client);
    createStatusBar(client);
    createScenario();
    createMenus();
    setTabOrder(m_panel, m_notebook);

    // A right click anywhere without a menu of its own opens the pop-up menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { m_popupMenu->popup(mapToGlobal(pos)); });

    // Logging off ends the program without the closing that saves settings.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { m_sessionEnding = true; });

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    finishCreation();
}

MainWindow::~MainWindow()
{
    // The scenario goes with the window's children; what it says on its
    // way out must not reach a window half taken down.
    m_document->disconnect(this);
    m_document->undoStack()->disconnect(this);
    m_document->model()->disconnect(this);
    // The update checker, a child, goes with the window; the exception hook
    // must not point at a window that is gone.
    if (Application *app = Application::instance(); app && app->exceptionHandler() == this)
        app->setExceptionHandler(nullptr);
}

QObject *MainWindow::updateChecker(QString *error)
{
    if (!m_updateChecker) {
        m_updateComponent = updateComponent(error);
        if (m_updateComponent)
            m_updateChecker = m_updateComponent->createChecker(this, arialFont(12));
    }
    return m_updateChecker;
}

QString MainWindow::settingsFilePath() const
{
    return findFileIgnoringCase(m_settingsFolder, settingsReadName);
}

void MainWindow::finishCreation()
{
    m_referralTag = referralTag();
    setWindowTitle(Application::title);
    readSettings();

    if (Application *app = Application::instance()) {
        connect(app, &QGuiApplication::applicationStateChanged, this,
                [](Qt::ApplicationState state) {
                    // The program becomes active: its active window comes to the front.
                    if (state == Qt::ApplicationActive)
                        if (QWidget *active = QApplication::activeWindow())
                            active->raise();
                });
        app->setExceptionHandler(this);
        m_hintTracker = new HintTracker([this](const QString &hint) { showHint(hint); }, this);
    }

    try {
        m_panel->calculate(this);
    } catch (...) {
        reportUncaught(this, std::current_exception());
        followScenario();
        return; // the first-run steps wait for a start whose pass succeeds
    }
    m_run = true;
    followScenario();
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

void MainWindow::readSettings()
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
    m_panel->setFrequencyFromText();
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

void MainWindow::resetInputs(QObject *sender)
{
    try {
        m_panel->reset(sender);
    } catch (...) {
        handleException(sender, std::current_exception());
    }
}

bool MainWindow::saveValuesAtExit()
try {
    ProfileFile file(findFileIgnoringCase(m_settingsFolder, settingsWriteName));
    StoredValues values;
    values.loan = m_panel->lastLoan();
    values.interest = m_panel->lastInterest();
    values.term = m_panel->lastTerm();
    values.payment = m_panel->lastPayment();
    values.frequency = m_panel->frequencyText();
    values.run = m_run;
    return writeStoredValues(file, values, m_locale).ok();
} catch (...) {
    // A number the calculator's text writer refuses.
    return false;
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    centerOnScreen(this);
    // Come up as the active window, so that focusAmountOnFirstActivation puts the focus in
    // the amount before the user's first click (a desktop without a window
    // manager would otherwise activate it only on that click).
    activateWindow();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !m_activatedOnce) {
        m_activatedOnce = true;
        focusAmountOnFirstActivation();
    }
}

void MainWindow::focusAmountOnFirstActivation()
{
    m_panel->edtLoan()->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_sessionEnding) {
        event->accept();
        return;
    }
    if (!keepOrDropChanges(true)) {
        event->ignore();
        return;
    }
    // A failed save reports its error and leaves the window open.
    if (!saveValuesAtExit()) {
        event->ignore();
        showGeneralError();
        return;
    }
    event->accept();
}

QString MainWindow::generalErrorText()
{
    return tr("An unidentified error has occurred.\r\n\r\nIf you wish contact Brannick "
              "Software    \r\n\r\nat:  %1")
        .arg(QString::fromUtf8(build::supportEmail));
}

void MainWindow::handleException(QObject *, std::exception_ptr error)
{
    if (CalculatorPanel::isMathError(error)) {
        m_panel->recoverFromMathError();
        return;
    }
    showGeneralError();
}

void MainWindow::showGeneralError()
{
    showMessage(generalErrorText(), tr("Information"), MessageIcon::Information);
}

void MainWindow::bringToFront()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

template <typename Factory>
void MainWindow::showModalDialog(Factory create)
{
    const QPointer<QWidget> focused = QApplication::focusWidget();
    repaint();
    // The dialog places itself (centred on the screen) when it is shown.
    QDialog *dialog = create();
    dialog->exec();
    dialog->deleteLater();
    // The focus goes back where it was before the dialog opened.
    activateWindow();
    if (focused && focused->window() == this)
        focused->setFocus(Qt::ActiveWindowFocusReason);
}

void MainWindow::showAbout()
{
    showModalDialog([this] { return new AboutBox(this); });
}

void MainWindow::showUpdate()
{
    QString error;
    if (!updateChecker(&error)) {
        showMessage(tr("The update check is not available: %1").arg(error),
                    Application::title, MessageIcon::Warning);
        return;
    }
    // What the update check did not foresee gets the program's general message.
    showModalDialog([this] {
        return m_updateComponent->createDialog(
            this, m_updateChecker, m_referralTag, [](const QString &) {
                showMessage(generalErrorText(), tr("Information"),
                            MessageIcon::Information);
            });
    });
}

} // namespace norvale
