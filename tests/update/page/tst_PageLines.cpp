// Splitting the received page into lines.
#include "update/page/PageLines.h"

#include <QTest>

using namespace norvale::update;

// Checks how splitPageLines cuts a received page into lines.
class TestPageLines : public QObject {
    Q_OBJECT
private slots:
    void splitsLines_data();
    void splitsLines();
    void keepsLongAndManyLines_data();
    void keepsLongAndManyLines();
};

// CR, LF and CR LF each end one line, so LF CR counts as two ends. A final end adds no empty line.
// A NUL byte ends the whole text. For example, "a\nb\0c\nd" gives a and b, and in "a\r\0\nb" the
// CR ends a and the NUL stops before b. All other bytes pass through unchanged.
void TestPageLines::splitsLines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArrayList>("lines");

    using L = QByteArrayList;
    QTest::newRow("cr lf ends a line") << QByteArray("a\r\nb") << L{"a", "b"};
    QTest::newRow("cr alone ends a line") << QByteArray("a\rb") << L{"a", "b"};
    QTest::newRow("lf alone ends a line") << QByteArray("a\nb") << L{"a", "b"};
    QTest::newRow("lf cr is two ends") << QByteArray("a\n\rb") << L{"a", "", "b"};
    QTest::newRow("cr cr lf is two ends") << QByteArray("a\r\r\nb") << L{"a", "", "b"};
    QTest::newRow("mixed ends") << QByteArray("a\rb\nc\r\nd") << L{"a", "b", "c", "d"};
    QTest::newRow("end at the end adds no line") << QByteArray("a\r\n") << L{"a"};
    QTest::newRow("two ends at the end add one empty line") << QByteArray("a\n\n") << L{"a", ""};
    QTest::newRow("empty text has no line") << QByteArray() << L{};
    QTest::newRow("a lone end is one empty line") << QByteArray("\r\n") << L{""};
    QTest::newRow("empty lines between") << QByteArray("\n\na") << L{"", "", "a"};
    QTest::newRow("nul ends the text") << QByteArray("a\nb\0c\nd", 7) << L{"a", "b"};
    QTest::newRow("nul first leaves nothing") << QByteArray("\0a\nb", 4) << L{};
    QTest::newRow("nul between cr and lf") << QByteArray("a\r\0\nb", 5) << L{"a"};
    QTest::newRow("bytes kept as they are")
        << QByteArray("\xff\t x \x80\"") << L{QByteArray("\xff\t x \x80\"")};
}

void TestPageLines::splitsLines()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArrayList, lines);
    QCOMPARE(splitPageLines(body), lines);
}

// Covers a 3 MiB line, 200000 numbered lines ending in LF for even numbers and CR LF for odd ones,
// and 500000 bare LFs. Those LFs give 500000 empty lines, because the last end adds none.
void TestPageLines::keepsLongAndManyLines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArrayList>("lines");

    const QByteArray longLine(3 * 1024 * 1024, 'x');
    QTest::newRow("one line of megabytes")
        << longLine + "\r\nend" << QByteArrayList{longLine, "end"};

    QByteArrayList many;
    QByteArray manyBody;
    for (int i = 0; i < 200000; ++i) {
        many.append(QByteArray::number(i));
        manyBody += QByteArray::number(i) + (i % 2 ? "\r\n" : "\n");
    }
    QTest::newRow("many short lines") << manyBody << many;
    QTest::newRow("many empty lines")
        << QByteArray(500000, '\n') << QByteArrayList(500000, QByteArray());
}

void TestPageLines::keepsLongAndManyLines()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArrayList, lines);
    const QByteArrayList split = splitPageLines(body);
    // The counts are compared first so that a wrong number of lines gives a short message.
    QCOMPARE(split.size(), lines.size());
    QVERIFY(split == lines);
}

QTEST_APPLESS_MAIN(TestPageLines)
#include "tst_PageLines.moc"
