// The scenario file: what is written is read back as the same scenario and
// the same bytes; the example a user copies from the README opens; every
// kind of wrong file is refused in words that name the key and the value.
#include "loan/scenario/ScenarioFile.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace norvale;
using namespace norvale::scenario;

// Registers ErrorKind so the refusal table can carry it in a column.
Q_DECLARE_METATYPE(norvale::ErrorKind)

namespace {

// Every part of a scenario away from its default, and keys a newer program
// might have written.
Scenario fullScenario()
{
    Scenario s;
    // Amounts are in cents and rates in millionths: 250'000'00 is 250,000.00, and 6'875'000 is
    // written as "6.875".
    s.loan = {250'000'00, calc::Frequency::Biweekly, 650, 6'875'000};
    s.firstDate = QDate(2027, 3, 1);
    s.extras = schedule::ExtraPayments(100'00, {{12, 5'000'00}, {3, 1'00}}, {1'200'00, 26, 26});
    // 5'125'500 millionths needs four decimals and is written as "5.1255". By contrast, 6'875'000
    // is written as "6.875" and the default 8'750'000 as "8.750": at least three decimals, and
    // more only when needed.
    s.structure.rateChanges = {{61, 7'250'000}, {121, 5'125'500}};
    s.structure.interestOnly = 24;
    s.structure.balloonOver = 700;
    s.structure.extraEffect = schedule::ExtraEffect::LowerPayment;
    // 29 February 2028 is a leap day, so it must be accepted as a real date, unlike the 30
    // February refused below.
    s.extras.dated = {{QDate(2028, 2, 29), 750'00}};
    s.conventions.startDate = QDate(2027, 2, 15);
    s.conventions.dayCount = schedule::DayCount::Actual365;
    s.conventions.paymentRounding = schedule::PaymentRounding::UpToMultiple;
    // A multiple of 5'00 cents is written as "up-to:5.00" under the payment-rounding key.
    s.conventions.paymentMultiple = 5'00;
    s.conventions.interestRounding = schedule::InterestRounding::HalfEven;
    offers::Offer bankA;
    // Quotes, an en dash and a non-ASCII letter in the name exercise JSON escaping and UTF-8 in
    // both directions.
    bankA.name = QStringLiteral("Bank \"A\" – Zürich");
    bankA.loan = {250'000'00, calc::Frequency::Monthly, 360, 6'500'000};
    // 1'125'000 millionths is written as points "1.125", and 300'00 financed as "300.00".
    bankA.fees = {1'125'000, 1'200'00, 300'00};
    bankA.extraPerPayment = 50'00;
    // Offer-level conventions are written inside the offer: compounding as 2 and UpToCent as
    // "payment-rounding": "up".
    bankA.conventions.compoundingPerYear = 2;
    bankA.conventions.paymentRounding = schedule::PaymentRounding::UpToCent;
    offers::Offer bankB;
    bankB.name = QStringLiteral("Bank B");
    bankB.loan = {240'000'00, calc::Frequency::Monthly, 180, 5'990'000};
    s.offers = {bankA, bankB};
    s.currentLoan = true;
    // A key this program does not know is kept as it came and written back, with its nested object
    // on one line as "taxes": {"yearly":"2400.00"}.
    s.otherKeys = QJsonObject{{QStringLiteral("taxes"), QJsonObject{{QStringLiteral("yearly"), "2400.00"}}}};
    // There is one set of unknown keys per offer, in offer order; the second offer has none.
    s.otherOfferKeys = {QJsonObject{{QStringLiteral("lender-id"), 42}}, QJsonObject()};
    return s;
}

// Builds a file with only the required keys, holding the default loan, plus one more member when
// one is given. The refusal rows edit this text with replace() to spoil one value at a time.
QByteArray withMember(const QByteArray &member)
{
    return "{\"format\": \"norvale-loan-scenario\", \"version\": 1, \"amount\": \"100000.00\", "
           "\"rate\": \"8.75\", \"count\": 360, \"frequency\": \"Monthly 12\""
           + (member.isEmpty() ? QByteArray() : ", " + member) + "}";
}

} // namespace

class TestScenarioFile : public QObject {
    Q_OBJECT

private slots:
    // Checks the round trip two ways: the read scenario equals the written one, and writing it
    // again gives identical bytes, so key order and number forms are fixed.
    void savedOpenedSavedGivesTheSameBytes()
    {
        const Scenario scenario = fullScenario();
        const QByteArray bytes = scenarioFileBytes(scenario);
        const Result<Scenario> read = readScenarioFile(bytes);
        QVERIFY2(read.ok(), qPrintable(read.message()));
        QCOMPARE(read.value(), scenario);
        QCOMPARE(scenarioFileBytes(read.value()), bytes);
    }

    // Each string must appear somewhere in the output. "rate" is checked in its loan form "6.875"
    // and its rate-change form "5.1255", and payment-rounding in both its scenario form and its
    // offer form.
    void writesPlainFormsUnderTheOptionNames()
    {
        const QByteArray bytes = scenarioFileBytes(fullScenario());
        for (const char *expected :
             {"\"format\": \"norvale-loan-scenario\"", "\"version\": 1", "\"amount\": \"250000.00\"",
              "\"rate\": \"6.875\"", "\"count\": 650", "\"frequency\": \"Biweekly 26\"",
              "\"first-date\": \"2027-03-01\"", "\"extra\": \"100.00\"",
              "\"points\": \"1.125\"", "\"rate\": \"5.1255\"", "\"fees-financed\": \"300.00\"",
              "\"recast\": true", "\"current-loan\": true", "\"lender-id\": 42",
              "\"start-date\": \"2027-02-15\"", "\"day-count\": \"actual/365\"",
              "\"payment-rounding\": \"up-to:5.00\"", "\"interest-rounding\": \"half-even\"",
              "\"compounding\": 2", "\"payment-rounding\": \"up\"", "\"date\": \"2028-02-29\"",
              "\"taxes\": {\"yearly\":\"2400.00\"}"})
            QVERIFY2(bytes.contains(expected), expected);
        // The output is indented by two spaces, puts "format" first and ends in a newline.
        QVERIFY(bytes.startsWith("{\n  \"format\""));
        QVERIFY(bytes.endsWith("}\n"));
    }

    // With every option at its default, only the six required keys are written, in a fixed order.
    // The rate keeps three decimals as "8.750", although withMember writes "8.75".
    void aDefaultScenarioHasOnlyTheLoan()
    {
        QCOMPARE(scenarioFileBytes(Scenario()),
                 QByteArray("{\n  \"format\": \"norvale-loan-scenario\",\n  \"version\": 1,\n"
                            "  \"amount\": \"100000.00\",\n  \"rate\": \"8.750\",\n"
                            "  \"count\": 360,\n  \"frequency\": \"Monthly 12\"\n}\n"));
    }

    void theReadmeExampleOpens()
    {
        // QFINDTESTDATA looks for the example beside the test source or in the build directory;
        // the schema test below validates the same file.
        QFile file(QFINDTESTDATA("example.norvale-loan"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Result<Scenario> read = readScenarioFile(file.readAll());
        QVERIFY2(read.ok(), qPrintable(read.message()));
        const Scenario &s = read.value();
        QCOMPARE(s.loan, (schedule::Loan{250'000'00, calc::Frequency::Monthly, 360, 6'875'000}));
        QCOMPARE(s.firstDate, QDate(2027, 3, 1));
        QCOMPARE(s.extras.perPayment, schedule::Cents{100'00});
        QCOMPARE(s.extras.oneOffs, (QList<schedule::OneOffExtra>{{12, 5'000'00}}));
        QCOMPARE(s.offers.size(), 2);
        QCOMPARE(s.offers[0].name, QStringLiteral("Bank A"));
        QCOMPARE(s.offers[0].fees.pointsMillionths, 1'000'000);
        QCOMPARE(s.offers[0].fees.paidAtClosing, schedule::Cents{1'200'00});
        QCOMPARE(s.offers[1].loan.rateMillionths, 6'875'000);
        QCOMPARE(s.offers[1].fees, apr::LoanFees());
    }

    // Messages start with the key path, a colon and the offending value, which is quoted when it
    // was a string. Format is used when the file as a whole is the wrong kind or version, and
    // Input when one value inside it is wrong.
    void refusesInWordsAndTakesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("words");
        QTest::addColumn<ErrorKind>("kind");

        QTest::newRow("not JSON") << QByteArray("{\"format\": ") << "not JSON:" << ErrorKind::Format;
        QTest::newRow("a list") << QByteArray("[1, 2]") << "not one JSON object" << ErrorKind::Format;
        QTest::newRow("another format")
            << QByteArray("{\"format\": \"norvale-loan-offers\", \"version\": 1}")
            << "format: \"norvale-loan-offers\" is not \"norvale-loan-scenario\"" << ErrorKind::Format;
        QTest::newRow("no format") << QByteArray("{\"version\": 1}") << "format: missing"
                                   << ErrorKind::Format;
        // The DEL byte and the escaped line separator U+2028 each appear as "?" in the quoted
        // value, so control characters never reach the message as they are.
        QTest::newRow("a control character is not quoted as it is")
            << QByteArray("{\"format\": \"n\x7F\\u2028\", \"version\": 1}")
            << "format: \"n??\" is not" << ErrorKind::Format;
        // A rate of 300 nines is quoted as its first 59 nines followed by "…" and no closing
        // quote, which keeps the message short.
        QTest::newRow("a long value is quoted cut short")
            << withMember({}).replace("\"8.75\"", "\"" + QByteArray(300, '9') + "\"")
            << "rate: \"" + QString(59, u'9') + "… is not a rate" << ErrorKind::Input;
        QTest::newRow("newer version")
            << QByteArray("{\"format\": \"norvale-loan-scenario\", \"version\": 2}")
            << "made by a newer version (2); this program reads version 1" << ErrorKind::Format;
        // A version in text form is refused even when it says "1", because the version must be a
        // JSON number.
        QTest::newRow("version as text")
            << QByteArray("{\"format\": \"norvale-loan-scenario\", \"version\": \"1\"}")
            << "version: \"1\" is not a version" << ErrorKind::Format;
        QTest::newRow("no amount")
            << QByteArray("{\"format\": \"norvale-loan-scenario\", \"version\": 1}")
            << "amount: missing" << ErrorKind::Input;
        // The amount must be a string with at most two decimals and no grouping. A bare number,
        // "100,000.00" and "100000.005" are each refused, unlike the offer entry fields, which
        // accept grouping.
        QTest::newRow("amount as a number")
            << withMember({}).replace("\"100000.00\"", "100000") << "amount: 100000 is not an amount"
            << ErrorKind::Input;
        QTest::newRow("amount grouped")
            << withMember({}).replace("\"100000.00\"", "\"100,000.00\"")
            << "amount: \"100,000.00\" is not an amount" << ErrorKind::Input;
        QTest::newRow("amount in tenths of a cent")
            << withMember({}).replace("\"100000.00\"", "\"100000.005\"")
            << "amount: \"100000.005\" is not an amount" << ErrorKind::Input;
        QTest::newRow("negative rate") << withMember({}).replace("\"8.75\"", "\"-1\"")
                                       << "rate: \"-1\" is not a rate" << ErrorKind::Input;
        QTest::newRow("count with a fraction") << withMember({}).replace("360", "360.5")
                                               << "count: 360.5 is not a whole number"
                                               << ErrorKind::Input;
        // Zero passes the whole-number check and is then refused by the schedule's own rule, whose
        // words follow the key.
        QTest::newRow("count of 0") << withMember({}).replace("360", "0")
                                    << "count: A schedule needs at least one payment"
                                    << ErrorKind::Input;
        QTest::newRow("translated frequency")
            << withMember({}).replace("Monthly 12", "Monatlich 12")
            << "frequency: \"Monatlich 12\" is not a payment frequency" << ErrorKind::Input;
        QTest::newRow("30 February") << withMember("\"first-date\": \"2027-02-30\"")
                                     << "first-date: \"2027-02-30\" is not a date (YYYY-MM-DD)"
                                     << ErrorKind::Input;
        // Payment 361 lies past the 360 payments; only the section prefix of the message is
        // checked, here and for the rate change at payment 1 below.
        QTest::newRow("one-off after the last payment")
            << withMember("\"one-offs\": [{\"payment\": 361, \"amount\": \"10.00\"}]")
            << "extras: " << ErrorKind::Input;
        // List positions count from 0, so the second one-off is one-offs[1], and the third offer
        // below is offers[2].
        QTest::newRow("one-off without its amount")
            << withMember("\"one-offs\": [{\"payment\": 1, \"amount\": \"1.00\"}, {\"payment\": 2}]")
            << "one-offs[1].amount: missing" << ErrorKind::Input;
        QTest::newRow("recurring as a list") << withMember("\"recurring\": []")
                                             << "recurring: [] is not an object" << ErrorKind::Input;
        QTest::newRow("rate change at payment 1")
            << withMember("\"rate-changes\": [{\"payment\": 1, \"rate\": \"5\"}]") << "structure: "
            << ErrorKind::Input;
        QTest::newRow("an unknown day count") << withMember("\"day-count\": \"actual/366\"")
                                              << "day-count: \"actual/366\" is not a day count"
                                              << ErrorKind::Input;
        QTest::newRow("rounding up to 0.00") << withMember("\"payment-rounding\": \"up-to:0.00\"")
                                             << "payment-rounding: \"up-to:0.00\" is not"
                                             << ErrorKind::Input;
        // A compounding of 2 together with a day count is refused as a conflict within the
        // conventions.
        QTest::newRow("compounding with a day count")
            << withMember("\"compounding\": 2, \"day-count\": \"actual/365\", \"first-date\": \"2027-01-01\"")
            << "conventions: " << ErrorKind::Input;
        QTest::newRow("recast as a word") << withMember("\"recast\": \"yes\"")
                                          << "recast: \"yes\" is not true or false"
                                          << ErrorKind::Input;
        const QByteArray offer =
            "{\"amount\": \"1000.00\", \"rate\": \"5\", \"count\": 12, \"frequency\": \"Monthly 12\"}";
        QTest::newRow("a wrong rate in the third offer")
            << withMember("\"offers\": [" + offer + ", " + offer + ", "
                          + QByteArray(offer).replace("\"5\"", "\"abc\"") + "]")
            << "offers[2].rate: \"abc\" is not a rate" << ErrorKind::Input;
        // A comparison takes 2 to 4 offers, so a single offer is refused. In the next row, points
        // of 100.5 have a valid number form but exceed what a comparison takes.
        QTest::newRow("one offer") << withMember("\"offers\": [" + offer + "]")
                                   << "offers: 1 offers; a comparison takes 2 to 4" << ErrorKind::Input;
        QTest::newRow("points above 100")
            << withMember("\"offers\": [" + offer + ", "
                          + QByteArray(offer).replace("}", ", \"points\": \"100.5\"}") + "]")
            << "offers[1].points: larger than a comparison takes" << ErrorKind::Input;
        QTest::newRow("refinance without offers") << withMember("\"current-loan\": true")
                                                  << "current-loan: true, but there are no offers"
                                                  << ErrorKind::Input;
    }

    // Each row must fail, with its words somewhere in the message and with the expected kind; the
    // value of a failed read is not looked at.
    void refusesInWordsAndTakesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, words);
        QFETCH(ErrorKind, kind);
        const Result<Scenario> read = readScenarioFile(bytes);
        QVERIFY(!read.ok());
        QVERIFY2(read.message().contains(words), qPrintable(read.message()));
        QCOMPARE(read.kind(), kind);
    }

    void writtenFilesMeetTheShippedSchema()
    {
        // Writes the full and the default scenarios to a temporary directory and passes them, with
        // the README example, to validate.py along with the schema path compiled in as
        // NORVALE_SCENARIO_SCHEMA.
        QTemporaryDir dir;
        QStringList files{QFINDTESTDATA("example.norvale-loan")};
        int n = 0;
        for (const Scenario &scenario : {fullScenario(), Scenario()}) {
            // ++n names the files s1 and s2.
            QFile file(dir.filePath(QStringLiteral("s%1.norvale-loan").arg(++n)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(scenarioFileBytes(scenario));
            files << file.fileName();
        }
        // Debian's Python, which python3-jsonschema serves, before any other.
        const QString interpreter = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                        ? QStringLiteral("/usr/bin/python3")
                                        : QStringLiteral("python3");
        QProcess python;
        python.start(interpreter,
                     QStringList{QFINDTESTDATA("validate.py"), QStringLiteral(NORVALE_SCENARIO_SCHEMA)} + files);
        // waitForFinished also returns false when Python cannot start, so a missing interpreter
        // fails here. On a non-zero exit, the validator's output and errors become the failure
        // message.
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0,
                 (python.readAllStandardOutput() + python.readAllStandardError()).constData());
    }

    void aFileThatCannotBeReadIsNamed()
    {
        // The path lies in a fresh temporary directory and is never created, so loading must fail
        // as a File error whose message begins with the path.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("missing.norvale-loan"));
        const Result<Scenario> read = loadScenarioFile(path);
        QVERIFY(!read.ok());
        QCOMPARE(read.kind(), ErrorKind::File);
        QVERIFY(read.message().startsWith(path));
    }
};

// Creates a QCoreApplication without a GUI, under which the QProcess above runs.
QTEST_GUILESS_MAIN(TestScenarioFile)
#include "tst_ScenarioFile.moc"
