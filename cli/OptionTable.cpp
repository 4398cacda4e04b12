/*
 * Builds each command's option list from small helpers and derives two things from it: the specs
 * the option reader takes and the --help option lines. commandOptions puts the list together by
 * command name from shared groups (loan options, conventions, format) and adds --scenario to every
 * known command. An unknown name gives an empty list, and so empty specs and empty help. The help
 * texts pass through tr() each time the list is built, so they come in the language installed at
 * that call.
 */
#include "cli/OptionTable.h"

#include "cli/FrequencyWords.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Gives tr() the OptionTable context for the help texts.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(OptionTable)
};

// The help text starts after this many characters; the option head is padded to this width.
constexpr int helpColumn = 23;

// The brace list follows OptionEntry's field order: name, value name, repeatable, help.
OptionEntry valued(const char *name, const char *valueName, const QString &help,
                   bool repeatable = false)
{
    return {QString::fromLatin1(name), QString::fromLatin1(valueName), repeatable, help};
}

// The empty value name is what marks a flag; commandOptionSpecs turns it into an option that takes
// no value.
OptionEntry flag(const char *name, const QString &help)
{
    return {QString::fromLatin1(name), QString(), false, help};
}

// Count and frequency are always included; amount and rate only when asked for.
QList<OptionEntry> loanOptions(bool withAmount, bool withRate)
{
    const QStringList words = frequencyShortWords();
    QList<OptionEntry> entries;
    if (withAmount)
        entries << valued("amount", "A",
                          Words::tr("the amount borrowed, e.g. 100000 or 2500.50 (at most "
                                    "1000000000000)"));
    if (withRate)
        entries << valued("rate", "R",
                          Words::tr("the annual interest rate in percent, up to six decimals, "
                                    "e.g. 6.8125"));
    // The frequency words are split after the fifth, and each "\n" becomes an aligned continuation
    // line in optionsHelp.
    entries << valued("count", "N", Words::tr("the number of payments"))
            << valued("frequency", "F",
                      Words::tr("how often a payment is due (default: monthly):\n%1,\n%2,\nor "
                                "the calculator's list text, e.g. \"Monthly 12\"")
                          .arg(words.mid(0, 5).join(QStringLiteral(", ")),
                               words.mid(5).join(QStringLiteral(", "))));
    return entries;
}

// The lender's conventions, which payment, schedule, compare and apr take.
QList<OptionEntry> conventionOptions()
{
    return {valued("start-date", "DATE",
                   Words::tr("the day the money is paid out, YYYY-MM-DD; alone,\nthe first "
                             "payment is one period after it")),
            valued("day-count", "D",
                   Words::tr("how much of a year each period is: period (default,\n1/payments "
                             "a year), 30/360, actual/365, actual/360 or\nactual/actual "
                             "(needs --start-date or --first-date)")),
            valued("compounding", "M",
                   Words::tr("interest compounds M times a year (2 for Canadian\nmortgages); "
                             "with --day-count period only")),
            valued("payment-rounding", "R",
                   Words::tr("nearest (default, the nearest cent), up (up to the\ncent) or "
                             "up-to:S (up to a multiple of S, e.g. up-to:1.00);\nthe last "
                             "payment settles the balance")),
            valued("interest-rounding", "R",
                   Words::tr("each row's interest: half-up (default), half-even\nor down"))};
}

// Every command writes its own help for --format, since the formats each one accepts differ.
OptionEntry formatEntry(const QString &help)
{
    return valued("format", "F", help);
}

} // namespace

QStringList commandNames()
{
    return {QStringLiteral("payment"), QStringLiteral("schedule"), QStringLiteral("solve"),
            QStringLiteral("apr"), QStringLiteral("compare")};
}

// The order entries are appended here is the order --help lists them.
QList<OptionEntry> commandOptions(const QString &command)
{
    QList<OptionEntry> entries;
    // A command not named here matches no branch and leaves entries empty.
    if (command == u"payment") {
        entries << loanOptions(true, true) << conventionOptions()
                << formatEntry(Words::tr("text (default, \"name: value\" lines) or json"));
    } else if (command == u"schedule") {
        entries
            << loanOptions(true, true)
            << valued("extra", "X", Words::tr("an extra amount paid with every payment"))
            << valued("one-off", "K:AMOUNT",
                      Words::tr("an extra amount paid with payment number K (repeatable)"), true)
            << valued("recurring", "A:EVERY:FROM",
                      Words::tr("an extra amount A paid with every EVERY-th payment\nfrom "
                                "payment FROM on, e.g. 1200:12:12"))
            << valued("one-off-date", "DATE:AMOUNT",
                      Words::tr("an extra amount paid on a date: with the payment due\nthen or "
                                "next, or on its own date under an actual\nday count "
                                "(repeatable)"),
                      true)
            << valued("first-date", "DATE",
                      Words::tr("the due date of the first payment, YYYY-MM-DD; adds a Date\n"
                                "column (refused for daily-360, which has no calendar)"))
            << conventionOptions()
            << valued("rate-change", "K:RATE",
                      Words::tr("from payment K (2 or more) on, the annual rate RATE;\nthe "
                                "payment is recomputed there (repeatable)"),
                      true)
            << valued("interest-only", "M", Words::tr("the first M payments pay the interest only"))
            << valued("balloon-over", "N",
                      Words::tr("the payment amortizes over N payments (more than\n--count); "
                                "the last payment pays the rest"))
            << valued("balloon-payment", "P",
                      Words::tr("the payment is P; the last payment pays the rest"))
            << flag("recast", Words::tr("after a payment with an extra, lower the payment so\nthe "
                                        "loan still ends at payment --count"))
            << flag("accelerated-biweekly",
                    Words::tr("half the monthly payment every two weeks until\nrepaid (a monthly "
                              "loan, with extras only)"))
            << formatEntry(Words::tr("csv (default, as the window's CSV export), tsv (as its "
                                     "copy),\njson or table (aligned columns); with --summary "
                                     "text (default),\njson or csv; with --by-year csv"))
            << flag("summary", Words::tr("only the summary, one \"name: value\" line each"))
            << flag("by-year", Words::tr("the totals of each year, as the window's \"Totals by "
                                         "year\" CSV"));
    } else if (command == u"solve") {
        // solve lists --payment ahead of the loan options.
        entries << valued("payment", "P", Words::tr("the payment per period that can be afforded"))
                << loanOptions(true, true)
                << formatEntry(Words::tr("text (default) or json"));
    } else if (command == u"apr") {
        entries << loanOptions(true, true)
                << valued("points", "P",
                          Words::tr("points, in percent of the amount, paid at closing"))
                << valued("fees-paid", "X", Words::tr("fees paid at closing"))
                << valued("fees-financed", "Y", Words::tr("fees added to the amount borrowed"))
                << valued("loan-date", "DATE",
                          Words::tr("the day the loan is made; with --first-date the first"))
                << valued("first-date", "DATE",
                          Words::tr("period counts its odd days (otherwise it is whole)"))
                << conventionOptions()
                << valued("method", "M",
                          Words::tr("us (default, the APR first) or eu (the APRC first)"))
                << formatEntry(Words::tr("text (default) or json"))
                << valued("flows", "FILE",
                          Words::tr("a CSV of date,advance,payment lines, one amount each;\n\"-\" "
                                    "reads standard input"))
                << valued("unit", "UNIT",
                          Words::tr("the flows' unit-period: a frequency word, weeks:N,\nmonths:N "
                                    "or days:N (a single payment's term in days)"));
    } else if (command == u"compare") {
        entries << valued("offer", "TERMS",
                          Words::tr("amount=A,rate=R,count=N[,frequency=F][,points=P]\n"
                                    "[,fees-paid=X][,fees-financed=Y][,extra=E][,name=NAME]"),
                          true)
                << valued("horizon-years", "H", Words::tr("the years the loan is kept (default 5)"))
                << conventionOptions()
                << flag("current-loan",
                        Words::tr("the first offer is the loan to refinance (its balance\ntoday "
                                  "and payments left); adds the break-even rows"))
                << formatEntry(Words::tr("csv (default) or json"));
    }
    // Only a known command, whose list is non-empty, gets --scenario.
    if (!entries.isEmpty())
        entries << valued("scenario", "FILE",
                          Words::tr("a scenario saved by the calculator: its values are the\n"
                                    "defaults of the options given here"));
    return entries;
}

// Keeps the table's order; an option takes a value exactly when its entry has a value name.
QList<OptionSpec> commandOptionSpecs(const QString &command)
{
    QList<OptionSpec> specs;
    for (const OptionEntry &entry : commandOptions(command))
        specs.append({entry.name, !entry.valueName.isEmpty(), entry.repeatable});
    return specs;
}

QString optionsHelp(const QString &command)
{
    QString text;
    for (const OptionEntry &entry : commandOptions(command)) {
        // For example "  --amount A", or "  --recast" for a flag.
        QString head = QStringLiteral("  --") + entry.name;
        if (!entry.valueName.isEmpty())
            head += u' ' + entry.valueName;
        const QStringList lines = entry.help.split(u'\n');
        // "  --amount A" has 12 characters and is padded to 23, so its help follows on the same
        // line. "  --interest-rounding R" has 23, which is at least 22, so its help starts on the
        // next line after 23 spaces. The threshold always leaves at least two spaces between the
        // head and the help.
        if (head.size() >= helpColumn - 1)
            text += head + u'\n' + QString(helpColumn, u' ');
        else
            text += head.leftJustified(helpColumn);
        // Each line break in the help is followed by 23 spaces, so the continuation lines stand
        // under the first.
        text += lines.join(u'\n' + QString(helpColumn, u' ')) + u'\n';
    }
    return text;
}

} // namespace norvale::cli
