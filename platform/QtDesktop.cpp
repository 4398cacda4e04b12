/*
 * Implements the desktop interface with Qt: messages become a QMessageBox centred on the primary
 * screen, save and open requests share one helper that runs a modal QFileDialog, and the shell,
 * beep, program start and termination go to QDesktopServices, QApplication, QProcess and a
 * zero-delay timer. Line breaks and filter names are rewritten into the forms Qt reads before each
 * box or dialog is built.
 */
#include "platform/QtDesktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace norvale {

// Each CR, LF, CR LF or LF CR becomes one LF, so the box sees a single kind of break.
QString toDisplayLineBreaks(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            // A CR LF or LF CR pair is one break.
            const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
            // "\r\n" gives one break, "\n\n" two, because a repeat of the same character is not a
            // pair, and "\r\r\n" two.
            if ((next == u'\r' || next == u'\n') && next != c)
                ++i;
            result += u'\n';
        } else {
            result += c;
        }
    }
    return result;
}

MessageAnswer QtDesktop::showMessage(const MessageRequest &request)
{
    QMessageBox box;
    box.setWindowTitle(request.caption);
    box.setText(toDisplayLineBreaks(request.text));
    switch (request.icon) {
    case MessageIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); break;
    }
    switch (request.buttons) {
    case MessageButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Yes is the default button, so Enter answers Yes.
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        // With Cancel as the escape button, Esc answers Cancel.
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // button() gives null for a button the box lacks, so custom words are skipped in an OK-only
    // box.
    if (!request.yesText.isEmpty() && box.button(QMessageBox::Yes))
        box.button(QMessageBox::Yes)->setText(request.yesText);
    if (!request.noText.isEmpty() && box.button(QMessageBox::No))
        box.button(QMessageBox::No)->setText(request.noText);
    // Message boxes come up centred on the screen, not over a window.
    box.adjustSize();
    // adjustSize gives the box its final size first, so rect() measures what will show; with no
    // primary screen Qt's own placement stays.
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // On a 1920 by 1080 screen, centre (959,539), a 400 by 200 box, centre (199,99), moves to
        // (760,440).
        box.move(area.center() - box.rect().center());
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Ok: return MessageAnswer::Ok;
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    default: break;
    }
    // Closed by the title bar: what the box's escape would have answered.
    switch (request.buttons) {
    case MessageButtons::Ok: return MessageAnswer::Ok;
    case MessageButtons::YesNo: return MessageAnswer::No;
    case MessageButtons::YesNoCancel: return MessageAnswer::Cancel;
    }
    // Reached only with a buttons value outside the enum.
    return MessageAnswer::Ok;
}

namespace {

// Qt reads the patterns from the text in brackets; a name that shows them
// already ("All Files (*.*)") is used as it is.
QStringList nameFilters(const QVector<FileFilter> &filters)
{
    QStringList names;
    for (const FileFilter &filter : filters) {
        // Name "Application" with pattern "*.EXE" becomes "Application (*.EXE)"; name "Application
        // (*.EXE)" already ends with "(*.EXE)" and stays as it is.
        const QString shown = QStringLiteral("(%1)").arg(filter.pattern);
        names << (filter.name.endsWith(shown) ? filter.name
                                              : QStringLiteral("%1 %2").arg(filter.name, shown));
    }
    return names;
}

SaveDialogResult runFileDialog(QFileDialog &dialog, const QStringList &filters, int selectedFilter)
{
    dialog.setNameFilters(filters);
    // An index outside the list leaves the dialog's own choice of filter.
    if (selectedFilter >= 0 && selectedFilter < filters.size())
        dialog.selectNameFilter(filters.at(selectedFilter));
    SaveDialogResult result;
    // Cancel, or an accept with no file, returns accepted false, an empty name and filter 0.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return result;
    result.accepted = true;
    result.fileName = dialog.selectedFiles().constFirst();
    // The chosen filter is looked up by its text in the list built here; when it is not found, the
    // index is -1 and the requested one is returned instead.
    result.selectedFilter = int(filters.indexOf(dialog.selectedNameFilter()));
    if (result.selectedFilter < 0)
        result.selectedFilter = selectedFilter;
    return result;
}

} // namespace

SaveDialogResult QtDesktop::runSaveDialog(const SaveDialogRequest &request)
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QFileDialog::Options options;
    if (!request.overwritePrompt)
        options |= QFileDialog::DontConfirmOverwrite;
    // setOptions replaces every option, so only DontConfirmOverwrite can be set, and only when the
    // prompt is turned off.
    dialog.setOptions(options);
    dialog.selectFile(request.proposedFileName);
    return runFileDialog(dialog, nameFilters(request.filters), request.selectedFilter);
}

SaveDialogResult QtDesktop::runOpenDialog(const OpenDialogRequest &request)
{
    QFileDialog dialog;
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the user pick only one file that exists.
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!request.folder.isEmpty())
        dialog.setDirectory(request.folder);
    return runFileDialog(dialog, nameFilters(request.filters), request.selectedFilter);
}

bool QtDesktop::openTarget(const QString &target)
{
    // fromUserInput turns a bare host name into a web address and an absolute path into a file
    // URL; an invalid result is never passed to openUrl.
    const QUrl url = QUrl::fromUserInput(target);
    return url.isValid() && QDesktopServices::openUrl(url);
}

void QtDesktop::beep()
{
    QApplication::beep();
}

bool QtDesktop::startProgram(const QString &program, const QStringList &arguments)
{
    // The started program is not a child this object waits on; false means it did not start.
    return QProcess::startDetached(program, arguments);
}

// The zero-delay timer lets the current handler return before the loop is told to exit.
void QtDesktop::requestTerminate()
{
    // QCoreApplication::quit() would send close events to the windows, and the
    // main window's close handler writes the settings file; exit() only stops
    // the event loop.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
}

} // namespace norvale
