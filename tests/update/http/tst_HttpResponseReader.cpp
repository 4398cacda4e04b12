// The response reader alone: every response is read the same whether the
// bytes come at once, one by one or in odd pieces.
#include "update/http/HttpResponseReader.h"

#include "tests/support/TestMain.h"

#include <QTest>

using norvale::update::HttpResponseReader;
using Step = HttpResponseReader::Step;

namespace {

// Holds what one read() run saw. `end` is "complete" or the error's name once a step ends the
// response, and "more" when none does. `heads` counts HeadComplete steps. `bodyCopied` turns true
// when a body block points outside the piece it came from. The other fields are copied from the
// reader after all input is spent.
struct Outcome {
    QString end; // "complete", "more" or the error's name
    int status = 0;
    QString reason;
    qint64 contentLength = -1;
    QByteArray location;
    QByteArray body;
    // readsResponses expects exactly 1 when the head was read and 0 otherwise, so a head reported
    // twice across piece borders shows up here.
    int heads = 0;
    bool bodyCopied = false;
};

// Turns an error into the text the tables use in their "end" column, so expected and actual ends
// compare as plain strings.
QString errorName(HttpResponseReader::Error error)
{
    switch (error) {
    case HttpResponseReader::Error::None: return QStringLiteral("none");
    case HttpResponseReader::Error::LineTooLong: return QStringLiteral("line too long");
    case HttpResponseReader::Error::BadStatusLine: return QStringLiteral("bad status line");
    case HttpResponseReader::Error::ClosedBeforeResponse:
        return QStringLiteral("closed before response");
    case HttpResponseReader::Error::ClosedBeforeDocument:
        return QStringLiteral("closed before document");
    }
    // Reached only for a value outside the enum; the empty text then matches no expected end.
    return {};
}

// Feeds `input` in pieces of `pieceSize` bytes (all at once for 0), then
// tells the reader the connection closed when `close` is set.
Outcome read(const QByteArray &input, qsizetype pieceSize, bool close)
{
    HttpResponseReader reader;
    Outcome outcome;
    // For pieceSize 0 the whole input is one piece, e.g. a 40-byte response gives size 40 and one
    // pass. The qMax keeps the stride at 1 or more.
    const qsizetype size = pieceSize > 0 ? pieceSize : qMax<qsizetype>(input.size(), 1);
    // Returns true only for Complete or Failed, and sets `end` then; HeadComplete, BodyBlock and
    // NeedMore leave it untouched.
    auto record = [&](const Step &step) {
        if (step.kind == Step::Complete)
            outcome.end = QStringLiteral("complete");
        else if (step.kind == Step::Failed)
            outcome.end = errorName(reader.error());
        return step.kind == Step::Complete || step.kind == Step::Failed;
    };
    bool ended = false;
    // Stops at the first ending step. E.g. 10 bytes in pieces of 7 give pieces at 0 (7 bytes) and
    // 7 (3 bytes).
    for (qsizetype at = 0; at < input.size() && !ended; at += size) {
        // A separate buffer per piece gives the bodyCopied check fixed bounds to compare block
        // pointers against.
        const QByteArray piece = input.mid(at, size);
        QByteArrayView rest(piece);
        // One piece can give several steps, e.g. HeadComplete and then a BodyBlock. The reader is
        // asked again until it needs more or the response ends.
        for (;;) {
            const Step step = reader.next(rest);
            if (step.kind == Step::HeadComplete)
                ++outcome.heads;
            if (step.kind == Step::BodyBlock) {
                outcome.body += step.body.toByteArray();
                // A block is a view into the bytes handed over, never a copy.
                if (step.body.data() < piece.constData() ||
                    step.body.data() + step.body.size() > piece.constData() + piece.size())
                    outcome.bodyCopied = true;
            }
            // Drops what the step took. Bytes still in `rest` when NeedMore comes are not passed
            // again with the next piece, so the reader must keep a partial line itself.
            rest = rest.sliced(step.consumed);
            // The assignment also ends the outer loop, so no bytes are passed after Complete or
            // Failed.
            if ((ended = record(step)) || step.kind == Step::NeedMore)
                break;
        }
    }
    // Reached when every piece was spent without an ending step.
    if (!ended) {
        // Bytes that complete the response without any more input.
        const Step step = reader.next({});
        ended = record(step);
    }
    // closed() is called only when the row asks for it and nothing ended yet. A row without a
    // length and without close therefore ends as "more".
    if (!ended && close)
        record(reader.closed());
    if (outcome.end.isEmpty())
        outcome.end = QStringLiteral("more");
    // Read after feeding, so a row checks the reader's final state. E.g. "closed inside the
    // headers" still expects status 200 and reason "OK".
    outcome.status = reader.statusCode();
    outcome.reason = reader.reasonPhrase();
    outcome.contentLength = reader.contentLength();
    outcome.location = reader.location();
    return outcome;
}

} // namespace

class TestHttpResponseReader : public QObject {
    Q_OBJECT
private slots:
    void readsResponses_data();
    void readsResponses();
    void lineBuffer_data();
    void lineBuffer();
    void closedAfterCompleteStaysComplete();
};

// Each row gives the input, whether the connection closes after it, and the expected end, status,
// reason, length, location and body.
void TestHttpResponseReader::readsResponses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("close");
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("body of the announced length ends the response")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello") << false << "complete"
        << 200 << "OK" << qint64(5) << QByteArray() << QByteArray("hello");
    // Only "he" is body. The rest, "llo", belongs to no field and does not turn the end into an
    // error.
    QTest::newRow("bytes after the announced length are not body")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhello") << false << "complete"
        << 200 << "OK" << qint64(2) << QByteArray() << QByteArray("he");
    // With close set, closed() turns the open-ended body into "complete", and the body is every
    // byte after the blank line.
    QTest::newRow("without a length the body runs to the close")
        << QByteArray("HTTP/1.0 200 OK\r\nServer: x\r\n\r\nline 1\r\nline 2\r\n") << true
        << "complete" << 200 << "OK" << qint64(-1) << QByteArray()
        << QByteArray("line 1\r\nline 2\r\n");
    QTest::newRow("without a length the response is open until the close")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\nabc") << false << "more" << 200 << "OK" << qint64(-1)
        << QByteArray() << QByteArray("abc");
    QTest::newRow("line feeds alone end lines")
        << QByteArray("HTTP/1.0 200 OK\ncontent-length: 3\n\nabc") << false << "complete" << 200
        << "OK" << qint64(3) << QByteArray() << QByteArray("abc");
    QTest::newRow("header names in any case, values trimmed")
        << QByteArray("HTTP/1.0 301 Moved\r\nLOCATION:   /next.htm  \r\ncOnTeNt-LeNgTh:\t0\r\n\r\n")
        << false << "complete" << 301 << "Moved" << qint64(0) << QByteArray("/next.htm")
        << QByteArray();
    QTest::newRow("reason phrase is all the text after the code")
        << QByteArray("HTTP/1.1 404 Not Found Here\r\nContent-Length: 0\r\n\r\n") << false
        << "complete" << 404 << "Not Found Here" << qint64(0) << QByteArray() << QByteArray();
    QTest::newRow("status line without a reason phrase")
        << QByteArray("HTTP/1.0 200\r\nContent-Length: 1\r\n\r\nx") << false << "complete" << 200
        << "" << qint64(1) << QByteArray() << QByteArray("x");
    // The announced 10 is still reported as contentLength, but the response is complete with an
    // empty body right after the head.
    QTest::newRow("no content answers carry no body whatever they announce")
        << QByteArray("HTTP/1.0 304 Not Modified\r\nContent-Length: 10\r\n\r\n") << false
        << "complete" << 304 << "Not Modified" << qint64(10) << QByteArray() << QByteArray();
    QTest::newRow("blank lines before the status line are skipped")
        << QByteArray("\r\n\r\nHTTP/1.0 200 OK\r\nContent-Length: 2\r\n\r\nok") << false
        << "complete" << 200 << "OK" << qint64(2) << QByteArray() << QByteArray("ok");
    // "12x" makes the length -1, so the body "abc" runs to the close as if no length were given.
    QTest::newRow("a length that is no number counts as none")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 12x\r\n\r\nabc") << true << "complete"
        << 200 << "OK" << qint64(-1) << QByteArray() << QByteArray("abc");
    QTest::newRow("a negative length counts as none")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: -4\r\n\r\nabc") << true << "complete"
        << 200 << "OK" << qint64(-1) << QByteArray() << QByteArray("abc");
    QTest::newRow("lines without a colon are passed over")
        << QByteArray("HTTP/1.0 200 OK\r\nnonsense\r\n folded: Content-Length: 9\r\n"
                      "Content-Length: 1\r\n\r\nz")
        << false << "complete" << 200 << "OK" << qint64(1) << QByteArray() << QByteArray("z");
    // 5000000000 does not fit a 32-bit int, and the expected value is a qint64. Closing after "ab"
    // gives "closed before document".
    QTest::newRow("large lengths are read whole")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 5000000000\r\n\r\nab") << true
        << "closed before document" << 200 << "OK" << qint64(5000000000) << QByteArray()
        << QByteArray("ab");

    // Status stays 0 and reason empty while no status line has been parsed.
    QTest::newRow("closed before any byte") << QByteArray() << true << "closed before response" << 0
                                            << "" << qint64(-1) << QByteArray() << QByteArray();
    QTest::newRow("closed inside the status line")
        << QByteArray("HTTP/1.0 20") << true << "closed before response" << 0 << "" << qint64(-1)
        << QByteArray() << QByteArray();
    // The status line was parsed (200 OK), but the head is unfinished, so the close counts as
    // before the response.
    QTest::newRow("closed inside the headers")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Len") << true << "closed before response" << 200
        << "OK" << qint64(-1) << QByteArray() << QByteArray();
    QTest::newRow("closed after the headers but before the blank line")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 4\r\n") << true
        << "closed before response" << 200 << "OK" << qint64(4) << QByteArray() << QByteArray();
    QTest::newRow("closed short of the announced length")
        << QByteArray("HTTP/1.0 200 OK\r\nContent-Length: 10\r\n\r\n12345") << true
        << "closed before document" << 200 << "OK" << qint64(10) << QByteArray()
        << QByteArray("12345");

    // Every bad-status row expects status 0, so nothing from a rejected line is kept.
    QTest::newRow("garbage instead of a status line")
        << QByteArray("Hello there\r\n\r\n") << true << "bad status line" << 0 << "" << qint64(-1)
        << QByteArray() << QByteArray();
    QTest::newRow("status code of two digits")
        << QByteArray("HTTP/1.0 20 OK\r\n\r\n") << true << "bad status line" << 0 << ""
        << qint64(-1) << QByteArray() << QByteArray();
    QTest::newRow("status code of four digits")
        << QByteArray("HTTP/1.0 2000 OK\r\n\r\n") << true << "bad status line" << 0 << ""
        << qint64(-1) << QByteArray() << QByteArray();
    QTest::newRow("no version") << QByteArray("HTTP/ 200 OK\r\n\r\n") << true << "bad status line"
                                << 0 << "" << qint64(-1) << QByteArray() << QByteArray();
    QTest::newRow("other protocol") << QByteArray("ICY 200 OK\r\n\r\n") << true << "bad status line"
                                    << 0 << "" << qint64(-1) << QByteArray() << QByteArray();
}

// Every row runs four times, whole and in pieces of 1, 2 and 7 bytes. The outcome must not change
// with where the piece borders fall, and no body block may be a copy.
void TestHttpResponseReader::readsResponses()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, close);
    QFETCH(QString, end);
    QFETCH(int, status);
    QFETCH(QString, reason);
    QFETCH(qint64, contentLength);
    QFETCH(QByteArray, location);
    QFETCH(QByteArray, body);

    for (const qsizetype pieceSize : {qsizetype(0), qsizetype(1), qsizetype(2), qsizetype(7)}) {
        const Outcome outcome = read(input, pieceSize, close);
        const QByteArray where = "pieces of " + QByteArray::number(pieceSize);
        QVERIFY2(outcome.end == end, where + ": ended " + outcome.end.toUtf8());
        QVERIFY2(outcome.status == status, where);
        QVERIFY2(outcome.reason == reason, where);
        QVERIFY2(outcome.contentLength == contentLength, where);
        QVERIFY2(outcome.location == location, where);
        QVERIFY2(outcome.body == body, where + ": body " + outcome.body);
        QVERIFY2(!outcome.bodyCopied, where);
        // Only these three ends follow a fully read head; the other ends come before it or instead
        // of it.
        const bool headRead = outcome.end == "complete" || outcome.end == "more" ||
                              outcome.end == "closed before document";
        QVERIFY2(outcome.heads == (headRead ? 1 : 0), where);
    }
}

// A line of exactly maxLineLength bytes, line end not counted, must be read, and one byte more
// must fail. E.g. the 13-byte "HTTP/1.0 200 " plus max − 13 'r' bytes fills the buffer exactly.
void TestHttpResponseReader::lineBuffer_data()
{
    const qsizetype max = HttpResponseReader::maxLineLength;
    const QByteArray statusStart = "HTTP/1.0 200 ";
    const QByteArray headerStart = "X-Filler: ";
    const QByteArray tail = "\r\nContent-Length: 2\r\n\r\nok";
    const QByteArray okStatus = "HTTP/1.0 200 OK\r\n";

    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("end");

    QTest::newRow("status line filling the buffer")
        << statusStart + QByteArray(max - statusStart.size(), 'r') + tail << "complete";
    QTest::newRow("status line one byte over the buffer")
        << statusStart + QByteArray(max - statusStart.size() + 1, 'r') + tail << "line too long";
    QTest::newRow("header line filling the buffer")
        << okStatus + headerStart + QByteArray(max - headerStart.size(), 'h') + tail << "complete";
    QTest::newRow("header line one byte over the buffer")
        << okStatus + headerStart + QByteArray(max - headerStart.size() + 1, 'h') + tail
        << "line too long";
    // tail.mid(2) drops the leading "\r\n", so the filled line ends in a lone "\n".
    QTest::newRow("header line ending in a lone line feed, filling the buffer")
        << okStatus + headerStart + QByteArray(max - headerStart.size(), 'h') + "\n" + tail.mid(2)
        << "complete";
    // Three buffers' worth of bytes with no line end must fail on length alone, as the row feeds
    // no close.
    QTest::newRow("endless line without a line end")
        << okStatus + QByteArray(3 * max, 'h') << "line too long";
    // 2000 lines of 112 bytes each (10 + 100 + 2) make about 224000 header bytes, so the limit
    // counts per line and not for the whole head.
    QTest::newRow("many header lines, each within the buffer")
        << okStatus + QByteArray("X-Filler: " + QByteArray(100, 'h') + "\r\n").repeated(2000) +
               tail.mid(2)
        << "complete";
}

// Pieces of 1000 put most piece borders inside the long lines. Without close, a complete row must
// still yield the body "ok".
void TestHttpResponseReader::lineBuffer()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, end);
    for (const qsizetype pieceSize : {qsizetype(0), qsizetype(1), qsizetype(1000)}) {
        const Outcome outcome = read(input, pieceSize, false);
        QVERIFY2(outcome.end == end,
                 "pieces of " + QByteArray::number(pieceSize) + ": ended " + outcome.end.toUtf8());
        if (end == "complete")
            QCOMPARE(outcome.body, QByteArray("ok"));
    }
}

// After Content-Length 0 the response is complete, and the trailing "extra" is not body. Later
// bytes and a close must keep reporting Complete and set no error.
void TestHttpResponseReader::closedAfterCompleteStaysComplete()
{
    HttpResponseReader reader;
    const QByteArray input = "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\nextra";
    QByteArrayView rest(input);
    Step step;
    // Steps past HeadComplete until the reader reports something else, which must be Complete.
    do {
        step = reader.next(rest);
        rest = rest.sliced(step.consumed);
    } while (step.kind == Step::HeadComplete);
    QCOMPARE(step.kind, Step::Complete);
    QCOMPARE(reader.next("more bytes").kind, Step::Complete);
    QCOMPARE(reader.closed().kind, Step::Complete);
    QCOMPARE(reader.error(), HttpResponseReader::Error::None);
}

NORVALE_TEST_MAIN(TestHttpResponseReader)
#include "tst_HttpResponseReader.moc"
