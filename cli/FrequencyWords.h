// The payment frequency on the command line: the words that name it and the
// few places the command line hands it on to the arithmetic. Every use of
// the frequency in the command-line program lives in this file's .cpp.
#pragma once

#include "loan/schedule/Loan.h"
#include "loan/schedule/PaymentDates.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace norvale::cli {

// Sets inputs.frequency from a word: a text of the frequency list ("Monthly
// 12") or a short word ("monthly"), either in any case. False for an
// unknown word; inputs is then unchanged.
bool setFrequencyFromWord(schedule::LoanInputs &inputs, QStringView word);
// The default, monthly.
void setDefaultFrequency(schedule::LoanInputs &inputs);

// The short words, in list order ("daily-365", ..., "yearly").
QStringList frequencyShortWords();


// The due dates of the loan's payments from firstPayment; none when the
// frequency has no calendar or the date is invalid.
schedule::PaymentDates paymentDatesOf(const schedule::Loan &loan, QDate firstPayment);
// Why the frequency has no dates; empty when it has them.
QString noDatesReason(calc::Frequency frequency);

} // namespace norvale::cli
