// The --help texts of the program and of each sub-command, translated.
#pragma once

#include <QString>

namespace norvale::cli {

QString programHelp();
QString paymentHelp();
QString scheduleHelp();
QString solveHelp();
QString aprHelp();
QString compareHelp();
// "norvale-loan (Norvale Free Loan Calculator) 1.00"
QString versionText();

} // namespace norvale::cli
