#include "loan/whatif/SolveAnswer.h"

#include "loan/core/NumberText.h"
#include "loan/schedule/Solvers.h"
#include "loan/whatif/LocaleMoney.h"

#include <QCoreApplication>

#include <cmath>

namespace norvale::whatif {

using calc::LoanField;
using schedule::Cents;
using schedule::LoanInputs;
using schedule::MoneyFormatter;

namespace {

// The answer is left unsolved, with an empty `valueText` and a zero value, so callers have nothing
// to write into the field.
SolveAnswer failure(LoanField unknown, const QString &message)
{
    SolveAnswer answer;
    answer.field = unknown;
    answer.text = message;
    return answer;
}

SolveAnswer success(LoanField unknown, const QString &text, const QString &valueText,
                    double value)
{
    SolveAnswer answer;
    answer.solved = true;
    answer.field = unknown;
    answer.text = text;
    answer.valueText = valueText;
    answer.value = value;
    return answer;
}

QString paymentsText(qint64 count, const calc::NumberLocale &locale)
{
    if (count == 1)
        return QCoreApplication::translate("SolveAnswer", "1 payment");
    // The number keeps the locale's grouping, so it is put in with %1; the
    // count still picks the plural form.
    const int plural = static_cast<int>(count % 1000000);
    return QCoreApplication::translate("SolveAnswer", "%1 payments", nullptr, plural)
        .arg(calc::wholeNumberText(count, locale));
}

// Years with two decimals, grouped like every other figure of the answer.
QString yearsText(long double years, const calc::NumberLocale &locale)
{
    // Rounds to hundredths before splitting; for example, 30.0833 years gives 3008, written as
    // "30" + separator + "08".
    const auto hundredths = static_cast<qint64>(std::llround(years * 100));
    const qint64 fraction = hundredths % 100;
    return calc::wholeNumberText(hundredths / 100, locale) + locale.decimalSeparator +
           QChar(u'0' + static_cast<char16_t>(fraction / 10)) +
           QChar(u'0' + static_cast<char16_t>(fraction % 10));
}


SolveAnswer countAnswer(const schedule::Loan &loan, Cents payment, const calc::NumberLocale &locale,
                        const MoneyFormatter &money)
{
    const auto solution = schedule::solveCount(loan, payment, money);
    if (!solution)
        return failure(LoanField::Count, solution.message());
    // For example, 360 monthly payments give 360 / 12 = 30 years.
    const long double years =
        static_cast<long double>(solution->count) / schedule::paymentsPerYear(loan.frequency);
    QString text = QCoreApplication::translate("SolveAnswer", "A payment of %1 repays %2 in %3 (%4 years); the last one is %5.")
                       .arg(money(payment), money(loan.amount),
                            paymentsText(solution->count, locale), yearsText(years, locale),
                            money(solution->lastPayment));
    // The closed form and the cent-exact walk can differ by one, and the sentence then says which
    // one counts.
    if (solution->formulaCount != solution->count)
        text += QCoreApplication::translate("SolveAnswer", " The rounded-up formula gives %1; the cents paid decide.")
                    .arg(paymentsText(solution->formulaCount, locale));
    // The count is written without grouping, as the field takes it, for example "361".
    return success(LoanField::Count, text, QString::number(solution->count),
                   static_cast<double>(solution->count));
}

SolveAnswer rateAnswer(const schedule::Loan &loan, Cents payment, const calc::NumberLocale &locale,
                       const MoneyFormatter &money)
{
    const auto solution = schedule::solveRate(loan, payment, money);
    if (!solution)
        return failure(LoanField::Rate, solution.message());
    const QString rate = schedule::rateText(solution->rateMillionths);
    // The verb agrees with the count: "repays" for one payment, "repay" for more.
    QString text = (loan.count == 1 ? QCoreApplication::translate("SolveAnswer", "%1 of %2 repays %3 at an annual rate of %4%.")
                                    : QCoreApplication::translate("SolveAnswer", "%1 of %2 repay %3 at an annual rate of %4%."))
                       .arg(paymentsText(loan.count, locale), money(payment), money(loan.amount),
                            rate);
    if (!solution->note.isEmpty())
        text += u' ' + solution->note;
    // `valueText` and `value` come from the same rounded millionths, so they name the same rate.
    return success(LoanField::Rate, text, rate,
                   schedule::rateFromMillionths(solution->rateMillionths));
}

SolveAnswer amountAnswer(const schedule::Loan &loan, Cents payment,
                         const calc::NumberLocale &locale, const MoneyFormatter &money)
{
    const auto amount = schedule::solveAmount(loan, payment, money);
    if (!amount)
        return failure(LoanField::Amount, amount.message());
    // The count here is the one the user entered, not a solved one, so it picks the verb's number.
    const QString text =
        (loan.count == 1 ? QCoreApplication::translate("SolveAnswer", "%1 of %2 at an annual rate of %3% repays %4.")
                         : QCoreApplication::translate("SolveAnswer", "%1 of %2 at an annual rate of %3% repay %4."))
            .arg(paymentsText(loan.count, locale), money(payment),
                 schedule::rateText(loan.rateMillionths), money(*amount));
    // An exact count of cents over 100: the double nearest to the decimal.
    return success(LoanField::Amount, text, schedule::plainCentsText(*amount),
                   static_cast<double>(*amount) / 100);
}

} // namespace

SolveAnswer solveFor(LoanField unknown, const LoanInputs &loan, Cents payment,
                     const calc::NumberLocale &locale)
{
    // The unknown gets a harmless stand-in, so only the other inputs are checked.
    LoanInputs known = loan;
    // Only the unknown field is overwritten; the other inputs are checked exactly as entered.
    switch (unknown) {
    case LoanField::Count: known.count = 1; break;
    case LoanField::Rate: known.rate = 0; break;
    case LoanField::Amount: known.amount = 0; break;
    }
    // Fails on the first bad known input, reporting it for the unknown field so the message shows
    // in the group.
    const auto checked = schedule::loanFromInputs(known);
    if (!checked)
        return failure(unknown, checked.message());

    // Built once and shared, so the sentence and the solver's messages write amounts alike.
    const MoneyFormatter money = localeMoney(locale);
    switch (unknown) {
    case LoanField::Count: return countAnswer(*checked, payment, locale, money);
    case LoanField::Rate: return rateAnswer(*checked, payment, locale, money);
    case LoanField::Amount: return amountAnswer(*checked, payment, locale, money);
    }
    // Reached only for a `LoanField` value outside the three cases above.
    return failure(unknown, QCoreApplication::translate("SolveAnswer", "There is nothing to solve for."));
}

} // namespace norvale::whatif
