// Reading values out of the update page's META lines.
#include "update/page/PageParser.h"
#include "update/page/ProductDate.h"
#include "update/page/ProgramTags.h"

#include <QDate>
#include <QTest>

#include <utility>

using namespace norvale::update;

// Registers both types so they can be QTest data columns.
Q_DECLARE_METATYPE(norvale::update::PageInfo)
Q_DECLARE_METATYPE(norvale::update::PageTags)

namespace {

using Field = QByteArray PageInfo::*;

// Sets only the listed byte fields, through member pointers; every other field keeps its default.
// productDate is a double, so rows set it separately.
PageInfo pageWith(std::initializer_list<std::pair<Field, QByteArray>> values)
{
    PageInfo info;
    for (const auto &[field, value] : values)
        info.*field = value;
    return info;
}

// Every property that differs, by name, so a failure says what went wrong;
// empty when the two agree.
QString differences(const PageInfo &actual, const PageInfo &expected)
{
    // Each name only labels the message. pageText turns both byte values into text so they can be
    // shown.
    static const std::pair<const char *, Field> fields[] = {
        {"ProductName", &PageInfo::productName},
        {"ProductReadMe", &PageInfo::productReadMe},
        {"ProductReadMeExt", &PageInfo::productReadMeExt},
        {"ProductVersion", &PageInfo::productVersion},
        {"ProductDateStr", &PageInfo::productDateText},
        {"ProductAuthor", &PageInfo::productAuthor},
        {"ProductAuthorEMail", &PageInfo::productAuthorEmail},
        {"DownloadURL", &PageInfo::downloadUrl},
        {"RedirectURL", &PageInfo::redirectUrl},
        {"RunParams", &PageInfo::runParams},
    };
    QStringList found;
    for (const auto &[name, field] : fields) {
        if (actual.*field != expected.*field)
            found << QStringLiteral("%1: '%2' instead of '%3'")
                         .arg(name, pageText(actual.*field), pageText(expected.*field));
    }
    // productDate is a double and not in the table. Exact comparison works because the expected
    // values are whole day counts.
    if (actual.productDate != expected.productDate)
        found << QStringLiteral("ProductDate: %1 instead of %2")
                     .arg(actual.productDate)
                     .arg(expected.productDate);
    return found.join(QStringLiteral("; "));
}

// The day scale productDate is expected in. For example, 2 January 1900 gives 3.
double daysSince18991230(int year, int month, int day)
{
    return QDate(1899, 12, 30).daysTo(QDate(year, month, day));
}

// Builds a line with the upper-case marker and CONTENT=. The name and value go inside the quotes
// unescaped.
QByteArray metaLine(const QByteArray &name, const QByteArray &value)
{
    return "<META HTTP-EQUIV=\"" + name + "\" CONTENT=\"" + value + "\">";
}

} // namespace

class TestPageParser : public QObject {
    Q_OBJECT
private slots:
    void extractsContent_data();
    void extractsContent();
    void parsesProgramPage_data();
    void parsesProgramPage();
    void mapsEveryTag_data();
    void mapsEveryTag();
    void boundsNamesAndValues_data();
    void boundsNamesAndValues();
    void unreadNameIsTheEmptyName();
    void badDateKeepsScannedValues();
};

// The value starts one byte after the first case-exact CONTENT=, whatever that byte is, and runs
// to the next double quote. For example, CONTENT=x1.00" skips x and gives 1.00. No closing quote,
// or a value of 1000 bytes or more, gives an empty value.
void TestPageParser::extractsContent_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("well formed") << metaLine("version", "1.00") << QByteArray("1.00");
    QTest::newRow("value taken byte for byte")
        << metaLine("x", " a&amp;b \\n \xe9 ") << QByteArray(" a&amp;b \\n \xe9 ");
    QTest::newRow("character after CONTENT= is skipped unseen")
        << QByteArray("CONTENT=x1.00\"") << QByteArray("1.00");
    QTest::newRow("only the first CONTENT= counts")
        << QByteArray("<a CONTENT=\"early\"> CONTENT=\"late\"") << QByteArray("early");
    QTest::newRow("empty value") << metaLine("runparams", "") << QByteArray();
    QTest::newRow("value of 999 is read whole")
        << metaLine("x", QByteArray(999, 'v')) << QByteArray(999, 'v');
    QTest::newRow("value of 1000 reads as empty")
        << metaLine("x", QByteArray(1000, 'v')) << QByteArray();
    QTest::newRow("no closing quote") << QByteArray("CONTENT=\"1.00>") << QByteArray();
    QTest::newRow("CONTENT= at the end of the line") << QByteArray("<m CONTENT=") << QByteArray();
    QTest::newRow("lower-case content= gives no value")
        << QByteArray("<META HTTP-EQUIV=\"version\" content=\"1.00\">") << QByteArray();
    QTest::newRow("line without CONTENT= gives no value")
        << QByteArray("<META HTTP-EQUIV=\"version\" VALUE=\"1.00\">") << QByteArray();
}

void TestPageParser::extractsContent()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, value);
    QCOMPARE(extractContent(line), value);
}

// The marker is found in any letter case but only with a single space. Names match their tags
// exactly, a later line overwrites an earlier one, and with programPageTags an empty name fills
// productReadMeExt.
void TestPageParser::parsesProgramPage_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<PageInfo>("expected");

    QTest::newRow("version line") << QByteArrayList{metaLine("version", "1.00")}
                                  << pageWith({{&PageInfo::productVersion, "1.00"}});

    // Under MonthDayYear, the date text is also turned into a day count.
    PageInfo dated = pageWith({{&PageInfo::productDateText, "September 26, 2004"}});
    dated.productDate = daysSince18991230(2004, 9, 26);
    QTest::newRow("lower-case marker is found")
        << QByteArrayList{"<meta http-equiv=\"date\" CONTENT=\"September 26, 2004\">"} << dated;
    QTest::newRow("mixed-case marker is found")
        << QByteArrayList{"<Meta Http-Equiv=\"name\" CONTENT=\"Norvale\">"}
        << pageWith({{&PageInfo::productName, "Norvale"}});
    QTest::newRow("two spaces in the marker are not found")
        << QByteArrayList{"<META  HTTP-EQUIV=\"version\" CONTENT=\"1.00\">"} << PageInfo();
    QTest::newRow("name differing in case does not match")
        << QByteArrayList{metaLine("Version", "1.00")} << PageInfo();
    QTest::newRow("unknown name fills nothing")
        << QByteArrayList{metaLine("Content-Type", "text/html")} << PageInfo();
    QTest::newRow("empty name fills ReadMeExt")
        << QByteArrayList{metaLine("", "readme.txt")}
        << pageWith({{&PageInfo::productReadMeExt, "readme.txt"}});
    QTest::newRow("later line with the same name wins")
        << QByteArrayList{metaLine("version", "1.00"), metaLine("version", "1.01")}
        << pageWith({{&PageInfo::productVersion, "1.01"}});
    QTest::newRow("empty value overwrites an earlier one")
        << QByteArrayList{metaLine("runparams", "/S"), metaLine("runparams", "")} << PageInfo();
    QTest::newRow("lower-case content= overwrites with no value")
        << QByteArrayList{metaLine("version", "1.00"),
                          "<META HTTP-EQUIV=\"version\" content=\"1.01\">"}
        << PageInfo();
    // The line's first marker names x, which fills nothing, so the version further along is never
    // seen.
    QTest::newRow("only the first marker of a line counts")
        << QByteArrayList{"<META HTTP-EQUIV=\"x\"><META HTTP-EQUIV=\"version\" CONTENT=\"1\">"}
        << PageInfo();
    // The two bytes after the marker, normally =", are skipped unchecked, and the name runs to the
    // next quote. Here :: is skipped and the name is version; no leading < is needed.
    QTest::newRow("the two characters after the marker are not checked")
        << QByteArrayList{"META HTTP-EQUIV::version\" CONTENT=:2.0\""}
        << pageWith({{&PageInfo::productVersion, "2.0"}});
    QTest::newRow("name is taken as written after a lower-case marker")
        << QByteArrayList{"<meta http-equiv=\"url\" CONTENT=\"http://h/Setup.EXE\">"}
        << pageWith({{&PageInfo::downloadUrl, "http://h/Setup.EXE"}});
    // A bare marker gives an empty name with no value, which overwrites the a.txt stored in
    // productReadMeExt just before.
    QTest::newRow("a bare marker has an empty name")
        << QByteArrayList{metaLine("", "a.txt"), "<META HTTP-EQUIV"} << PageInfo();
    QTest::newRow("lines without a marker are passed over")
        << QByteArrayList{"<html><head>", "CONTENT=\"9.9\" version", "<title>x</title>",
                          metaLine("version", "1.02"), "</head>"}
        << pageWith({{&PageInfo::productVersion, "1.02"}});
    QTest::newRow("whole page") << QByteArrayList{"<html><head>",
                                                  metaLine("name", "Norvale Free Loan Calculator"),
                                                  metaLine("version", "1.01"),
                                                  metaLine("readme", "http://h/readme.txt"),
                                                  metaLine("author", "Brannick"),
                                                  metaLine("email", "support@h"),
                                                  metaLine("url", "http://h/dl/setup.exe"),
                                                  metaLine("runparams", "/silent"),
                                                  "</head><body>Newest version</body></html>"}
                                << pageWith(
                                       {{&PageInfo::productName, "Norvale Free Loan Calculator"},
                                        {&PageInfo::productVersion, "1.01"},
                                        {&PageInfo::productReadMe, "http://h/readme.txt"},
                                        {&PageInfo::productAuthor, "Brannick"},
                                        {&PageInfo::productAuthorEmail, "support@h"},
                                        {&PageInfo::downloadUrl, "http://h/dl/setup.exe"},
                                        {&PageInfo::runParams, "/silent"}});
}

void TestPageParser::parsesProgramPage()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(PageInfo, expected);
    PageInfo info;
    parsePageInfo(lines, programPageTags(), PageDateFormat::MonthDayYear, info);
    // An empty string means every property agrees; otherwise it names each property that differs.
    QCOMPARE(differences(info, expected), QString());
}

// Each row passes its own tags, so all ten properties and the date can be reached.
void TestPageParser::mapsEveryTag_data()
{
    QTest::addColumn<PageTags>("tags");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<PageInfo>("expected");

    PageTags distinct;
    distinct.productNameTag = "t-name";
    distinct.readMeTag = "t-readme";
    distinct.readMeExtTag = "t-readmeext";
    distinct.versionTag = "t-version";
    distinct.dateTag = "t-date";
    distinct.authorTag = "t-author";
    distinct.authorEmailTag = "t-email";
    distinct.downloadTag = "t-download";
    distinct.redirectTag = "t-redirect";
    distinct.runParamsTag = "t-runparams";
    PageInfo eachOwn = pageWith({{&PageInfo::productName, "1"},
                                 {&PageInfo::productReadMe, "2"},
                                 {&PageInfo::productReadMeExt, "3"},
                                 {&PageInfo::productVersion, "4"},
                                 {&PageInfo::productDateText, "Mar 5, 2001"},
                                 {&PageInfo::productAuthor, "6"},
                                 {&PageInfo::productAuthorEmail, "7"},
                                 {&PageInfo::downloadUrl, "8"},
                                 {&PageInfo::redirectUrl, "9"},
                                 {&PageInfo::runParams, "10"}});
    eachOwn.productDate = daysSince18991230(2001, 3, 5);
    QTest::newRow("each tag fills its own property")
        << distinct
        << QByteArrayList{metaLine("t-name", "1"),           metaLine("t-readme", "2"),
                          metaLine("t-readmeext", "3"),      metaLine("t-version", "4"),
                          metaLine("t-date", "Mar 5, 2001"), metaLine("t-author", "6"),
                          metaLine("t-email", "7"),          metaLine("t-download", "8"),
                          metaLine("t-redirect", "9"),       metaLine("t-runparams", "10")}
        << eachOwn;

    // Only two tags are set here, both to v, so the one line fills both properties.
    PageTags shared;
    shared.versionTag = "v";
    shared.runParamsTag = "v";
    QTest::newRow("two tags of one name both get the value")
        << shared << QByteArrayList{metaLine("v", "2.0")}
        << pageWith({{&PageInfo::productVersion, "2.0"}, {&PageInfo::runParams, "2.0"}});

    // Default tags are all empty, so an empty name fills all ten properties. The second line
    // overwrites e with a date that parses to 3.
    PageTags allEmpty;
    PageInfo everyProperty;
    for (Field field :
         {&PageInfo::productName, &PageInfo::productReadMe, &PageInfo::productReadMeExt,
          &PageInfo::productVersion, &PageInfo::productDateText, &PageInfo::productAuthor,
          &PageInfo::productAuthorEmail, &PageInfo::downloadUrl, &PageInfo::redirectUrl,
          &PageInfo::runParams})
        everyProperty.*field = "Jan 2, 1900";
    everyProperty.productDate = daysSince18991230(1900, 1, 2);
    QTest::newRow("empty name equals every empty tag")
        << allEmpty << QByteArrayList{metaLine("", "e"), metaLine("", "Jan 2, 1900")}
        << everyProperty;

    // A tag letter inside Latin-1 matches its single page byte. The name tag's character lies
    // beyond Latin-1, so no page byte matches it, not 0x80 and not '?'.
    PageTags latin1;
    latin1.versionTag = QString::fromUtf8("versi\xc3\xb3n");
    latin1.productNameTag = QString::fromUtf8("\xe2\x82\xac");
    QTest::newRow("tag with a Latin-1 letter matches its page byte")
        << latin1 << QByteArrayList{metaLine("versi\xf3n", "3.0")}
        << pageWith({{&PageInfo::productVersion, "3.0"}});
    QTest::newRow("tag beyond Latin-1 matches no page byte")
        << latin1 << QByteArrayList{metaLine("\x80", "x"), metaLine("?", "y")} << PageInfo();
}

void TestPageParser::mapsEveryTag()
{
    QFETCH(PageTags, tags);
    QFETCH(QByteArrayList, lines);
    QFETCH(PageInfo, expected);
    PageInfo info;
    parsePageInfo(lines, tags, PageDateFormat::MonthDayYear, info);
    QCOMPARE(differences(info, expected), QString());
}

// Names and values shorter than 1000 bytes are read; 1000 bytes or more are not.
void TestPageParser::boundsNamesAndValues_data()
{
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<bool>("read");

    QTest::newRow("value of 999 is read whole") << 7 << 999 << true;
    QTest::newRow("value of 1000 reads as empty") << 7 << 1000 << false;
    QTest::newRow("value of a megabyte reads as empty") << 7 << (1 << 20) << false;
    QTest::newRow("name of 999 is matched") << 999 << 4 << true;
    QTest::newRow("name of 1000 is not matched") << 1000 << 4 << false;
}

void TestPageParser::boundsNamesAndValues()
{
    QFETCH(int, nameLength);
    QFETCH(int, valueLength);
    QFETCH(bool, read);

    const QByteArray name(nameLength, 'n');
    const QByteArray value(valueLength, 'v');
    PageTags tags = programPageTags();
    // The version tag becomes the long name. readMeExtTag is changed from empty so that a name
    // read as empty cannot quietly fill productReadMeExt; the last check confirms that field
    // stayed empty.
    tags.versionTag = pageText(name);
    tags.readMeExtTag = "unused";
    PageInfo info;
    parsePageInfo({metaLine(name, value)}, tags, PageDateFormat::MonthDayYear, info);
    QCOMPARE(info.productVersion, read ? value : QByteArray());
    QCOMPARE(info.productReadMeExt, QByteArray());
}

// With the default tags, a 1000-byte name is read as the empty name and so fills productReadMeExt.
void TestPageParser::unreadNameIsTheEmptyName()
{
    PageTags tags = programPageTags();
    PageInfo info;
    parsePageInfo({metaLine(QByteArray(1000, 'n'), "seen")}, tags, PageDateFormat::MonthDayYear, info);
    QCOMPARE(differences(info, pageWith({{&PageInfo::productReadMeExt, "seen"}})), QString());
}

// 30 February cannot be encoded, so the status fails with the message below. Scanning still goes
// on past the date line: the later url is kept, the date text stays and productDate stays 0.
void TestPageParser::badDateKeepsScannedValues()
{
    const QByteArrayList lines = {metaLine("version", "1.01"), metaLine("date", "Feb 30, 2004"),
                                  metaLine("url", "http://h/setup.exe")};
    PageInfo info;
    const norvale::Status read =
        parsePageInfo(lines, programPageTags(), PageDateFormat::MonthDayYear, info);
    QVERIFY2(!read.ok(), "an impossible date was accepted");
    QCOMPARE(read.message(), QStringLiteral("Invalid argument to date encode"));
    QCOMPARE(differences(info, pageWith({{&PageInfo::productVersion, "1.01"},
                                         {&PageInfo::productDateText, "Feb 30, 2004"},
                                         {&PageInfo::downloadUrl, "http://h/setup.exe"}})),
             QString());

    // Without date reading the same page is no error and gives no date.
    PageInfo undated;
    // With PageDateFormat::None, the text is kept but never turned into a date, so the same page
    // gives no error.
    QVERIFY(parsePageInfo(lines, programPageTags(), PageDateFormat::None, undated).ok());
    QCOMPARE(undated.productDateText, QByteArray("Feb 30, 2004"));
    QCOMPARE(undated.productDate, 0.0);
}

QTEST_APPLESS_MAIN(TestPageParser)
#include "tst_PageParser.moc"
