// Turns the update's run parameters into an argument list. The program is
// started directly, never through a shell, so the words are split here the
// way a POSIX shell splits them; nothing is expanded.
#pragma once

#include <QString>
#include <QStringList>

namespace norvale::update {

// Words are separated by spaces, tabs and newlines. Single quotes keep
// everything literal; double quotes keep everything but \" \\ \$ \` and a
// backslash-newline; outside quotes a backslash keeps the next character.
// An unclosed quote runs to the end of the text.
QStringList splitRunParams(const QString &runParams);

} // namespace norvale::update
