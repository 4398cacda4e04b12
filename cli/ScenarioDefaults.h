// --scenario FILE: a scenario saved by the calculator gives the defaults of
// a command's options; an option on the command line overrides the file's.
// The file's loan, extras, dates and structure become the options they
// stand for, placed before the user's; its offers go to compare as they
// are, since an offer's name may hold any character.
#pragma once

#include "cli/LoanOptions.h"
#include "loan/offers/Offer.h"

#include <QList>
#include <QStringList>

namespace norvale::cli {

struct ScenarioDefaults {
    // The command's arguments with the scenario's options in front and
    // --scenario taken out.
    QStringList arguments;
    // For compare without --offer: the scenario's offers (none without a
    // scenario) and whether the first is the loan to refinance.
    QList<offers::Offer> offers;
    bool currentLoan = false;
};

// Unchanged arguments when there is no --scenario; a usage error for
// --scenario without a file or given twice, a refusal for a file that
// cannot be read or is not a scenario (the words name the key and value).
Read<ScenarioDefaults> withScenarioDefaults(const QString &command, const QStringList &arguments);

} // namespace norvale::cli
