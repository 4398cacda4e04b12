// The main window: toolbar, calculator panel, side notebook, status bar and
// menus; the program's start-up, closing and error reporting live here too.
#pragma once

#include "calculator/core/NumberLocale.h"
#include "platform/Application.h"

#include <QMainWindow>
#include <QPointer>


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
namespace schedulewindow {
class ScheduleWindow;
}
namespace offerswindow {
class CompareOffersWindow;
}
namespace update {
struct UpdateComponent;
}

class MainWindow : public QMainWindow, public ExceptionHandler {
    Q_OBJECT
public:
    // programFolder: where the settings file lives; the program passes the
    // folder of its executable.
    explicit MainWindow(const QString &programFolder, QWidget *parent = nullptr);
    ~MainWindow() override;

    static constexpr QSize clientSize{629, 316};

    // True once a start-up pass has succeeded (kept in the settings file).
    bool firstRunDone() const { return m_run; }
    CalculatorPanel *panel() const { return m_panel; }
    // The update checker, made with the update component the
    // first time it is needed; null when the component cannot be loaded,
    // with the reason in *error.
    QObject *updateChecker(QString *error = nullptr);
    QString settingsFilePath() const;

    // The application's exception hook: math errors get the calculator's
    // recovery, every other error the general message.
    void handleException(QObject *sender, std::exception_ptr error) override;
    static QString generalErrorText();
    // The box for an error nobody foresaw: the general text, captioned "Information".
    static void showGeneralError();

    // Brings the window to the front (restored when minimised): a later copy
    // of the program asked for it.
    void bringToFront();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void finishCreation();
    void focusAmountOnFirstActivation();
    void createToolbar(QWidget *client);
    void createNotebook(QWidget *client);
    void createStatusBar(QWidget *client);
    void createMenus();
    // A pass that fails for a reason other than the arithmetic shows the
    // general error.
    void reportFailedPasses();
    void addWhatIfPanel(schedulewindow::ScheduleWindow *window);
    void readSettings();
    // Reset from the menus and the toolbar: the default inputs and a pass
    // over them. What the pass throws ends here, with the message the
    // window gives any failed pass (handleException), never in Qt's frames.
    void resetInputs(QObject *sender);
    // False, having written nothing or only a temporary file, when the
    // settings file cannot be written.
    bool saveValuesAtExit();

    void showAbout();
    // Opens the amortization schedule window (built on first use) or brings
    // it to the front.
    void showSchedule();
    // Opens the Compare Offers window (built on first use), its first offer
    // following the main window's loan.
    void showCompareOffers();
    void showUpdate();
    // Opens the web page for sender's entry; a failed open beeps, nothing
    // more.
    void goOnline(QObject *sender);
    void openPictureTarget();
    // Runs a modal dialog made by create, frees it, and gives the focus back.
    template <typename Factory> void showModalDialog(Factory create);

    // The status bar's handlers and the hint hook.
    void statusBarMouseMove(const QPoint &pos);
    void statusBarPanelClick(int index, Qt::MouseButton button);
    void statusBarResize();
    void showHint(const QString &hint);

    QString m_programFolder;
    QString m_settingsFolder;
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
    PictureLabel *m_onlinePicture = nullptr;
    StatusBar *m_statusBar = nullptr;
    QMenu *m_popupMenu = nullptr;
    HintTracker *m_hintTracker = nullptr;
    // The checker and the component that made it, which also makes its dialog.
    const update::UpdateComponent *m_updateComponent = nullptr;
    QPointer<QObject> m_updateChecker; // a child of this window
    // The inputs of the last pass that succeeded, for the schedule window.
    QPointer<schedulewindow::ScheduleWindow> m_scheduleWindow;
    QPointer<offerswindow::CompareOffersWindow> m_offersWindow;
};

} // namespace norvale
