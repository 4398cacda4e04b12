// The main window: toolbar, calculator panel, side notebook, status bar and
// menus; the program's start-up, closing and error reporting live here too.
#pragma once

#include "loan/core/NumberLocale.h"
#include "platform/Application.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>


class QAction;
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
namespace whatif {
class WhatIfPanel;
}
namespace scenario {
class RecentFiles;
class ScenarioDocument;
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

    // The scenario every window shows, its file and undo stack.
    scenario::ScenarioDocument *document() const { return m_document; }
    // Opens a scenario file, first asking about unsaved changes; says why
    // in a box when the file is refused. False when nothing was opened.
    bool openScenario(const QString &path);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void finishCreation();
    void focusAmountOnFirstActivation();
    void createToolbar(QWidget *client);
    void createNotebook(QWidget *client);
    void createStatusBar(QWidget *client);
    void createMenus();

    // The scenario file (MainWindowFile.cpp).
    void addFileEntries(QMenu *file);
    void createEditMenu();
    void listRecentFiles();
    void showScenarioTitle();
    // True when the scenario holds changes only its file would keep: with a
    // file, any; without one, anything beyond the main window's four inputs,
    // which the settings file keeps at exit as it always has.
    bool hasChangesOnlyAFileKeeps() const;
    // After unsaved changes are saved or dropped: true; false when the user
    // cancelled or the save failed. Closing asks only about changes only a
    // file keeps; New and Open about any, which the new scenario replaces.
    bool keepOrDropChanges(bool closing = false);
    void newScenario();
    void openScenarioFromDialog();
    bool saveScenario();
    bool saveScenarioAs();
    bool saveScenarioTo(const QString &path);

    // The windows as views of the scenario (MainWindowScenario.cpp).
    void createScenario();
    void followScenario();
    void showScenarioLoan();
    void showScenarioExtras();
    void showScenarioOffers();
    void followScenarioInWhatIf(whatif::WhatIfPanel *whatIf);
    void followScenarioInOffers(offerswindow::CompareOffersWindow *window);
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
    // The windows built on first use, and the what-if panel inside the
    // schedule window; each a view of the scenario.
    QPointer<schedulewindow::ScheduleWindow> m_scheduleWindow;
    QPointer<offerswindow::CompareOffersWindow> m_offersWindow;
    QPointer<whatif::WhatIfPanel> m_whatIf;
    scenario::ScenarioDocument *m_document = nullptr;
    std::unique_ptr<scenario::RecentFiles> m_recentFiles;
    QMenu *m_recentMenu = nullptr;
    QAction *m_undoAction = nullptr;
    QAction *m_redoAction = nullptr;
};

} // namespace norvale
