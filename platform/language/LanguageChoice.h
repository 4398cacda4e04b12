// Which of the program's languages a user gets: read from the environment
// the way other Linux programs read it (gettext's order), with English when
// nothing fits. Pure: the environment is handed in, nothing is loaded.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace norvale {

// Reads one environment variable; empty when it is not set.
using EnvironmentReader = std::function<QString(const char *name)>;

// The language code ("de", "fr", ...) out of `available` that the user's
// environment asks for, or an empty string for English (the source language).
// The locale comes from LC_ALL, else LC_MESSAGES, else LANG; "C", "POSIX" or
// nothing set means English, and then LANGUAGE is ignored, as gettext does.
// Otherwise LANGUAGE (a colon-separated list of preferences) is tried first,
// entry by entry, and the locale after it. An entry "en" (or "en_GB") ends the
// search with English.
QString chooseLanguage(const EnvironmentReader &environment, const QStringList &available);

// The same for the process's own environment.
QString chooseLanguageFromEnvironment(const QStringList &available);

} // namespace norvale
