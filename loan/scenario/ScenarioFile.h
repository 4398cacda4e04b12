// The scenario file: JSON in UTF-8, one object that names its format and
// version, then the parts under the command line's option names. Money and
// rates are strings in plain form ("250000.00", "6.875") so that no value
// meets binary floating point; dates are ISO. Reading is strict and whole:
// a file with any value the windows would refuse is refused, naming the key
// and the value, and nothing of it is taken.
#pragma once

#include "loan/scenario/Scenario.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QString>

namespace norvale::scenario {

inline constexpr QStringView formatName = u"norvale-loan-scenario";
inline constexpr int formatVersion = 1;

// The file's bytes for a scenario; the same scenario always gives the same
// bytes.
QByteArray scenarioFileBytes(const Scenario &scenario);

// The scenario in a file's bytes, or why not in words.
Result<Scenario> readScenarioFile(const QByteArray &bytes);

// The same for a file on disk; the words name the file when it cannot be read.
Result<Scenario> loadScenarioFile(const QString &path);

} // namespace norvale::scenario
