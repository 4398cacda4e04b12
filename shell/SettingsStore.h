// The calculator's last inputs and the first-run flag, as the settings file
// keeps them: section "LastValues" with Loan, Interest, term, Payment and
// Frequency, section "GeneralValues" with Run.
#pragma once

#include "loan/core/Frequency.h"
#include "loan/core/NumberLocale.h"
#include "platform/Result.h"

#include <QString>
#include <exception>
#include <functional>

namespace norvale {

class ProfileFile;

// Each key that the file lacks keeps the calculator's default input.
struct StoredValues {
    double loan = calc::defaults::loan;
    double interest = calc::defaults::interest;
    double term = calc::defaults::term;
    double payment = calc::defaults::payment;
    QString frequency = calc::defaults::frequencyText.toString();
    bool run = false;
};

// Called with the conversion error of a number that does not parse; the
// reading then uses that key's default and goes on with the next key.
using BadValueReporter = std::function<void(std::exception_ptr)>;

// Reads the keys in the order the program has always read them.
StoredValues readStoredValues(const ProfileFile &file, const calc::NumberLocale &locale,
                              const BadValueReporter &reportBadValue);

// Writes the keys in the same order and flushes; the flush's error when the
// file cannot be written.
Status writeStoredValues(ProfileFile &file, const StoredValues &values,
                       const calc::NumberLocale &locale);

// The settings file's names: read as "kelvo.Ini", written as "Kelvo.ini";
// one file whatever the case.
inline const QString settingsReadName = QStringLiteral("kelvo.Ini");
inline const QString settingsWriteName = QStringLiteral("Kelvo.ini");

} // namespace norvale
