/*
 * Runs the action and hands any exception it lets escape, of whatever type, to reportUncaught with
 * the sender.
 */
#include "windows/common/Guarded.h"

#include "platform/Application.h"

namespace norvale {

void guarded(QObject *sender, const std::function<void()> &action)
{
    try {
        action();
    } catch (...) {
        reportUncaught(sender, std::current_exception());
    }
}

} // namespace norvale
