#include "cli/HelpTexts.h"

#include "cli/FrequencyWords.h"

#include "ProductInfo.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(HelpTexts)
};

QString loanOptionsHelp()
{
    QStringList words = frequencyShortWords();
    const QStringList secondLine = words.mid(5);
    words = words.mid(0, 5);
    return Words::tr("  --amount A           the amount borrowed, e.g. 100000 or 2500.50\n"
                     "  --rate R             the annual interest rate in percent, e.g. 8.75\n"
                     "  --count N            the number of payments\n"
                     "  --frequency F        how often a payment is due (default: monthly):\n"
                     "                       %1,\n"
                     "                       %2,\n"
                     "                       or the calculator's list text, e.g. \"Monthly 12\"\n")
        .arg(words.join(QStringLiteral(", ")), secondLine.join(QStringLiteral(", ")));
}

QString numbersNote()
{
    return Words::tr("Numbers are read and written with \".\" for decimals and no grouping,\n"
                     "whatever the locale.\n");
}

} // namespace

QString programHelp()
{
    return Words::tr("Usage: norvale-loan COMMAND [OPTIONS]\n"
                     "The loan arithmetic of the %1, for scripts and terminals.\n"
                     "\n"
                     "Commands:\n"
                     "  payment    the payment per period, total interest, total paid, term\n"
                     "  schedule   the amortization schedule as CSV, TSV, JSON or a table\n"
                     "  solve      the number of payments, rate or amount for a payment\n"
                     "  apr        the APR (US) or APRC (EU) with points and fees, or of cash flows\n"
                     "  compare    offers side by side, and the break-even of a refinance\n"
                     "\n"
                     "  norvale-loan COMMAND --help   the options of a command\n"
                     "  norvale-loan --version        the version\n"
                     "\n"
                     "Exit status: 0 done, 1 the arithmetic refuses the inputs, 2 a wrong "
                     "command line,\n3 the output could not be written.\n")
        .arg(QString::fromUtf8(product::name));
}

QString paymentHelp()
{
    return Words::tr("Usage: norvale-loan payment --amount A --rate R --count N [--frequency F]\n"
                     "Prints the payment per period, the total interest, the total paid and the\n"
                     "term in years, as the calculator window shows them, one \"name: value\" "
                     "line each.\n\n") +
           loanOptionsHelp() + u'\n' + numbersNote();
}

QString scheduleHelp()
{
    return Words::tr("Usage: norvale-loan schedule --amount A --rate R --count N [--frequency F]\n"
                     "         [--extra X] [--one-off K:AMOUNT]... [--first-date YYYY-MM-DD]\n"
                     "         [--rate-change K:RATE]... [--interest-only M]\n"
                     "         [--balloon-over N | --balloon-payment P] [--recast]\n"
                     "         [--accelerated-biweekly]\n"
                     "         [--format csv|tsv|json|table] [--summary]\n"
                     "Prints the amortization schedule, to the cent as the schedule window "
                     "lists it.\n\n") +
           loanOptionsHelp() +
           Words::tr("  --extra X            an extra amount paid with every payment\n"
                     "  --one-off K:AMOUNT   an extra amount paid with payment number K "
                     "(repeatable)\n"
                     "  --first-date DATE    the due date of the first payment; adds a Date "
                     "column\n"
                     "  --format F           csv (default, as the window's CSV export), tsv (as "
                     "its copy),\n"
                     "                       json, or table (aligned columns)\n"
                     "  --summary            only the summary, one \"name: value\" line each\n") +
           Words::tr("  --rate-change K:RATE from payment K (2 or more) on, the annual rate RATE;\n"
                     "                       the payment is recomputed there (repeatable)\n"
                     "  --interest-only M    the first M payments pay the interest only\n"
                     "  --balloon-over N     the payment amortizes over N payments (more than\n"
                     "                       --count); the last payment pays the rest\n"
                     "  --balloon-payment P  the payment is P; the last payment pays the rest\n"
                     "  --recast             after a payment with an extra, lower the payment so\n"
                     "                       the loan still ends at payment --count\n"
                     "  --accelerated-biweekly  half the monthly payment every two weeks until\n"
                     "                       repaid (a monthly loan, with extras only)\n") +
           u'\n' + numbersNote();
}

QString solveHelp()
{
    return Words::tr("Usage: norvale-loan solve count|rate|amount --payment P [the other three "
                     "of\n"
                     "         --amount A --rate R --count N] [--frequency F]\n"
                     "Answers as the schedule window's \"Solve for\" does: the number of "
                     "payments, the\n"
                     "annual rate or the amount that the payment P repays.\n\n"
                     "  --payment P          the payment per period that can be afforded\n") +
           loanOptionsHelp() + u'\n' + numbersNote();
}

QString aprHelp()
{
    return Words::tr("Usage: norvale-loan apr --amount A --rate R --count N [--frequency F]\n"
                     "         [--points P] [--fees-paid X] [--fees-financed Y]\n"
                     "         [--loan-date YYYY-MM-DD --first-date YYYY-MM-DD]\n"
                     "         [--method us|eu] [--format text|json]\n"
                     "       norvale-loan apr --unit UNIT --flows FILE [--method us|eu] "
                     "[--format text|json]\n"
                     "Prints the annual percentage rate of the loan's cent-exact payments "
                     "against the\n"
                     "amount financed (the amount less points and fees paid at closing), by "
                     "the US\n"
                     "actuarial method or as the EU effective rate; the rate comes first.\n\n") +
           loanOptionsHelp() +
           Words::tr("  --points P           points, in percent of the amount, paid at closing\n"
                     "  --fees-paid X        fees paid at closing\n"
                     "  --fees-financed Y    fees added to the amount borrowed\n"
                     "  --loan-date DATE     the day the loan is made; with --first-date the first\n"
                     "  --first-date DATE    period counts its odd days (otherwise it is whole)\n"
                     "  --method M           us (default, the APR) or eu (the APRC)\n"
                     "  --format F           text (default) or json\n"
                     "  --flows FILE         a CSV of date,advance,payment lines, one amount "
                     "each\n"
                     "  --unit UNIT          the flows' unit-period: a frequency word, weeks:N,\n"
                     "                       months:N or days:N (a single payment's term in "
                     "days)\n") +
           u'\n' + numbersNote();
}

QString compareHelp()
{
    return Words::tr("Usage: norvale-loan compare --offer TERMS --offer TERMS [--offer TERMS]...\n"
                     "         [--horizon-years H] [--current-loan] [--format csv|json]\n"
                     "Compares 2 to 4 offers by their cent-exact schedules: payment, totals, "
                     "fees, APR,\n"
                     "APRC, payoff, and the cost if the loan is kept H years; one row per "
                     "figure.\n\n"
                     "  --offer TERMS        amount=A,rate=R,count=N[,frequency=F][,points=P]\n"
                     "                       [,fees-paid=X][,fees-financed=Y][,extra=E]"
                     "[,name=NAME]\n"
                     "  --horizon-years H    the years the loan is kept (default 5)\n"
                     "  --current-loan       the first offer is the loan to refinance (its "
                     "balance\n"
                     "                       today and payments left); adds the break-even rows\n"
                     "  --format F           csv (default) or json\n") +
           u'\n' + numbersNote();
}

QString versionText()
{
    return Words::tr("norvale-loan (%1) %2\n")
        .arg(QString::fromUtf8(product::name), QString::fromUtf8(product::versionText));
}

} // namespace norvale::cli
