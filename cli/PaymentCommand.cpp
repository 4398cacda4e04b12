// payment: the payment per period, the total interest, the total paid and
// the term in years, computed as the main window computes them.
#include "cli/Commands.h"
#include "cli/FrequencyWords.h"
#include "cli/HelpTexts.h"
#include "cli/LoanOptions.h"
#include "cli/PlainNumbers.h"

#include "calculator/core/CalcErrors.h"

#include <QCoreApplication>

#include <limits>

namespace norvale::cli {

namespace {

struct Words {
    Q_DECLARE_TR_FUNCTIONS(PaymentCommand)
};

const QString command = QStringLiteral("payment");

} // namespace

ExitStatus runPaymentCommand(const QStringList &arguments, StandardOutput &out)
{
    const OptionsOrError read = readOptions(arguments, {{QStringLiteral("amount")},
                                                        {QStringLiteral("rate")},
                                                        {QStringLiteral("count")},
                                                        {QStringLiteral("frequency")}});
    if (!read.options)
        return failWith(command, ExitStatus::Usage, read.error);
    const CommandOptions &options = *read.options;
    if (options.has(QStringLiteral("help")))
        return writeAll(out, paymentHelp());
    if (!options.words().isEmpty())
        return failWith(command, ExitStatus::Usage,
                        Words::tr("unexpected word \"%1\"").arg(options.words().first()));

    LoanLimits limits;
    // The main window takes any count a 32-bit integer holds.
    limits.maxCount = std::numeric_limits<int>::max();
    const Read<schedule::LoanInputs> inputs = readLoanOptions(options, limits);
    if (!inputs.value)
        return failWith(command, ExitStatus::Usage, inputs.error.message);

    QString text;
    try {
        const double payment = mainWindowPaymentOf(*inputs.value);
        const long double count = inputs.value->count;
        // The totals come from the payment as computed, not as shown in cents.
        const long double totalPaid = static_cast<long double>(payment) * count;
        const long double totalInterest = count * payment - inputs.value->amount;
        text = QStringLiteral("payment: %1\ntotal_interest: %2\ntotal_paid: %3\nterm_years: %4\n")
                   .arg(plainAmountText(payment), plainAmountText(totalInterest),
                        plainAmountText(totalPaid), plainYearsText(termYearsOf(*inputs.value)));
    } catch (const calc::MathError &error) {
        return failWith(command, ExitStatus::Refused,
                        Words::tr("the arithmetic refuses these inputs: %1")
                            .arg(QString::fromLatin1(error.what())));
    }
    return writeAll(out, text);
}

} // namespace norvale::cli
