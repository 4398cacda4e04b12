/*
 * Builds the translated help texts of the program and of each sub-command, along with the version
 * line. Each command's help is its own usage paragraph, then the option list that optionsHelp
 * gives for the command name, then the shared note on numbers and exit statuses. The program help
 * and version line fill in the product name, and the version line also fills in the version text.
 */
#include "cli/HelpTexts.h"

#include "cli/OptionTable.h"

#include "ProductInfo.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Gives tr() under the context HelpTexts, so all strings in this file share one translation
// context.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

QString numbersNote()
{
    // This note is one translatable string appended to the program help and to every command's
    // help, so the number rules and exit statuses are translated once.
    return Words::tr("Numbers are plain decimals: \".\" for decimals, no grouping, no exponent,\n"
                     "whatever the locale; amounts to the cent, rates up to six decimals.\n"
                     "Exit status: 0 done, 1 the numbers are refused, 2 the command line "
                     "cannot be read,\n3 the output could not be written.\n");
}

QString commandHelp(const QString &command, const QString &usage)
{
    // Each usage text ends in a newline, so the extra newline leaves a blank line before the
    // option list. The command name is the key optionsHelp looks its options up by.
    return usage + u'\n' + optionsHelp(command) + u'\n' + numbersNote();
}

} // namespace

QString programHelp()
{
    // The %1 here is filled only inside this string; numbersNote is appended after .arg, so none
    // of its text is subject to substitution.
    return Words::tr("Usage: norvale-loan COMMAND [OPTIONS]\n"
                     "The loan arithmetic of the %1, for scripts and terminals.\n"
                     "\n"
                     "Commands:\n"
                     "  payment    the payment per period, total interest, total paid, payoff\n"
                     "  schedule   the amortization schedule as CSV, TSV, JSON or a table\n"
                     "  solve      the number of payments, rate or amount for a payment\n"
                     "  apr        the APR (US) or APRC (EU) with points and fees, or of cash flows\n"
                     "  compare    offers side by side, and the break-even of a refinance\n"
                     "\n"
                     "  norvale-loan COMMAND --help   the options of a command (or: help COMMAND)\n"
                     "  norvale-loan --version        the version\n"
                     "\n")
               .arg(QString::fromUtf8(product::name)) +
           numbersNote();
}

QString paymentHelp()
{
    // The first argument must be the command's name as optionsHelp knows it, or the option list
    // would not belong to this command.
    return commandHelp(
        QStringLiteral("payment"),
        Words::tr("Usage: norvale-loan payment --amount A --rate R --count N [--frequency F]\n"
                  "         [--format text|json]\n"
                  "Prints the payment per period and the totals of its cent-exact schedule,\n"
                  "then the calculator window's totals (its unrounded payment times the count),\n"
                  "one \"name: value\" line each.\n"));
}

QString scheduleHelp()
{
    // The options shown in this usage text are written by hand, while the option list appended by
    // commandHelp comes from the option table.
    return commandHelp(
        QStringLiteral("schedule"),
        Words::tr("Usage: norvale-loan schedule --amount A --rate R --count N [--frequency F]\n"
                  "         [--extra X] [--one-off K:AMOUNT]... [--first-date YYYY-MM-DD]\n"
                  "         [--rate-change K:RATE]... [--interest-only M]\n"
                  "         [--balloon-over N | --balloon-payment P] [--recast]\n"
                  "         [--accelerated-biweekly] [--summary | --by-year] [--format F]\n"
                  "Prints the amortization schedule, to the cent as the schedule window "
                  "lists it.\n"));
}

QString solveHelp()
{
    return commandHelp(
        QStringLiteral("solve"),
        Words::tr("Usage: norvale-loan solve count|rate|amount --payment P [the other three of\n"
                  "         --amount A --rate R --count N] [--frequency F] [--format text|json]\n"
                  "Answers as the schedule window's \"Solve for\" does: the number of payments, "
                  "the\n"
                  "annual rate or the amount that the payment P repays.\n"));
}

QString aprHelp()
{
    return commandHelp(
        QStringLiteral("apr"),
        Words::tr("Usage: norvale-loan apr --amount A --rate R --count N [--frequency F]\n"
                  "         [--points P] [--fees-paid X] [--fees-financed Y]\n"
                  "         [--loan-date YYYY-MM-DD --first-date YYYY-MM-DD]\n"
                  "         [--method us|eu] [--format text|json]\n"
                  "       norvale-loan apr --unit UNIT --flows FILE [--method us|eu] "
                  "[--format text|json]\n"
                  "Prints the annual percentage rate of the loan's cent-exact payments against "
                  "the\n"
                  "amount financed (the amount less points and fees paid at closing), by the US\n"
                  "actuarial method or as the EU effective rate, rounded to 1/100 of a point.\n"));
}

QString compareHelp()
{
    // The 2 to 4 bound on offers appears only in this text; nothing in this file checks it.
    return commandHelp(
        QStringLiteral("compare"),
        Words::tr("Usage: norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...\n"
                  "         [--horizon-years H] [--current-loan] [--format csv|json]\n"
                  "Compares 2 to 4 offers by their cent-exact schedules: payment, totals, fees, "
                  "APR,\n"
                  "APRC, payoff, and the cost if the loan is kept H years; one row per figure.\n"));
}

QString versionText()
{
    // Both parts come from UTF-8 byte strings and are filled in one .arg call, so a "%" inside the
    // product name is not read as a placeholder.
    return Words::tr("norvale-loan (%1) %2\n")
        .arg(QString::fromUtf8(product::name), QString::fromUtf8(product::versionText));
}

} // namespace norvale::cli
