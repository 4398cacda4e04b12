// The sub-commands. Each reads its own options, checks everything, builds
// its whole output and only then writes it; errors go to standard error as
// one line and are told by the exit status.
#pragma once

#include "cli/StandardStreams.h"
#include "loan/offers/Offer.h"

#include <QStringList>

namespace norvale::cli {

// payment: the main window's four figures.
ExitStatus runPaymentCommand(const QStringList &arguments, StandardOutput &out);
// schedule: the amortization schedule as CSV, TSV, JSON or a table.
ExitStatus runScheduleCommand(const QStringList &arguments, StandardOutput &out);
// solve count|rate|amount: the what-if panel's answer.
ExitStatus runSolveCommand(const QStringList &arguments, StandardOutput &out);

// apr: the APR with points and fees, or of dated cash flows.
ExitStatus runAprCommand(const QStringList &arguments, StandardOutput &out);
// compare: offers side by side, and the refinance break-even; without
// --offer, a scenario's offers (see ScenarioDefaults.h).
ExitStatus runCompareCommand(const QStringList &arguments, StandardOutput &out,
                             const QList<offers::Offer> &scenarioOffers = {},
                             bool scenarioCurrentLoan = false);

// Ends a command on a usage error or a refusal: the line on standard error.
ExitStatus failWith(const QString &command, ExitStatus status, const QString &message);
// A successful write of everything, or the quiet end of a failed one.
ExitStatus writeAll(StandardOutput &out, const QString &text);

} // namespace norvale::cli
