// libFuzzer target for the two readers of outside input behind the apr and
// compare commands: the cash flows file and the --offer text. The first
// byte picks the reader (and for flows the unit-period); the rest is the
// input. Either gives a value or one line of words; what they give is then
// carried on (the rates solved, a short offer's figures computed) so the
// solver meets odd flows too. Nothing may crash, hang or throw.
#include "loan/apr/AnnualRates.h"
#include "loan/apr/FlowsFile.h"
#include "loan/offers/OfferFigures.h"
#include "cli/OfferText.h"

#include <QByteArrayView>
#include <QString>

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

const char *const units[] = {"months:1", "months:3", "weeks:1",   "weeks:2",
                             "days:1",   "days:255", "months:12", "months:6"};

void fuzzFlows(std::uint8_t selector, QByteArrayView bytes)
{
    const auto unit = norvale::apr::UnitPeriod::fromText(
        QString::fromLatin1(units[(selector >> 1) % std::size(units)]));
    check(unit.has_value());
    const auto flows = norvale::apr::readFlowsFile(bytes, *unit);
    if (!flows) {
        checkOneLine(flows.message());
        return;
    }
    const auto rates = norvale::apr::annualRatesOf(*flows);
    if (!rates)
        checkOneLine(rates.message());
    else
        check(rates->periodicRate >= 0);
}

void fuzzOffer(QByteArrayView bytes)
{
    const auto offer = norvale::cli::readOfferText(QString::fromUtf8(bytes));
    if (!offer.value) {
        checkOneLine(offer.error.message);
        return;
    }
    if (offer.value->loan.count > 2000)
        return;
    const norvale::offers::OfferFigures figures = norvale::offers::figuresOf(*offer.value, 5);
    if (figures.ok())
        check(figures.costAfter.size() == figures.paymentsMade + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char *>(data) + 1,
                              static_cast<qsizetype>(size - 1));
    if (data[0] & 1)
        fuzzOffer(rest);
    else
        fuzzFlows(data[0], rest);
    return 0;
}
