// Reading a profile file the way Windows reads a hand-edited one.
#include "shell/settings/ProfileFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using norvale::ProfileFile;

namespace {

// The mixed-case name "kelvo.Ini" is used throughout. qFatal ends the whole test run if the file
// cannot be written in full, since no row would mean anything then.
QString writeFile(const QTemporaryDir &dir, const QByteArray &content)
{
    const QString path = dir.filePath(QStringLiteral("kelvo.Ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the test file");
    return path;
}

// For example, longValueLine(5000) gives section S with key k holding 5000 'x' characters, for the
// row that checks the value is cut.
QByteArray longValueLine(qsizetype length)
{
    return "[S]\nk=" + QByteArray(length, 'x') + "\n";
}

// Every byte value, several times over, with no "[S]" anywhere in it.
QByteArray binaryJunk()
{
    // 64 rounds of 256 bytes make 16384 bytes. They hold CR, LF, NUL, brackets and '=', so the
    // reader must get through many odd lines before the real section.
    QByteArray junk;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b)
            junk += char(b);
    return junk;
}

} // namespace

class TestProfileRead : public QObject {
    Q_OBJECT
private slots:
    void value_data();
    void value();
    void readBool_data();
    void readBool();
    void missingFileGivesDefaults();
};

void TestProfileRead::value_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("expected");

    const QString s = QStringLiteral("S");
    const QString k = QStringLiteral("k");

    // Blanks and quotes
    QTest::newRow("spaces around section, key and value trimmed")
        << QByteArray("  [ LastValues ]  \n  Loan   =   5  \n") << "LastValues"
        << "Loan" << true << "5";
    QTest::newRow("tabs trimmed") << QByteArray("[S]\n\tk\t=\tv w\t\n") << s << k << true << "v w";
    QTest::newRow("double quotes dropped, blanks inside kept")
        << QByteArray("[S]\nk= \" padded \" \n") << s << k << true << " padded ";
    QTest::newRow("single quotes dropped") << QByteArray("[S]\nk='x'\n") << s << k << true << "x";
    QTest::newRow("unmatched quote kept") << QByteArray("[S]\nk=\"x\n") << s << k << true << "\"x";
    QTest::newRow("mixed quotes kept") << QByteArray("[S]\nk=\"x'\n") << s << k << true << "\"x'";
    QTest::newRow("lone quote kept") << QByteArray("[S]\nk=\"\n") << s << k << true << "\"";
    QTest::newRow("quotes inside kept")
        << QByteArray("[S]\nk=a\"b\"\n") << s << k << true << "a\"b\"";
    QTest::newRow("equals sign inside value kept")
        << QByteArray("[S]\nk=a=b\n") << s << k << true << "a=b";

    // What is and is not a key
    QTest::newRow("empty value is present") << QByteArray("[S]\nk=\n") << s << k << true << "";
    QTest::newRow("line without equals sign is no key")
        << QByteArray("[S]\nk\nk 5\n") << s << k << false << "";
    QTest::newRow("comment line is no key")
        << QByteArray("[S]\n;k=1\n  ; k=2\n") << s << k << false << "";
    QTest::newRow("key before any section belongs to none")
        << QByteArray("k=1\n[S]\n") << s << k << false << "";
    QTest::newRow("key of another section not found")
        << QByteArray("[A]\nk=1\n[S]\n[B]\nk=2\n") << s << k << false << "";
    QTest::newRow("missing section") << QByteArray("[A]\nk=1\n") << s << k << false << "";
    QTest::newRow("empty file") << QByteArray() << s << k << false << "";

    // Duplicates and case
    QTest::newRow("first of duplicate keys wins")
        << QByteArray("[S]\nk=1\nK=2\n") << s << k << true << "1";
    QTest::newRow("first of duplicate sections wins")
        << QByteArray("[S]\nk=1\n[s]\nk=2\n") << s << k << true << "1";
    QTest::newRow("key only in a duplicate section is not seen")
        << QByteArray("[S]\nj=1\n[S]\nk=2\n") << s << k << false << "";
    QTest::newRow("section and key ignore case")
        << QByteArray("[lastVALUES]\nlOAN=7\n") << "LastValues"
        << "Loan" << true << "7";

    // Line ends
    QTest::newRow("LF") << QByteArray("[S]\nj=1\nk=2\n") << s << k << true << "2";
    QTest::newRow("CR LF") << QByteArray("[S]\r\nj=1\r\nk=2\r\n") << s << k << true << "2";
    QTest::newRow("CR alone") << QByteArray("[S]\rj=1\rk=2\r") << s << k << true << "2";
    QTest::newRow("mixed line ends")
        << QByteArray("[A]\r\nk=0\r[S]\nj=1\r\nk=2") << s << k << true << "2";
    QTest::newRow("last line without line end") << QByteArray("[S]\nk=9") << s << k << true << "9";

    // Length and odd content
    QTest::newRow("2047 characters kept whole")
        << longValueLine(2047) << s << k << true << QString(2047, u'x');
    QTest::newRow("longer value cut at 2047")
        << longValueLine(5000) << s << k << true << QString(2047, u'x');
    QTest::newRow("UTF-8 value") << QByteArray("[S]\nk=Mensuel \xc3\xa9t\xc3\xa9\n") << s << k
                                 << true << QString::fromUtf8("Mensuel \xc3\xa9t\xc3\xa9");
    // A byte order mark is skipped only at the very start of the file. On a later line it is part
    // of the key, so the plain key "k" is not found.
    QTest::newRow("byte order mark before first section")
        << QByteArray("\xEF\xBB\xBF[S]\nk=1\n") << s << k << true << "1";
    QTest::newRow("byte order mark starting a later line is part of the key")
        << QByteArray("[S]\n\xEF\xBB\xBFk=1\n") << s << QStringLiteral("\uFEFFk") << true << "1";
    QTest::newRow("byte order mark starting a later line: no plain key")
        << QByteArray("[S]\n\xEF\xBB\xBFk=1\n") << s << k << false << "";
    QTest::newRow("binary junk, then a section") << binaryJunk() + "\n[S]\nk=after\n"
                                                 << s << k << true << "after";
    // A NUL byte inside a value does not end the reading of the file, so the key on the next line
    // is still found.
    QTest::newRow("NUL bytes in a value do not end the file")
        << QByteArray("[S]\nj=a") + '\0' + QByteArray("b\nk=2\n") << s << k << true << "2";
    // 8 << 20 is 8,388,608 bytes of 'z' on one line before the section, which is still found.
    QTest::newRow("huge file") << QByteArray(8 << 20, 'z') + "\n[S]\nk=end\n"
                               << s << k << true << "end";
}

void TestProfileRead::value()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(bool, present);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ProfileFile file(writeFile(dir, content));

    const std::optional<QString> value = file.value(section, key);
    QCOMPARE(value.has_value(), present);
    if (present)
        QCOMPARE(*value, expected);
    // readString must agree with value(): it gives the stored text whenever the key is present,
    // including an empty one, and the default only when the key is missing.
    QCOMPARE(file.readString(section, key, QStringLiteral("default")),
             present ? expected : QStringLiteral("default"));
}

void TestProfileRead::readBool_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");

    // The value is read as a whole decimal or 0x hexadecimal integer, and any nonzero value is
    // true. A 21-digit value, too large for a 64-bit integer, still counts as true. The "yes" rows
    // show that a value that is not a whole integer gives back the default; every other such row
    // uses the default false.
    QTest::newRow("1 is true") << QByteArray("Run=1") << false << true;
    QTest::newRow("0 is false") << QByteArray("Run=0") << true << false;
    QTest::newRow("any nonzero number is true") << QByteArray("Run=42") << false << true;
    QTest::newRow("negative number is true") << QByteArray("Run=-1") << false << true;
    QTest::newRow("signed zero is false") << QByteArray("Run=+0") << true << false;
    QTest::newRow("long number is true")
        << QByteArray("Run=123456789012345678901") << false << true;
    QTest::newRow("hexadecimal 0x1 is true") << QByteArray("Run=0x1") << false << true;
    QTest::newRow("hexadecimal 0XfF is true") << QByteArray("Run=0XfF") << false << true;
    QTest::newRow("hexadecimal zero is false") << QByteArray("Run=0x00") << true << false;
    QTest::newRow("blanks around number trimmed") << QByteArray("Run =  1  ") << false << true;
    QTest::newRow("quoted number") << QByteArray("Run=\"1\"") << false << true;
    QTest::newRow("empty counts as false") << QByteArray("Run=") << false << false;
    QTest::newRow("yes is no integer: false") << QByteArray("Run=yes") << false << false;
    QTest::newRow("yes is no integer: the default") << QByteArray("Run=yes") << true << true;
    QTest::newRow("true is no integer") << QByteArray("Run=true") << false << false;
    QTest::newRow("trailing text is no integer") << QByteArray("Run=1x") << false << false;
    QTest::newRow("bare 0x is no integer") << QByteArray("Run=0x") << false << false;
    QTest::newRow("bad hex digit is no integer") << QByteArray("Run=0x1g") << false << false;
    QTest::newRow("bare sign is no integer") << QByteArray("Run=-") << false << false;
    QTest::newRow("decimal point is no integer") << QByteArray("Run=1.0") << false << false;
    QTest::newRow("missing key gives default true") << QByteArray("Walk=1") << true << true;
    QTest::newRow("missing key gives default false") << QByteArray("Walk=1") << false << false;
}

void TestProfileRead::readBool()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Each row gives one line without its own line end. CR LF is added around it here, under
    // [GeneralValues].
    const ProfileFile file(writeFile(dir, "[GeneralValues]\r\n" + content + "\r\n"));
    QCOMPARE(file.readBool(QStringLiteral("GeneralValues"), QStringLiteral("Run"), defaultValue),
             expected);
}

void TestProfileRead::missingFileGivesDefaults()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kelvo.Ini"));
    // Constructing the object for a file that is not there must not fail.
    const ProfileFile file(path);

    QVERIFY(!file.value(QStringLiteral("LastValues"), QStringLiteral("Loan")));
    QCOMPARE(file.readString(QStringLiteral("LastValues"), QStringLiteral("Frequency"),
                             QStringLiteral("Monthly 12")),
             QStringLiteral("Monthly 12"));
    QCOMPARE(file.readBool(QStringLiteral("GeneralValues"), QStringLiteral("Run"), false), false);
    QCOMPARE(file.path(), path);
    // Reading from a missing file returns the defaults, keeps the given path, and never creates
    // the file.
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestProfileRead)
#include "tst_ProfileRead.moc"
