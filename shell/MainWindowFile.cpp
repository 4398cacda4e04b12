// The main window's scenario file: New, Open, Open Recent, Save and Save As
// in the File menu, Undo and Redo in the Edit menu, the file's name in the
// title, the question before unsaved changes are dropped, and a scenario
// file dropped on the window.
#include "shell/MainWindow.h"

#include "platform/Desktop.h"
#include "shell/scenario/RecentFiles.h"
#include "shell/scenario/ScenarioDocument.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUndoStack>

namespace norvale {

namespace {

QVector<FileFilter> scenarioFilters()
{
    // The scenario filter must stay first. saveScenarioAs adds the suffix only when filter index 0
    // was chosen.
    return {{MainWindow::tr("Loan scenarios (*.norvale-loan)"), QStringLiteral("*.norvale-loan")},
            {MainWindow::tr("All files (*)"), QStringLiteral("*")}};
}

// The scenario file among dropped or dragged data, if there is exactly one.
QString droppedScenario(const QMimeData *data)
{
    // Any number of URLs other than one is refused, so dropping two scenario files opens neither.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    // Only local files whose name ends with the document's suffix are taken. endsWith compares
    // case-sensitively here.
    if (!url.isLocalFile() || !url.toLocalFile().endsWith(scenario::ScenarioDocument::fileSuffix()))
        return {};
    return url.toLocalFile();
}

} // namespace

void MainWindow::addFileEntries(QMenu *file)
{
    // Creates an action with an object name and a shortcut, and returns it so its triggered signal
    // can be connected on the same line.
    const auto add = [this, file](const char *name, const QString &caption,
                                  const QKeySequence &keys) {
        QAction *action = file->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(keys);
        return action;
    };
    connect(add("mnuFileNew", tr("&New"), QKeySequence::New), &QAction::triggered, this,
            &MainWindow::newScenario);
    connect(add("mnuFileOpen", tr("O&pen..."), QKeySequence::Open), &QAction::triggered, this,
            &MainWindow::openScenarioFromDialog);
    // The submenu is rebuilt from the recent list each time it is about to show, so entries added
    // or removed elsewhere appear without any other refresh.
    m_recentMenu = file->addMenu(tr("Open Rec&ent"));
    m_recentMenu->setObjectName(QStringLiteral("mnuFileOpenRecent"));
    m_recentMenu->menuAction()->setObjectName(QStringLiteral("mnuFileOpenRecent"));
    connect(m_recentMenu, &QMenu::aboutToShow, this, &MainWindow::listRecentFiles);
    connect(add("mnuFileSave", tr("Sa&ve"), QKeySequence::Save), &QAction::triggered, this,
            &MainWindow::saveScenario);
    connect(add("mnuFileSaveAs", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::saveScenarioAs);
    file->addSeparator()->setObjectName(QStringLiteral("NScenario"));
    // This fills the submenu once at creation, so its entry in the File menu is already disabled
    // when the recent list is empty.
    listRecentFiles();
}

void MainWindow::createEditMenu()
{
    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    QUndoStack *stack = m_document->undoStack();
    m_undoAction = edit->addAction(tr("&Undo"));
    m_undoAction->setObjectName(QStringLiteral("mnuEditUndo"));
    m_undoAction->setShortcut(QKeySequence::Undo);
    connect(m_undoAction, &QAction::triggered, stack, &QUndoStack::undo);
    m_redoAction = edit->addAction(tr("&Redo"));
    m_redoAction->setObjectName(QStringLiteral("mnuEditRedo"));
    m_redoAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(m_redoAction, &QAction::triggered, stack, &QUndoStack::redo);
    // Named after the edit they take back or do again; plain when there is none.
    const auto name = [this, stack] {
        m_undoAction->setEnabled(stack->canUndo());
        m_undoAction->setText(stack->canUndo() ? tr("&Undo %1").arg(stack->undoText()) : tr("&Undo"));
        m_redoAction->setEnabled(stack->canRedo());
        m_redoAction->setText(stack->canRedo() ? tr("&Redo %1").arg(stack->redoText()) : tr("&Redo"));
    };
    connect(stack, &QUndoStack::indexChanged, this, name);
    name();
}

void MainWindow::listRecentFiles()
{
    m_recentMenu->clear();
    for (const QString &path : m_recentFiles->paths()) {
        QAction *entry = m_recentMenu->addAction(QFileInfo(path).fileName());
        entry->setToolTip(path);
        entry->setStatusTip(path);
        // Each entry captures its own full path; the menu shows only the file name, with the full
        // path as its tooltip and status tip.
        connect(entry, &QAction::triggered, this, [this, path] { openScenario(path); });
    }
    m_recentMenu->menuAction()->setEnabled(!m_recentFiles->paths().isEmpty());
}

bool MainWindow::hasChangesOnlyAFileKeeps() const
{
    if (!m_document->isModified())
        return false;
    if (!m_document->filePath().isEmpty())
        return true;
    // With no file, the four inputs count as kept by the settings file. Example: only the loan was
    // changed, so the scenario equals loanOnly (the loan plus defaults) and the result is false.
    // Any change beyond the loan makes it true.
    scenario::Scenario loanOnly;
    loanOnly.loan = m_document->model()->scenario().loan;
    return m_document->model()->scenario() != loanOnly;
}

void MainWindow::showScenarioTitle()
{
    const QString path = m_document->filePath();
    const bool modified = hasChangesOnlyAFileKeeps();
    // Without a file, the program's own title, as it has always been, with
    // a mark once something has changed.
    if (path.isEmpty())
        setWindowTitle(modified ? Application::title + QStringLiteral("[*]") : Application::title);
    else
        setWindowTitle(tr("%1[*] - %2").arg(QFileInfo(path).fileName(), Application::title));
    // The [*] placeholder in the title shows its mark only while the window is flagged as
    // modified.
    setWindowModified(modified);
}

bool MainWindow::keepOrDropChanges(bool closing)
{
    // Closing checks only the changes that a file alone would keep. New and Open check any change,
    // because the new scenario replaces all of them.
    if (closing ? !hasChangesOnlyAFileKeeps() : !m_document->isModified())
        return true;
    MessageRequest question;
    const QString name = m_document->filePath().isEmpty()
                             ? tr("the scenario")
                             : QFileInfo(m_document->filePath()).fileName();
    question.text = tr("Save the changes to %1 first?").arg(name);
    question.caption = Application::title;
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNoCancel;
    question.yesText = tr("&Save");
    question.noText = tr("&Discard");
    // Yes returns what saveScenario returns, so a cancelled or failed save stops the step that
    // asked. Cancel, and any other answer, returns false.
    switch (desktop().showMessage(question)) {
    case MessageAnswer::Yes:
        return saveScenario();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void MainWindow::newScenario()
{
    if (!keepOrDropChanges())
        return;
    m_document->startNew();
}

void MainWindow::openScenarioFromDialog()
{
    OpenDialogRequest request;
    request.filters = scenarioFilters();
    // With a file open, the dialog starts in that file's folder.
    if (!m_document->filePath().isEmpty())
        request.folder = QFileInfo(m_document->filePath()).absolutePath();
    const SaveDialogResult chosen = desktop().runOpenDialog(request);
    if (chosen.accepted)
        openScenario(chosen.fileName);
}

bool MainWindow::openScenario(const QString &path)
{
    if (!keepOrDropChanges())
        return false;
    const Status opened = m_document->open(path);
    if (!opened) {
        // A file that has gone stays off the recent list.
        if (!QFileInfo::exists(path)) {
            m_recentFiles->remove(path);
            listRecentFiles();
        }
        showMessage(tr("The scenario could not be opened.\n\n%1").arg(opened.message()),
                    Application::title, MessageIcon::Warning);
        return false;
    }
    // The path recorded is the one the document now holds, not necessarily the path as it was
    // passed in.
    m_recentFiles->add(m_document->filePath());
    listRecentFiles();
    return true;
}

bool MainWindow::saveScenario()
{
    if (m_document->filePath().isEmpty())
        return saveScenarioAs();
    return saveScenarioTo(m_document->filePath());
}

bool MainWindow::saveScenarioAs()
{
    SaveDialogRequest request;
    request.filters = scenarioFilters();
    request.proposedFileName = m_document->filePath().isEmpty()
                                   ? tr("Loan scenario") + scenario::ScenarioDocument::fileSuffix()
                                   : m_document->filePath();
    const SaveDialogResult chosen = desktop().runSaveDialog(request);
    if (!chosen.accepted)
        return false;
    QString path = chosen.fileName;
    // With the scenario filter, a name typed without the suffix gets it appended ("March" becomes
    // "March" plus the suffix). With "All files", the name is kept as typed.
    if (chosen.selectedFilter == 0 && !path.endsWith(scenario::ScenarioDocument::fileSuffix()))
        path += scenario::ScenarioDocument::fileSuffix();
    return saveScenarioTo(path);
}

bool MainWindow::saveScenarioTo(const QString &path)
{
    const Status saved = m_document->saveAs(path);
    if (!saved) {
        showMessage(saved.message(), Application::title, MessageIcon::Warning);
        return false;
    }
    // After a successful save, the saved file moves into the recent list and the submenu is
    // rebuilt.
    m_recentFiles->add(m_document->filePath());
    listRecentFiles();
    return true;
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // If the action is not accepted here, Qt shows no drop cursor and sends no drop event to this
    // window.
    if (!droppedScenario(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString path = droppedScenario(event->mimeData());
    if (path.isEmpty())
        return;
    // The drop is accepted now so the drag source sees it succeed. Opening the file is queued for
    // later.
    event->acceptProposedAction();
    // Opened after the drop has ended: the question about unsaved changes
    // is modal and must not run inside the drag's own loop.
    QMetaObject::invokeMethod(this, [this, path] { openScenario(path); }, Qt::QueuedConnection);
}

} // namespace norvale
