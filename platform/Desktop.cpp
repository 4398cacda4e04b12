/*
 * Keeps the installed desktop pointer and falls back to one function-local Qt desktop while none
 * is installed.
 */
#include "platform/Desktop.h"

#include "platform/QtDesktop.h"

namespace norvale {

namespace {
Desktop *installedDesktop = nullptr;
} // namespace

Desktop &desktop()
{
    // Built on the first call, even when a fake is installed.
    static QtDesktop qtDesktop;
    return installedDesktop ? *installedDesktop : qtDesktop;
}

void setDesktop(Desktop *desktop)
{
    installedDesktop = desktop;
}

MessageAnswer showMessage(const QString &text, const QString &caption, MessageIcon icon,
                          MessageButtons buttons)
{
    // The two empty strings leave the buttons reading Yes and No.
    return desktop().showMessage({text, caption, icon, buttons, {}, {}});
}

} // namespace norvale
