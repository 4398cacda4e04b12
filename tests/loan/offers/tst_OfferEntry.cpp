// An offer's fields read as typed: each field's forms in two locales, what
// is refused and named (never a value made up from the text), the current
// loan's fee fields left unread, and the texts written for an offer read
// back as the same offer.
#include "loan/offers/OfferEntry.h"

#include <QTest>

using namespace norvale;
using namespace norvale::offers;

namespace {

// Only the three fields an offer needs are filled, with text that reads in US form, so each data
// row below can change one field and see only that field's effect; points, fees, extra and start
// date stay empty.
OfferTexts plainTexts()
{
    OfferTexts texts;
    texts.amount = QStringLiteral("200000");
    texts.rate = QStringLiteral("6.5");
    texts.count = QStringLiteral("360");
    return texts;
}

// Writes the text into the member that matches the field, so one data column can drive any field;
// a field value with no case here would leave the texts unchanged.
void setField(OfferTexts &texts, OfferField field, const QString &text)
{
    switch (field) {
    case OfferField::Amount: texts.amount = text; break;
    case OfferField::Rate: texts.rate = text; break;
    case OfferField::Count: texts.count = text; break;
    case OfferField::Points: texts.points = text; break;
    case OfferField::FeesPaid: texts.feesPaid = text; break;
    case OfferField::FeesFinanced: texts.feesFinanced = text; break;
    case OfferField::Extra: texts.extra = text; break;
    case OfferField::StartDate: texts.startDate = text; break;
    }
}

// Turns the value read for a field into one qint64, so the data rows can compare cents,
// millionths, payment counts and a start date in a single column; the date is compared as its
// Julian day. The trailing -1 is returned only for a field value that no case names.
qint64 valueOf(const Offer &offer, OfferField field)
{
    switch (field) {
    case OfferField::Amount: return offer.loan.amount;
    case OfferField::Rate: return offer.loan.rateMillionths;
    case OfferField::Count: return offer.loan.count;
    case OfferField::Points: return offer.fees.pointsMillionths;
    case OfferField::FeesPaid: return offer.fees.paidAtClosing;
    case OfferField::FeesFinanced: return offer.fees.financed;
    case OfferField::Extra: return offer.extraPerPayment;
    case OfferField::StartDate: return offer.conventions.startDate.toJulianDay();
    }
    return -1;
}

// "de" picks German separators; any other name, "us" included, gives the US form.
calc::NumberLocale localeNamed(const QString &name)
{
    return name == u"de" ? calc::NumberLocale::germany() : calc::NumberLocale::unitedStates();
}

} // namespace

// Registers the enum with Qt's meta-type system, which QTest::addColumn and QFETCH need to carry
// it in a data table.
Q_DECLARE_METATYPE(norvale::offers::OfferField)

class TestOfferEntry : public QObject {
    Q_OBJECT
private slots:
    // Amounts are kept in cents, and rates and points in millionths of a percent: "250,000.50"
    // becomes 25,000,050 and "6.125" becomes 6,125,000. The German rows write the same numbers
    // with "." grouping and "," decimals, and a trailing "%", "$" or "€" is accepted.
    void readsEachField_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<OfferField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::newRow("amount grouped") << "us" << OfferField::Amount << "250,000.50" << 25000050LL;
        QTest::newRow("amount German") << "de" << OfferField::Amount << "250.000,5" << 25000050LL;
        QTest::newRow("rate three decimals") << "us" << OfferField::Rate << "6.125" << 6'125'000LL;
        QTest::newRow("rate German with %") << "de" << OfferField::Rate << "6,125 %" << 6'125'000LL;
        // The four decimals of 6 13/16 fit within the six that are kept, so 6.8125 is stored as
        // 6,812,500 with nothing rounded off.
        QTest::newRow("rate in sixteenths, kept whole") << "us" << OfferField::Rate << "6.8125"
                                                        << 6'812'500LL;
        // One millionth is the smallest step: "0.000001" is stored as 1.
        QTest::newRow("points with six decimals") << "us" << OfferField::Points << "0.000001"
                                                  << 1LL;
        QTest::newRow("rate 0") << "us" << OfferField::Rate << "0" << 0LL;
        QTest::newRow("rate 100") << "us" << OfferField::Rate << "100" << 100'000'000LL;
        QTest::newRow("count plain") << "us" << OfferField::Count << "10950" << 10950LL;
        QTest::newRow("count grouped") << "us" << OfferField::Count << "10,950" << 10950LL;
        QTest::newRow("count German grouped") << "de" << OfferField::Count << "1.000.000"
                                              << 1000000LL;
        // An empty or blank optional field reads as 0 rather than being refused, as the " " row
        // for fees paid also shows.
        QTest::newRow("points empty") << "us" << OfferField::Points << "" << 0LL;
        QTest::newRow("points") << "de" << OfferField::Points << "1,5" << 1'500'000LL;
        QTest::newRow("fees paid empty") << "us" << OfferField::FeesPaid << " " << 0LL;
        QTest::newRow("fees paid") << "us" << OfferField::FeesPaid << "$1,500" << 150000LL;
        QTest::newRow("fees financed") << "de" << OfferField::FeesFinanced << "2.000,00 €"
                                       << 200000LL;
        // "100.005" is expected as 10001 cents, so a half cent in the extra payment is rounded up
        // here; a rate is refused past six decimals instead.
        QTest::newRow("extra") << "us" << OfferField::Extra << "100.005" << 10001LL;
        // Spaces around an ISO date are trimmed; an empty date gives an invalid QDate, which is
        // compared through its Julian day.
        QTest::newRow("start date ISO")
            << "us" << OfferField::StartDate << " 2025-01-15 " << QDate(2025, 1, 15).toJulianDay();
        QTest::newRow("start date empty is none")
            << "us" << OfferField::StartDate << "" << QDate().toJulianDay();
    }
    void readsEachField()
    {
        QFETCH(QString, locale);
        QFETCH(OfferField, field);
        QFETCH(QString, text);
        QFETCH(qint64, value);
        // The base texts are in US form, so German rows rewrite the base rate with a comma; that
        // way every text is written in the row's locale.
        OfferTexts texts = plainTexts();
        if (locale == u"de")
            texts.rate = QStringLiteral("6,5");
        setField(texts, field, text);
        const OfferEntry entry = readOfferEntry(texts, localeNamed(locale));
        // value(0) returns a default problem when the list is empty, so the failure message never
        // indexes past the end; when there are problems, it shows the first one.
        QVERIFY2(entry.ok(), qPrintable(entry.problems.value(0).message));
        QCOMPARE(valueOf(entry.offer, field), value);
    }

    // Each "said" is a piece the message must contain. It is the text as typed when the text
    // cannot be read as a number or date, or the bound that was broken when the text reads but is
    // out of range. All rows are read with US separators.
    void refusesAndNamesTheField_data()
    {
        QTest::addColumn<OfferField>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("said");
        QTest::newRow("rate with letters") << OfferField::Rate << "abc1e308" << "abc1e308";
        QTest::newRow("start date not a date") << OfferField::StartDate << "2025-02-30"
                                               << "2025-02-30";
        QTest::newRow("rate in exponent form") << OfferField::Rate << "1e3" << "1e3";
        QTest::newRow("rate past 100 %") << OfferField::Rate << "100.001" << "100 %";
        // Seven decimals are refused rather than cut to 6.812500, so no typed digit is dropped
        // without notice.
        QTest::newRow("rate with seven decimals, not cut")
            << OfferField::Rate << "6.8125001" << "up to six decimals";
        QTest::newRow("rate empty") << OfferField::Rate << "" << "rate";
        QTest::newRow("rate negative") << OfferField::Rate << "-1" << "-1";
        QTest::newRow("amount empty") << OfferField::Amount << "" << "amount";
        QTest::newRow("amount 0") << OfferField::Amount << "0" << "more than 0";
        QTest::newRow("amount negative") << OfferField::Amount << "-5" << "more than 0";
        QTest::newRow("amount too large") << OfferField::Amount << "1000000000000.01"
                                          << "at most";
        // In US form a comma only groups thousands, so "1,5" is neither grouping nor a decimal and
        // is refused, as is "1,00" for the count.
        QTest::newRow("amount comma as decimals") << OfferField::Amount << "1,5" << "1,5";
        QTest::newRow("count 0") << OfferField::Count << "0" << "from 1 to";
        QTest::newRow("count past a million") << OfferField::Count << "1000001" << "from 1 to";
        QTest::newRow("count with decimals") << OfferField::Count << "12.5" << "12.5";
        QTest::newRow("count badly grouped") << OfferField::Count << "1,00" << "1,00";
        QTest::newRow("count huge") << OfferField::Count << "99999999999999999999"
                                    << "99999999999999999999";
        QTest::newRow("points past 100 %") << OfferField::Points << "101" << "100 %";
        QTest::newRow("fee negative") << OfferField::FeesPaid << "-10" << "negative";
        QTest::newRow("fee letters") << OfferField::FeesFinanced << "ten" << "ten";
        QTest::newRow("extra too large") << OfferField::Extra << "2000000000000" << "at most";
    }
    // Exactly one problem is expected, and it must name the changed field, so the other base
    // fields have to read without complaint.
    void refusesAndNamesTheField()
    {
        QFETCH(OfferField, field);
        QFETCH(QString, text);
        QFETCH(QString, said);
        OfferTexts texts = plainTexts();
        setField(texts, field, text);
        const OfferEntry entry = readOfferEntry(texts, calc::NumberLocale::unitedStates());
        QCOMPARE(entry.problems.size(), 1);
        QCOMPARE(entry.problems[0].field, field);
        QVERIFY2(entry.problems[0].message.contains(said),
                 qPrintable(entry.problems[0].message));
    }

    // The texts start empty, so the optional fields are empty too and raise nothing. All four bad
    // fields are reported, in this order, which shows that reading goes on past the first failure.
    void everyUnreadFieldIsNamed()
    {
        OfferTexts texts;
        texts.amount = QStringLiteral("x");
        texts.rate = QStringLiteral("y");
        texts.count = QStringLiteral("z");
        texts.extra = QStringLiteral("-1");
        const OfferEntry entry = readOfferEntry(texts, calc::NumberLocale::unitedStates());
        QList<OfferField> named;
        for (const OfferEntryProblem &problem : entry.problems)
            named << problem.field;
        QCOMPARE(named, (QList<OfferField>{OfferField::Amount, OfferField::Rate, OfferField::Count,
                                           OfferField::Extra}));
    }

    // The third argument marks the current loan. Its points and fees are skipped, so "junk" raises
    // nothing and the fees stay at their default even though a paid amount was typed. The same
    // texts read as an offer fail.
    void theCurrentLoansFeesAreNotRead()
    {
        OfferTexts texts = plainTexts();
        texts.points = QStringLiteral("junk");
        texts.feesPaid = QStringLiteral("1500");
        const OfferEntry current =
            readOfferEntry(texts, calc::NumberLocale::unitedStates(), true);
        QVERIFY(current.ok());
        QCOMPARE(current.offer.fees, apr::LoanFees{});
        QVERIFY(!readOfferEntry(texts, calc::NumberLocale::unitedStates()).ok());
    }

    void textsReadBackAsTheOffer_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("us") << "us";
        QTest::newRow("de") << "de";
    }
    // An offer is written to texts and read back unchanged in both locales. A rate of 7,125,000
    // millionths is written with three decimals and the locale's separator, as "7.125" or "7,125".
    // The 123,456,789-cent amount, the fees and the 1040 weekly payments must survive too.
    void textsReadBackAsTheOffer()
    {
        QFETCH(QString, locale);
        const calc::NumberLocale numbers = localeNamed(locale);
        Offer offer;
        offer.name = QStringLiteral("Bank");
        offer.loan = {123456789, calc::Frequency::Weekly, 1040, 7'125'000};
        offer.fees = {1250, 99900, 150050};
        offer.extraPerPayment = 2505;
        const OfferTexts texts = offerTexts(offer, numbers);
        QCOMPARE(texts.rate, locale == u"de" ? QStringLiteral("7,125") : QStringLiteral("7.125"));
        const OfferEntry entry = readOfferEntry(texts, numbers);
        QVERIFY2(entry.ok(), qPrintable(entry.problems.value(0).message));
        QCOMPARE(entry.offer, offer);
        // No fees: empty fields, read as none.
        const OfferTexts plain = offerTexts(Offer{}, numbers);
        QVERIFY(plain.points.isEmpty() && plain.feesPaid.isEmpty() && plain.extra.isEmpty());
        QCOMPARE(readOfferEntry(plain, numbers).offer, Offer{});
    }
};

// Runs the test slots without creating an application object.
QTEST_APPLESS_MAIN(TestOfferEntry)
#include "tst_OfferEntry.moc"
