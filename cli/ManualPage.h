// The manual page, norvale-loan(1): the prose from a template, the
// SYNOPSIS and OPTIONS from the option table that --help prints.
#pragma once

#include <QString>

namespace norvale::cli {

// templateText with "@SYNOPSIS@" and "@OPTIONS@" lines replaced by roff
// generated from every command's options (in the language installed; the
// generator installs none, so English).
QString manualPage(const QString &templateText);

} // namespace norvale::cli
