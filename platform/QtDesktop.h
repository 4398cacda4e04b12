// The desktop of a real session: Qt's message boxes and file dialog,
// QDesktopServices for "open", QProcess for starting programs.
#pragma once

#include "platform/Desktop.h"

namespace norvale {

class QtDesktop final : public Desktop {
public:
    MessageAnswer showMessage(const MessageRequest &request) override;
    SaveDialogResult runSaveDialog(const SaveDialogRequest &request) override;
    SaveDialogResult runOpenDialog(const OpenDialogRequest &request) override;
    bool openTarget(const QString &target) override;
    void beep() override;
    bool startProgram(const QString &program, const QStringList &arguments) override;
    void requestTerminate() override;
};

// Message texts use "\r", "\r\n" and "\n\r" as line breaks; Qt wants "\n".
QString toDisplayLineBreaks(const QString &text);

} // namespace norvale
