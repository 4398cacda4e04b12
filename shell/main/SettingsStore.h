// The calculator's last inputs and the first-run flag, as the settings file
// keeps them: section "LastValues" with Loan, Interest, term, Payment and
// Frequency, section "GeneralValues" with Run.
#pragma once

#include "NumberLocale.h"

#include <QString>
#include <exception>
#include <functional>

namespace norvale {

class ProfileFile;

struct StoredValues {
    double loan = 100000;
    double interest = 8.75;
    double term = 360;
    double payment = 786.7;
    QString frequency = QStringLiteral("Monthly 12");
    bool run = false;
};

// Called with the conversion error of a number that does not parse; the
// reading then uses that key's default and goes on with the next key.
using BadValueReporter = std::function<void(std::exception_ptr)>;

// Reads the keys in the order the program has always read them.
StoredValues readStoredValues(const ProfileFile &file, const calc::NumberLocale &locale,
                              const BadValueReporter &reportBadValue);

// Writes the keys in the same order and flushes; throws ProfileWriteError
// when the file cannot be written.
void writeStoredValues(ProfileFile &file, const StoredValues &values,
                       const calc::NumberLocale &locale);

// The settings file's names: read as "kelvo.Ini", written as "Kelvo.ini";
// one file whatever the case.
inline const QString settingsReadName = QStringLiteral("kelvo.Ini");
inline const QString settingsWriteName = QStringLiteral("Kelvo.ini");

} // namespace norvale
