// Reading values out of the update page's META lines.
#include "PageParser.h"
#include "ProductDate.h"
#include "ProgramTags.h"

#include <QDate>
#include <QTest>

#include <utility>

using namespace norvale::update;

// Registered so both types can serve as QFETCH columns.
Q_DECLARE_METATYPE(norvale::update::PageInfo)
Q_DECLARE_METATYPE(norvale::update::TWfiTags)

namespace {

using Field = QByteArray PageInfo::*;

// Sets only the listed fields through member pointers and leaves the rest at their defaults.
// Example: pageWith({{&PageInfo::ProductVersion, "1.00"}}) differs from PageInfo() in
// ProductVersion alone.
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
    // The byte-string properties. ProductDate is a double, so it cannot share the QByteArray
    // member-pointer type and is compared below on its own.
    static const std::pair<const char *, Field> fields[] = {
        {"ProductName", &PageInfo::ProductName},
        {"ProductReadMe", &PageInfo::ProductReadMe},
        {"ProductReadMeExt", &PageInfo::ProductReadMeExt},
        {"ProductVersion", &PageInfo::ProductVersion},
        {"ProductDateStr", &PageInfo::ProductDateStr},
        {"ProductAuthor", &PageInfo::ProductAuthor},
        {"ProductAuthorEMail", &PageInfo::ProductAuthorEMail},
        {"DownloadURL", &PageInfo::DownloadURL},
        {"RedirectURL", &PageInfo::RedirectURL},
        {"RunParams", &PageInfo::RunParams},
    };
    QStringList found;
    for (const auto &[name, field] : fields) {
        if (actual.*field != expected.*field)
            found << QStringLiteral("%1: '%2' instead of '%3'")
                         .arg(name, pageText(actual.*field), pageText(expected.*field));
    }
    // Exact comparison of doubles; the expected values come from daysTo and are whole numbers.
    if (actual.ProductDate != expected.ProductDate)
        found << QStringLiteral("ProductDate: %1 instead of %2")
                     .arg(actual.ProductDate)
                     .arg(expected.ProductDate);
    // Comparing this string with an empty QString makes a failure print every differing property
    // at once.
    return found.join(QStringLiteral("; "));
}

// Day count from 1899-12-30 as a double. Example: (1900, 1, 2) gives 3, since Dec 31 is 1 and Jan
// 1 is 2; (2004, 9, 26) gives 38256.
double daysSince18991230(int year, int month, int day)
{
    return QDate(1899, 12, 30).daysTo(QDate(year, month, day));
}

QByteArray metaLine(const QByteArray &name, const QByteArray &value)
{
    // Example: metaLine("version", "1.00") gives <META HTTP-EQUIV="version" CONTENT="1.00">, with
    // upper-case marker and CONTENT=.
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

void TestPageParser::extractsContent_data()
{
    // As the rows show, ExtractContent finds the first case-sensitive CONTENT=, skips one
    // character unchecked, and takes bytes up to the next double quote; values of 1000 bytes or
    // more come back empty.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("well formed") << metaLine("version", "1.00") << QByteArray("1.00");
    QTest::newRow("value taken byte for byte")
        << metaLine("x", " a&amp;b \\n \xe9 ") << QByteArray(" a&amp;b \\n \xe9 ");
    // The 'x' stands where the opening quote would be and is skipped, leaving "1.00".
    QTest::newRow("character after CONTENT= is skipped unseen")
        << QByteArray("CONTENT=x1.00\"") << QByteArray("1.00");
    QTest::newRow("only the first CONTENT= counts")
        << QByteArray("<a CONTENT=\"early\"> CONTENT=\"late\"") << QByteArray("early");
    QTest::newRow("empty value") << metaLine("runparams", "") << QByteArray();
    QTest::newRow("value of 999 is read whole")
        << metaLine("x", QByteArray(999, 'v')) << QByteArray(999, 'v');
    // At the 1000-byte limit the value is dropped entirely rather than cut short.
    QTest::newRow("value of 1000 reads as empty")
        << metaLine("x", QByteArray(1000, 'v')) << QByteArray();
    // Without a closing quote there is no end to the value, so it comes back empty.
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
    QCOMPARE(ExtractContent(line), value);
}

void TestPageParser::parsesProgramPage_data()
{
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<PageInfo>("expected");

    // These rows parse with programPageTags, whose tag names are compared case-sensitively, while
    // the "META HTTP-EQUIV" marker is found in any case but only with exactly one space.
    QTest::newRow("version line") << QByteArrayList{metaLine("version", "1.00")}
                                  << pageWith({{&PageInfo::ProductVersion, "1.00"}});

    PageInfo dated = pageWith({{&PageInfo::ProductDateStr, "September 26, 2004"}});
    // With wfidDFSDate, the date string is also turned into a day count, here 38256.
    dated.ProductDate = daysSince18991230(2004, 9, 26);
    QTest::newRow("lower-case marker is found")
        << QByteArrayList{"<meta http-equiv=\"date\" CONTENT=\"September 26, 2004\">"} << dated;
    QTest::newRow("mixed-case marker is found")
        << QByteArrayList{"<Meta Http-Equiv=\"name\" CONTENT=\"Norvale\">"}
        << pageWith({{&PageInfo::ProductName, "Norvale"}});
    QTest::newRow("two spaces in the marker are not found")
        << QByteArrayList{"<META  HTTP-EQUIV=\"version\" CONTENT=\"1.00\">"} << PageInfo();
    QTest::newRow("name differing in case does not match")
        << QByteArrayList{metaLine("Version", "1.00")} << PageInfo();
    QTest::newRow("unknown name fills nothing")
        << QByteArrayList{metaLine("Content-Type", "text/html")} << PageInfo();
    // An empty name matches the ReadMeExt tag of programPageTags.
    QTest::newRow("empty name fills ReadMeExt")
        << QByteArrayList{metaLine("", "readme.txt")}
        << pageWith({{&PageInfo::ProductReadMeExt, "readme.txt"}});
    QTest::newRow("later line with the same name wins")
        << QByteArrayList{metaLine("version", "1.00"), metaLine("version", "1.01")}
        << pageWith({{&PageInfo::ProductVersion, "1.01"}});
    // An empty value is still assigned, so the earlier "/S" is replaced and the result equals the
    // default.
    QTest::newRow("empty value overwrites an earlier one")
        << QByteArrayList{metaLine("runparams", "/S"), metaLine("runparams", "")} << PageInfo();
    QTest::newRow("lower-case content= overwrites with no value")
        << QByteArrayList{metaLine("version", "1.00"),
                          "<META HTTP-EQUIV=\"version\" content=\"1.01\">"}
        << PageInfo();
    // Only the first marker counts. Its name "x" is unknown, so the version on the same line is
    // never read.
    QTest::newRow("only the first marker of a line counts")
        << QByteArrayList{"<META HTTP-EQUIV=\"x\"><META HTTP-EQUIV=\"version\" CONTENT=\"1\">"}
        << PageInfo();
    // The two characters after the marker, a space and a quote in the normal form, are skipped
    // unchecked, just as the character after CONTENT= is.
    QTest::newRow("the two characters after the marker are not checked")
        << QByteArrayList{"META HTTP-EQUIV::version\" CONTENT=:2.0\""}
        << pageWith({{&PageInfo::ProductVersion, "2.0"}});
    QTest::newRow("name is taken as written after a lower-case marker")
        << QByteArrayList{"<meta http-equiv=\"url\" CONTENT=\"http://h/Setup.EXE\">"}
        << pageWith({{&PageInfo::DownloadURL, "http://h/Setup.EXE"}});
    // A marker at the end of a line yields an empty name and an empty value, which overwrites the
    // ReadMeExt value from the line before.
    QTest::newRow("a bare marker has an empty name")
        << QByteArrayList{metaLine("", "a.txt"), "<META HTTP-EQUIV"} << PageInfo();
    // The CONTENT= line has no marker and is ignored, even though it holds a value and the word
    // version.
    QTest::newRow("lines without a marker are passed over")
        << QByteArrayList{"<html><head>", "CONTENT=\"9.9\" version", "<title>x</title>",
                          metaLine("version", "1.02"), "</head>"}
        << pageWith({{&PageInfo::ProductVersion, "1.02"}});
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
                                       {{&PageInfo::ProductName, "Norvale Free Loan Calculator"},
                                        {&PageInfo::ProductVersion, "1.01"},
                                        {&PageInfo::ProductReadMe, "http://h/readme.txt"},
                                        {&PageInfo::ProductAuthor, "Brannick"},
                                        {&PageInfo::ProductAuthorEMail, "support@h"},
                                        {&PageInfo::DownloadURL, "http://h/dl/setup.exe"},
                                        {&PageInfo::RunParams, "/silent"}});
}

void TestPageParser::parsesProgramPage()
{
    QFETCH(QByteArrayList, lines);
    QFETCH(PageInfo, expected);
    PageInfo info;
    // wfidDFSDate makes ParseInfo fill ProductDate from the date string as well.
    ParseInfo(lines, programPageTags(), TWfiDateFormat::wfidDFSDate, info);
    QCOMPARE(differences(info, expected), QString());
}

void TestPageParser::mapsEveryTag_data()
{
    QTest::addColumn<TWfiTags>("tags");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<PageInfo>("expected");

    TWfiTags distinct;
    distinct.ProductNameTag = "t-name";
    distinct.ReadMeTag = "t-readme";
    distinct.ReadMeExtTag = "t-readmeext";
    distinct.VersionTag = "t-version";
    distinct.DateTag = "t-date";
    distinct.AuthorTag = "t-author";
    distinct.AuthorEMailTag = "t-email";
    distinct.DownloadTag = "t-download";
    distinct.RedirectTag = "t-redirect";
    distinct.RunParamsTag = "t-runparams";
    // Each property gets its own value, so a tag wired to the wrong property shows up as a
    // difference. "Mar 5, 2001" gives day 36955.
    PageInfo eachOwn = pageWith({{&PageInfo::ProductName, "1"},
                                 {&PageInfo::ProductReadMe, "2"},
                                 {&PageInfo::ProductReadMeExt, "3"},
                                 {&PageInfo::ProductVersion, "4"},
                                 {&PageInfo::ProductDateStr, "Mar 5, 2001"},
                                 {&PageInfo::ProductAuthor, "6"},
                                 {&PageInfo::ProductAuthorEMail, "7"},
                                 {&PageInfo::DownloadURL, "8"},
                                 {&PageInfo::RedirectURL, "9"},
                                 {&PageInfo::RunParams, "10"}});
    eachOwn.ProductDate = daysSince18991230(2001, 3, 5);
    QTest::newRow("each tag fills its own property")
        << distinct
        << QByteArrayList{metaLine("t-name", "1"),           metaLine("t-readme", "2"),
                          metaLine("t-readmeext", "3"),      metaLine("t-version", "4"),
                          metaLine("t-date", "Mar 5, 2001"), metaLine("t-author", "6"),
                          metaLine("t-email", "7"),          metaLine("t-download", "8"),
                          metaLine("t-redirect", "9"),       metaLine("t-runparams", "10")}
        << eachOwn;

    // Both properties must receive the value, so matching does not stop at the first tag whose
    // name agrees.
    TWfiTags shared;
    shared.VersionTag = "v";
    shared.RunParamsTag = "v";
    QTest::newRow("two tags of one name both get the value")
        << shared << QByteArrayList{metaLine("v", "2.0")}
        << pageWith({{&PageInfo::ProductVersion, "2.0"}, {&PageInfo::RunParams, "2.0"}});

    // A default TWfiTags has every tag empty, so each empty-named line fills every property; the
    // second line overwrites the first, and the date string gives day 3.
    TWfiTags allEmpty;
    PageInfo everyProperty;
    for (Field field :
         {&PageInfo::ProductName, &PageInfo::ProductReadMe, &PageInfo::ProductReadMeExt,
          &PageInfo::ProductVersion, &PageInfo::ProductDateStr, &PageInfo::ProductAuthor,
          &PageInfo::ProductAuthorEMail, &PageInfo::DownloadURL, &PageInfo::RedirectURL,
          &PageInfo::RunParams})
        everyProperty.*field = "Jan 2, 1900";
    everyProperty.ProductDate = daysSince18991230(1900, 1, 2);
    QTest::newRow("empty name equals every empty tag")
        << allEmpty << QByteArrayList{metaLine("", "e"), metaLine("", "Jan 2, 1900")}
        << everyProperty;

    // The tag holds one non-ASCII letter that Latin-1 can encode, and the page spells it as a
    // single byte; the row expects them to match.
    TWfiTags latin1;
    latin1.VersionTag = QString::fromUtf8("versi\xc3\xb3n");
    latin1.ProductNameTag = QString::fromUtf8("\xe2\x82\xac");
    QTest::newRow("tag with a Latin-1 letter matches its page byte")
        << latin1 << QByteArrayList{metaLine("versi\xf3n", "3.0")}
        << pageWith({{&PageInfo::ProductVersion, "3.0"}});
    // The second line would match only if the unencodable tag character were turned into '?', and
    // the row expects no match there.
    QTest::newRow("tag beyond Latin-1 matches no page byte")
        << latin1 << QByteArrayList{metaLine("\x80", "x"), metaLine("?", "y")} << PageInfo();
}

void TestPageParser::mapsEveryTag()
{
    QFETCH(TWfiTags, tags);
    QFETCH(QByteArrayList, lines);
    QFETCH(PageInfo, expected);
    PageInfo info;
    ParseInfo(lines, tags, TWfiDateFormat::wfidDFSDate, info);
    QCOMPARE(differences(info, expected), QString());
}

void TestPageParser::boundsNamesAndValues_data()
{
    // 999 and 1000 bracket the length limit for both names and values.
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
    TWfiTags tags = programPageTags();
    // The long name becomes the version tag. ReadMeExtTag is made non-empty so that a name read as
    // empty cannot land in ReadMeExt; the second comparison checks that.
    tags.VersionTag = pageText(name);
    tags.ReadMeExtTag = "unused";
    PageInfo info;
    ParseInfo({metaLine(name, value)}, tags, TWfiDateFormat::wfidDFSDate, info);
    QCOMPARE(info.ProductVersion, read ? value : QByteArray());
    QCOMPARE(info.ProductReadMeExt, QByteArray());
}

void TestPageParser::unreadNameIsTheEmptyName()
{
    TWfiTags tags = programPageTags();
    PageInfo info;
    // A 1000-byte name is read as the empty name, so it fills the property whose programPageTags
    // tag is empty, i.e. ReadMeExt.
    ParseInfo({metaLine(QByteArray(1000, 'n'), "seen")}, tags, TWfiDateFormat::wfidDFSDate, info);
    QCOMPARE(differences(info, pageWith({{&PageInfo::ProductReadMeExt, "seen"}})), QString());
}

void TestPageParser::badDateKeepsScannedValues()
{
    // The url line comes after the bad date, yet it is expected to be filled, so the error
    // surfaces only after every line has been scanned.
    const QByteArrayList lines = {metaLine("version", "1.01"), metaLine("date", "Feb 30, 2004"),
                                  metaLine("url", "http://h/setup.exe")};
    PageInfo info;
    try {
        ParseInfo(lines, programPageTags(), TWfiDateFormat::wfidDFSDate, info);
        QFAIL("an impossible date was accepted");
    } catch (const PageDateError &error) {
        // The error carries a fixed message text, which the test compares exactly.
        QCOMPARE(error.message(), QStringLiteral("Invalid argument to date encode"));
    }
    QCOMPARE(differences(info, pageWith({{&PageInfo::ProductVersion, "1.01"},
                                         {&PageInfo::ProductDateStr, "Feb 30, 2004"},
                                         {&PageInfo::DownloadURL, "http://h/setup.exe"}})),
             QString());

    // Without date reading the same page is no error and gives no date.
    PageInfo undated;
    // With wfidNone the date string is stored but never converted, so ProductDate keeps its
    // default of 0.
    ParseInfo(lines, programPageTags(), TWfiDateFormat::wfidNone, undated);
    QCOMPARE(undated.ProductDateStr, QByteArray("Feb 30, 2004"));
    QCOMPARE(undated.ProductDate, 0.0);
}

// No application object is created, since the parser needs none.
QTEST_APPLESS_MAIN(TestPageParser)
#include "tst_PageParser.moc"
