// What a window's slot, timer or connected lambda runs goes through here:
// nothing unwinds through Qt, and what escapes reaches the application's
// hook with the object it came from.
#pragma once

#include <QObject>

#include <functional>

namespace norvale {

void guarded(QObject *sender, const std::function<void()> &action);

} // namespace norvale
