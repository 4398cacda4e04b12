// The main window: toolbar, calculator panel, side notebook, status bar and
// menus; the program's start-up, closing and error reporting live here too.
#pragma once

#include "Application.h"
#include "NumberLocale.h"

#include "calculator/schedule/Loan.h"

#include <QMainWindow>
#include <QPointer>

#include <optional>

class QMenu;
class QTabWidget;

namespace norvale {

class CalculatorPanel;
class HintTracker;
class HtmlLabel;
class PictureButton;
class PictureLabel;
class StatusBar;
class UrlLabel;
namespace update {
class TWebFileInfo;
}
namespace schedulewindow {
class ScheduleWindow;
}

class TfrmMain : public QMainWindow, public ExceptionHandler {
    Q_OBJECT
public:
    // programFolder: where the settings file lives; the program passes the
    // folder of its executable.
    explicit TfrmMain(const QString &programFolder, QWidget *parent = nullptr);
    ~TfrmMain() override;

    static constexpr QSize clientSize{629, 316};

    QString programFolder() const { return m_programFolder; }
    QString referralTag() const { return m_referralTag; }
    bool firstRunDone() const { return m_run; }
    CalculatorPanel *panel() const { return m_panel; }
    StatusBar *statusPanels() const { return m_statusBar; }
    QMenu *popupMenu() const { return m_popupMenu; }
    update::TWebFileInfo *webFileInfo() const { return m_webFileInfo; }
    QString settingsFilePath() const;

    // Places a form over this window, each coordinate raised to 0 when negative.
    void CenterForm(QWidget *form) const;

    void ShowAbout();
    // Opens the amortization schedule window (built on first use) or brings
    // it to the front.
    void showSchedule();
    void ShowUpdate();
    void GoOnline(QObject *sender);
    void btnResetClick(QObject *sender);
    void mnuFileExitClick();
    void SaveValuesAtExit();

    // The application's exception hook: math errors get the calculator's
    // recovery, every other error the general message.
    void handleException(QObject *sender, std::exception_ptr error) override;
    static QString generalErrorText();

    // The status bar's handlers and the hint hook.
    void statusBarMouseMove(const QPoint &pos);
    void statusBarPanelClick(int index, Qt::MouseButton button);
    void statusBarResize();
    void ApplicationHint(const QString &hint);

    // Brings the window to the front (restored when minimised): a later copy
    // of the program asked for it.
    void bringToFront();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormActivate();
    void createToolbar(QWidget *client);
    void createNotebook(QWidget *client);
    void createStatusBar(QWidget *client);
    void createMenus();
    void followPasses();
    void addWhatIfPanel(schedulewindow::ScheduleWindow *window);
    void createWebFileInfo();
    void readSettings();
    void imgScreenShotClick();
    void Image1Click();
    // Requests to the help service; no help file is named, so none reaches it.
    bool helpCommand(int command, int data);
    void mnuHelpContentsClick();
    void mnuHelpSearchClick();
    void mnuHelpHowClick();
    template <typename Dialog, typename Factory>
    void showModalDialog(QPointer<Dialog> &reference, Factory create);

    QString m_programFolder;
    QString m_settingsFolder;
    QString m_editionWord;
    QString m_referralPrefix;
    QString m_referralTag;
    bool m_run = false;
    bool m_activatedOnce = false;
    bool m_shownOnce = false;
    bool m_sessionEnding = false;
    calc::NumberLocale m_locale;

    CalculatorPanel *m_panel = nullptr;
    QWidget *m_toolbar = nullptr;
    PictureButton *m_btnReset = nullptr;
    PictureButton *m_btnUpdate = nullptr;
    PictureButton *m_btnAbout = nullptr;
    UrlLabel *m_urlOnline = nullptr;
    QTabWidget *m_notebook = nullptr;
    PictureLabel *m_imgScreenShot = nullptr;
    PictureLabel *m_image1 = nullptr;
    StatusBar *m_statusBar = nullptr;
    QMenu *m_popupMenu = nullptr;
    HintTracker *m_hintTracker = nullptr;
    update::TWebFileInfo *m_webFileInfo = nullptr;
    // The inputs of the last pass that succeeded, for the schedule window.
    std::optional<schedule::LoanInputs> m_lastPass;
    QPointer<schedulewindow::ScheduleWindow> m_scheduleWindow;
};

// The main window while it exists.
extern QPointer<TfrmMain> frmMain;

} // namespace norvale
