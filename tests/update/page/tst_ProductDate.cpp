// Whole numbers and release dates as the update page writes them.
#include "update/page/ProductDate.h"
#include "update/page/WholeNumber.h"

#include <QDate>
#include <QTest>

using namespace norvale;
using namespace norvale::update;

// Data-driven tests for readWholeNumber and parseProductDate. The number rows fix the accepted
// forms: optional leading blanks, an optional sign for decimals only, or a $, x, X, 0x or 0X hex
// prefix. They also fix that any other text, or a value outside qint32, gives an empty optional.
// The date rows read "Month day, year" in MonthDayYear format as a day count from 30 Dec 1899,
// checked against QDate::daysTo. The rejection rows check the exact message text and
// ErrorKind::Format. Every row also checks that PageDateFormat::None gives 0.0 without an error,
// whatever the text.
Q_DECLARE_METATYPE(norvale::update::PageDateFormat)

class TestPageDate : public QObject {
    Q_OBJECT
private slots:
    void readsWholeNumbers_data();
    void readsWholeNumbers();
    void readsDates_data();
    void readsDates();
    void rejectsDates_data();
    void rejectsDates();
};

void TestPageDate::readsWholeNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reads");
    // The value column is compared only when reads is true, so failing rows carry 0 as filler.
    QTest::addColumn<int>("value");

    QTest::newRow("decimal") << QByteArray("123") << true << 123;
    QTest::newRow("zero") << QByteArray("0") << true << 0;
    QTest::newRow("leading zeros") << QByteArray("007") << true << 7;
    QTest::newRow("leading blanks") << QByteArray("   42") << true << 42;
    QTest::newRow("plus sign") << QByteArray("+7") << true << 7;
    QTest::newRow("minus sign") << QByteArray("-7") << true << -7;
    QTest::newRow("blanks then sign") << QByteArray("  -12") << true << -12;
    QTest::newRow("dollar hex") << QByteArray("$1F") << true << 31;
    QTest::newRow("x hex") << QByteArray("x1f") << true << 31;
    QTest::newRow("capital X hex") << QByteArray("X1F") << true << 31;
    QTest::newRow("0x hex") << QByteArray("0x10") << true << 16;
    QTest::newRow("0X hex") << QByteArray("0XfF") << true << 255;
    QTest::newRow("blanks then hex") << QByteArray("  $10") << true << 16;
    QTest::newRow("largest") << QByteArray("2147483647") << true << 2147483647;
    // The literal 2147483648 does not fit in int, so -2147483648 would negate a wider type;
    // -2147483647 - 1 gives INT_MIN as an int.
    QTest::newRow("smallest") << QByteArray("-2147483648") << true << int(-2147483647 - 1);
    // $7FFFFFFF is 2147483647, which is the largest hex value accepted.
    QTest::newRow("largest hex") << QByteArray("$7FFFFFFF") << true << 2147483647;
    // Twenty-one characters are still accepted, so leading zeros do not count toward any length
    // limit.
    QTest::newRow("many leading zeros") << QByteArray("000000000000000000001") << true << 1;

    QTest::newRow("empty") << QByteArray() << false << 0;
    // Blanks alone, like empty text, give no number.
    QTest::newRow("blanks only") << QByteArray("   ") << false << 0;
    QTest::newRow("sign only") << QByteArray("-") << false << 0;
    QTest::newRow("dollar only") << QByteArray("$") << false << 0;
    QTest::newRow("x only") << QByteArray("x") << false << 0;
    QTest::newRow("0x only") << QByteArray("0x") << false << 0;
    // Blanks are allowed only before the number, never after it or inside it.
    QTest::newRow("trailing blank") << QByteArray("12 ") << false << 0;
    QTest::newRow("blank inside") << QByteArray("1 2") << false << 0;
    QTest::newRow("blank after sign") << QByteArray("- 5") << false << 0;
    QTest::newRow("letter after digits") << QByteArray("12a") << false << 0;
    // Hex letters are read only after a prefix; "1F" alone is rejected.
    QTest::newRow("hex letter without prefix") << QByteArray("1F") << false << 0;
    QTest::newRow("fraction") << QByteArray("1.5") << false << 0;
    // A sign is allowed only on decimals, so a sign followed by any hex prefix is rejected.
    QTest::newRow("sign before hex prefix") << QByteArray("-$10") << false << 0;
    QTest::newRow("sign before 0x") << QByteArray("+0x1") << false << 0;
    QTest::newRow("not a hex digit") << QByteArray("$1G") << false << 0;
    QTest::newRow("one above largest") << QByteArray("2147483648") << false << 0;
    QTest::newRow("one below smallest") << QByteArray("-2147483649") << false << 0;
    // $80000000 is 2147483648, one above the largest value, and it is rejected instead of being
    // read as a negative number.
    QTest::newRow("hex above largest") << QByteArray("$80000000") << false << 0;
    // This value is beyond even the 64-bit range, and the row expects rejection.
    QTest::newRow("twenty digits") << QByteArray("99999999999999999999") << false << 0;
}

void TestPageDate::readsWholeNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, reads);
    QFETCH(int, value);
    const std::optional<qint32> read = readWholeNumber(text);
    QCOMPARE(read.has_value(), reads);
    // *read is only touched when a value is present, because dereferencing an empty std::optional
    // is undefined.
    if (reads)
        QCOMPARE(*read, value);
}

void TestPageDate::readsDates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QDate>("date");

    QTest::newRow("short month") << QByteArray("Sep 26, 2004") << QDate(2004, 9, 26);
    // Month names match without regard to case, both in full and as three letters.
    QTest::newRow("long month in capitals")
        << QByteArray("SEPTEMBER 26, 2004") << QDate(2004, 9, 26);
    QTest::newRow("long month") << QByteArray("September 26, 2004") << QDate(2004, 9, 26);
    QTest::newRow("month in small letters") << QByteArray("sep 26, 2004") << QDate(2004, 9, 26);
    // A one-digit day may follow the month after a single blank or with a leading zero.
    QTest::newRow("one-digit day after a blank") << QByteArray("Sep 5, 2004") << QDate(2004, 9, 5);
    QTest::newRow("one-digit day after a zero") << QByteArray("Sep 05, 2004") << QDate(2004, 9, 5);
    QTest::newRow("every month: January") << QByteArray("Jan 31, 1999") << QDate(1999, 1, 31);
    QTest::newRow("every month: February") << QByteArray("Feb 28, 1999") << QDate(1999, 2, 28);
    QTest::newRow("every month: March") << QByteArray("Mar 31, 1999") << QDate(1999, 3, 31);
    QTest::newRow("every month: April") << QByteArray("Apr 30, 1999") << QDate(1999, 4, 30);
    QTest::newRow("every month: May") << QByteArray("May 31, 1999") << QDate(1999, 5, 31);
    QTest::newRow("every month: June") << QByteArray("June 30, 1999") << QDate(1999, 6, 30);
    QTest::newRow("every month: July") << QByteArray("July 31, 1999") << QDate(1999, 7, 31);
    QTest::newRow("every month: August") << QByteArray("Aug 31, 1999") << QDate(1999, 8, 31);
    QTest::newRow("every month: October") << QByteArray("Oct 31, 1999") << QDate(1999, 10, 31);
    QTest::newRow("every month: November") << QByteArray("Nov 30, 1999") << QDate(1999, 11, 30);
    QTest::newRow("every month: December") << QByteArray("Dec 31, 1999") << QDate(1999, 12, 31);
    QTest::newRow("leap day of a year by four") << QByteArray("Feb 29, 2004") << QDate(2004, 2, 29);
    QTest::newRow("leap day of a year by 400") << QByteArray("Feb 29, 2000") << QDate(2000, 2, 29);
    // 30 Dec 1899 is day 0, so the expected value traced through the QCOMPARE below is exactly
    // 0.0.
    QTest::newRow("day zero of the count") << QByteArray("Dec 30, 1899") << QDate(1899, 12, 30);
    // Dates before 30 Dec 1899 come out as negative day counts.
    QTest::newRow("before the count starts") << QByteArray("Jan 1, 1800") << QDate(1800, 1, 1);
    QTest::newRow("first year") << QByteArray("Jan 1, 0001") << QDate(1, 1, 1);
    QTest::newRow("last year") << QByteArray("Dec 31, 9999") << QDate(9999, 12, 31);
    // The day is taken up to the first comma; the row expects the stray second comma not to
    // disturb the year.
    QTest::newRow("only the first comma counts")
        << QByteArray("May 17,, 2010") << QDate(2010, 5, 17);
    // The row expects the letters "NFE" to be read as January.
    QTest::newRow("three letters across two month names count for the first")
        << QByteArray("NFE 1, 2004") << QDate(2004, 1, 1);
}

void TestPageDate::readsDates()
{
    QFETCH(QByteArray, text);
    QFETCH(QDate, date);
    const Result<double> read = parseProductDate(text, PageDateFormat::MonthDayYear);
    QVERIFY2(read.ok(), qPrintable(read.message()));
    // The expected result is the whole-day distance from 30 Dec 1899 as a double; for example, Dec
    // 30, 1899 gives 0 and Jan 1, 1800 gives a negative count.
    QCOMPARE(*read, double(QDate(1899, 12, 30).daysTo(date)));
    // With PageDateFormat::None the text is not read, and the result is 0.0.
    QCOMPARE(*parseProductDate(text, PageDateFormat::None), 0.0);
}

void TestPageDate::rejectsDates_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    // Rows whose numbers read correctly but form no real date share this one message.
    const QString encode = QStringLiteral("Invalid argument to date encode");
    // Messages quote the piece that failed to read as a number. Here no comma follows a month and
    // day, and the quoted piece is empty.
    QTest::newRow("day before the month")
        << QByteArray("26 Sep 2004") << QStringLiteral("'' is not a valid integer value");
    QTest::newRow("day that is no number")
        << QByteArray("Sep 2x, 2004") << QStringLiteral("'2x' is not a valid integer value");
    // The quoted ", 04" and, below, "004 " are both the last four characters, so the year is read
    // from the final four characters of the text.
    QTest::newRow("two-digit year")
        << QByteArray("Sep 26, 04") << QStringLiteral("', 04' is not a valid integer value");
    QTest::newRow("blank after the year")
        << QByteArray("Sep 26, 2004 ") << QStringLiteral("'004 ' is not a valid integer value");
    QTest::newRow("comma first") << QByteArray(",2004")
                                 << QStringLiteral("'' is not a valid integer value");
    QTest::newRow("day that no month has") << QByteArray("Feb 30, 2004") << encode;
    QTest::newRow("31st of a 30-day month") << QByteArray("Apr 31, 2004") << encode;
    // 1900 is divisible by 100 but not by 400, so it has no Feb 29.
    QTest::newRow("leap day of a century year") << QByteArray("Feb 29, 1900") << encode;
    QTest::newRow("leap day of a common year") << QByteArray("Feb 29, 2003") << encode;
    QTest::newRow("day zero") << QByteArray("Sep 00, 2004") << encode;
    // "-1" reads as a number but is no valid day, so the failure comes from the date encode step.
    QTest::newRow("negative day") << QByteArray("Sep -1, 2004") << encode;
    // An unknown month does not fail at number reading; it fails at the date encode step.
    QTest::newRow("unknown month") << QByteArray("Xyz 26, 2004") << encode;
    QTest::newRow("year zero") << QByteArray("Jan 1, 0000") << encode;
}

void TestPageDate::rejectsDates()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    const Result<double> read = parseProductDate(text, PageDateFormat::MonthDayYear);
    QVERIFY2(!read.ok(), "the date was accepted");
    QCOMPARE(read.message(), message);
    // Every rejection, whether a number or a date fails, is reported as ErrorKind::Format.
    QCOMPARE(read.kind(), ErrorKind::Format);
    // Not read at all, the same text is no error.
    const Result<double> unread = parseProductDate(text, PageDateFormat::None);
    QVERIFY(unread.ok());
    QCOMPARE(*unread, 0.0);
}

QTEST_APPLESS_MAIN(TestPageDate)
#include "tst_ProductDate.moc"
