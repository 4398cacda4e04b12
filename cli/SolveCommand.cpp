// solve count|rate|amount: the what-if panel's solver and its words, with
// amounts written plainly instead of in the user's currency form.
#include "cli/Commands.h"
#include "cli/HelpTexts.h"
#include "cli/LoanOptions.h"
#include "cli/OptionTable.h"
#include "cli/FigureOutput.h"
#include "cli/PlainNumbers.h"

#include "loan/whatif/SolveAnswer.h"
#include "platform/language/Translations.h"

#include <QCoreApplication>

namespace norvale::cli {

namespace {

// Gives tr() the SolveCommand translation context for this file's messages.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(SolveCommand)
};

const QString command = QStringLiteral("solve");

struct Unknown {
    QString word;
    calc::LoanField field;
};

// The only words accepted after solve. The lookup is an exact, case-sensitive match.
const QList<Unknown> unknowns{{QStringLiteral("count"), calc::LoanField::Count},
                              {QStringLiteral("rate"), calc::LoanField::Rate},
                              {QStringLiteral("amount"), calc::LoanField::Amount}};

} // namespace

ExitStatus runSolveCommand(const QStringList &arguments, StandardOutput &out)
{
    const OptionsOrError read = readOptions(arguments, commandOptionSpecs(command));
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    if (options.has(QStringLiteral("help")))
        return writeAll(out, solveHelp());
    // Exactly one word must follow. With none, the user is asked to choose one; with more than
    // one, the second word, words().value(1), is reported as unexpected.
    if (options.words().size() != 1)
        return failWith(command, ExitStatus::Usage,
                        options.words().isEmpty()
                            ? Words::tr("say what to solve for: count, rate or amount")
                            : Words::tr("unexpected word \"%1\"").arg(options.words().value(1)));
    const QString word = options.words().first();
    const auto unknown = std::find_if(unknowns.begin(), unknowns.end(),
                                      [&](const Unknown &u) { return u.word == word; });
    if (unknown == unknowns.end())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("cannot solve for \"%1\"; use count, rate or amount").arg(word));
    // The option that shares its name with the word being solved for, such as --rate when solving
    // for rate, is refused.
    if (options.has(unknown->word))
        return failWith(command, ExitStatus::Usage,
                        Words::tr("--%1 is what is solved for; leave it out").arg(unknown->word));

    // Every loan input is required except the one being solved for, and the payment count is
    // capped at schedule::maxPayments.
    LoanLimits limits;
    limits.maxCount = schedule::maxPayments;
    limits.needsAmount = unknown->field != calc::LoanField::Amount;
    limits.needsRate = unknown->field != calc::LoanField::Rate;
    limits.needsCount = unknown->field != calc::LoanField::Count;
    const Read<schedule::LoanInputs> inputs = readLoanOptions(options, limits);
    if (!inputs.value)
        return failWith(command, inputs.error.status, inputs.error.message);
    // --payment is required whatever is being solved for, and is read as money.
    if (!options.has(QStringLiteral("payment")))
        return failWith(command, ExitStatus::Usage, Words::tr("--payment is missing"));
    const Read<schedule::Cents> payment =
        readMoneyOption(QStringLiteral("payment"), options.value(QStringLiteral("payment")));
    if (!payment.value)
        return failWith(command, payment.error.status, payment.error.message);
    // Only Text and Json are accepted; Text is the default.
    const Read<OutputFormat> format =
        readFormatOption(options, {OutputFormat::Text, OutputFormat::Json}, OutputFormat::Text);
    if (!format.value)
        return failWith(command, format.error.status, format.error.message);

    // The answer is standard output, data for scripts: English in every
    // language. Only a refusal, an error line, is told in the user's language.
    whatif::SolveAnswer answer;
    {
        // The answer's words stay untranslated only inside this block; the scope ends at the
        // closing brace.
        const UntranslatedScope english;
        answer = whatif::solveFor(unknown->field, *inputs.value, *payment.value,
                                  plainNumberLocale());
    }
    // On a refusal, solveFor runs again outside the scope, so the refusal text comes back in the
    // user's language for the error line. This relies on solveFor giving the same result for the
    // same inputs.
    if (!answer.solved)
        return failWith(command, ExitStatus::Refused,
                        whatif::solveFor(unknown->field, *inputs.value, *payment.value,
                                         plainNumberLocale())
                            .text);
    // A solved count becomes a Kind::Count figure built from the answer's text; a rate or an
    // amount stays a text figure.
    const Figure value = unknown->field == calc::LoanField::Count
                             ? Figure{unknown->word, answer.valueText, Figure::Kind::Count}
                             : Figure::text(unknown->word, answer.valueText);
    // JSON names the explanation answer_note, while the text output names it answer.
    if (*format.value == OutputFormat::Json)
        return writeAll(out, figuresJson({value, Figure::text(QStringLiteral("answer_note"),
                                                              answer.text)}));
    return writeAll(out, figuresText({value, Figure::text(QStringLiteral("answer"), answer.text)}));
}

} // namespace norvale::cli
