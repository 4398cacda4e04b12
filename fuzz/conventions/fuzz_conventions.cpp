// libFuzzer target for the command line's readers of a lender's conventions
// and dates: the input is split at newlines into arguments, read against
// the schedule command's option table, then --start-date, --day-count,
// --compounding, the two roundings and every --one-off-date are read as the
// schedule command reads them. What is taken is carried on into a short
// schedule, so the builder meets odd dates and rules too. Nothing may
// crash, hang or throw; a refusal is one line of words; a schedule repays
// the loan to 0.00 with totals that add up its rows.
#include "cli/ConventionOptions.h"
#include "cli/OptionTable.h"

#include "loan/schedule/Schedule.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

#define check(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

void checkOneLine(const QString &message)
{
    check(!message.isEmpty());
    for (QChar c : message)
        check(c.category() != QChar::Other_Control && c != QChar::LineSeparator &&
              c != QChar::ParagraphSeparator);
}

using namespace norvale;

const calc::Frequency frequencies[] = {calc::Frequency::Monthly,   calc::Frequency::Daily365,
                                       calc::Frequency::Weekly,    calc::Frequency::Bimonthly,
                                       calc::Frequency::Quarterly, calc::Frequency::Daily360};

void checkSchedule(const schedule::Schedule &built, schedule::Cents amount)
{
    if (!built.isValid()) {
        checkOneLine(built.errorMessage());
        return;
    }
    schedule::Cents balance = amount;
    schedule::Cents paid = 0;
    for (qsizetype k = 0; k < built.rowCount(); ++k) {
        const schedule::ScheduleRow row = built.row(k);
        check(row.interest >= 0 && row.extra >= 0);
        check(row.principal == row.payment - row.interest);
        balance -= row.principal + row.extra;
        paid += row.payment + row.extra;
        check(row.balance == balance && balance >= 0);
    }
    check(balance == 0);
    check(built.summary().totalPaid == paid);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0 || size > 2048)
        return 0;
    const std::uint8_t selector = data[0];
    const QString text = QString::fromUtf8(
        QByteArrayView(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1)));
    const QStringList arguments = text.split(u'\n');
    const cli::OptionsOrError read =
        cli::readOptions(arguments, cli::commandOptionSpecs(QStringLiteral("schedule")));
    // The option reader quotes an unknown option as given, control
    // characters and all: only that it says something is checked here.
    if (!read.options) {
        check(!read.error.isEmpty());
        return 0;
    }
    const cli::CommandOptions &options = *read.options;
    // Each word also as a lone date, day count and rounding, as those
    // readers would meet it.
    for (const QString &word : arguments) {
        const auto date = cli::readDateOption(QStringLiteral("start-date"), word);
        check(date.value ? date.value->isValid() : !date.error.message.isEmpty());
        const auto extra = cli::readDatedExtra(word);
        if (!extra.value)
            checkOneLine(extra.error.message);
        else
            check(extra.value->date.isValid() && extra.value->amount >= 0);
        const auto dayCount = cli::readDayCount(word);
        if (!dayCount.value)
            checkOneLine(dayCount.error.message);
        const auto rounding = cli::readPaymentRounding(word, {});
        if (!rounding.value)
            checkOneLine(rounding.error.message);
        else
            check(rounding.value->paymentRounding != schedule::PaymentRounding::UpToMultiple ||
                  rounding.value->paymentMultiple > 0);
    }
    const QDate first = (selector & 0x80) ? QDate(2024, 1, 31) : QDate();
    const auto conventions = cli::readConventionOptions(options, first.isValid());
    if (!conventions.value) {
        checkOneLine(conventions.error.message);
        return 0;
    }
    const auto dated = cli::readDatedExtraOptions(options);
    if (!dated.value) {
        checkOneLine(dated.error.message);
        return 0;
    }
    schedule::ExtraPayments extras;
    extras.dated = *dated.value;
    const schedule::Loan loan{(selector & 0x0f) * 1'000'000LL + 99,
                              frequencies[(selector >> 4) % 6], 1 + (selector & 0x0f) * 7,
                              (selector & 0x08) ? 7'250'000 : 0};
    checkSchedule(schedule::buildSchedule(loan, extras, {}, *conventions.value, first),
                  loan.amount);
    return 0;
}
