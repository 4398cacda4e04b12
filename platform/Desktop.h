// Everything the program asks of the user's desktop goes through this one
// interface: modal message boxes, the save and open dialogs, the shell's "open", the
// beep, starting a program and the request to end the program. The program
// uses the Qt implementation; tests install a scripted fake, so no test ever
// waits on a modal window.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace norvale {

enum class MessageIcon { None, Information, Warning, Question, Error };
enum class MessageButtons { Ok, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Yes, No, Cancel };

struct MessageRequest {
    QString text; // line breaks as the caller wrote them ("\r", "\r\n", "\n\r")
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Words for the Yes and No buttons when a plain Yes or No would not say
    // what they do ("&Add to It", "&Replace It"); empty: Yes and No.
    QString yesText;
    QString noText;
};

struct FileFilter {
    QString name;    // "Application (*.EXE)"
    QString pattern; // "*.EXE"
};

struct SaveDialogRequest {
    QVector<FileFilter> filters;
    int selectedFilter = 0; // index into filters
    QString proposedFileName;
    bool overwritePrompt = true;
    bool pathMustExist = true;
};

struct OpenDialogRequest {
    QVector<FileFilter> filters;
    int selectedFilter = 0; // index into filters
    // The folder the dialog starts in; empty: the dialog's own choice.
    QString folder;
};

// What a save or open dialog gave back.
struct SaveDialogResult {
    bool accepted = false;
    QString fileName;
    int selectedFilter = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;

    virtual MessageAnswer showMessage(const MessageRequest &request) = 0;
    virtual SaveDialogResult runSaveDialog(const SaveDialogRequest &request) = 0;
    // A file to open, which must exist.
    virtual SaveDialogResult runOpenDialog(const OpenDialogRequest &request) = 0;
    // The shell's "open" of a web address, mail address or file; false when
    // nothing could open it.
    virtual bool openTarget(const QString &target) = 0;
    virtual void beep() = 0;
    // Starts a program detached from this one; false when it could not start.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;
    // Ends the program at the next turn of the event loop without closing
    // its windows, so that no close handler runs.
    virtual void requestTerminate() = 0;
};

// The desktop in use. Until one is installed this is the Qt implementation.
Desktop &desktop();
// Installs a desktop (not owned); nullptr goes back to the Qt implementation.
void setDesktop(Desktop *desktop);

// Shorthand for the common message box.
MessageAnswer showMessage(const QString &text, const QString &caption, MessageIcon icon,
                          MessageButtons buttons = MessageButtons::Ok);

} // namespace norvale
