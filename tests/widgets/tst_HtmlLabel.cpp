/*
 * Exercises `HtmlLabel` offscreen against a `FakeDesktop`. Mouse presses on a link either open its
 * target or emit `anchorClicked`, depending on the target's form. The pointer turns into a hand
 * only over links. HTML font sizes, bold and links map to concrete character formats. Line breaks
 * and runs of spaces survive into the document's raw text, and the layout wraps to the label's
 * width. Links are located by scanning the laid-out label rather than from fixed coordinates, so
 * the tests hold whatever font metrics the platform gives.
 */
#include "shell/widgets/HtmlLabel.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TestMain.h"

#include <QAbstractTextDocumentLayout>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>

using namespace norvale;
using norvale::test::FakeDesktop;

namespace {

// A target with a scheme and "://", which the press rows expect to be opened rather than only
// signalled.
const QString vendorLink = QStringLiteral("http://www.norvaleweb.example/index.php?ref=kelvo100");

QString paragraphWithLink(const QString &target)
{
    // The text keeps two spaces after "site!" and ends with a `<br>`, as the label's real content
    // does. `%1` becomes the link target.
    return QStringLiteral("<p><font size=\"2\">It's easy to put financial calculators on your "
                          "web site!  With a few lines of HTML and <a href=\"%1\">Norvale</a> "
                          "online calculators you can quickly give your visitors useful tools."
                          "<br></font></p>")
        .arg(target);
}

// A point over the link with that target, found the way a user would: by
// moving over the label.
QPoint pointOnLink(const HtmlLabel &label, const QString &target)
{
    // Samples every second pixel in both directions, row by row from the top. It returns the first
    // point whose anchor is the target, so callers get the link's top-left area.
    for (int y = 0; y < label.height(); y += 2)
        for (int x = 0; x < label.width(); x += 2)
            if (label.anchorAt({x, y}) == target)
                return {x, y};
    // No point found is reported as (-1, -1), which the tests reject by checking `x() >= 0`.
    return {-1, -1};
}

// The character format of the first occurrence of a word in the label.
QTextCharFormat formatOf(const HtmlLabel &label, const QString &word)
{
    // `find` selects the first match, and `charFormat` reports the format at the cursor's
    // position, which after a match is the word's last letter. A word inside a link or a bold run
    // therefore carries that run's format.
    QTextCursor cursor = label.document()->find(word);
    return cursor.charFormat();
}

} // namespace

class TestHtmlLabel : public QObject {
    Q_OBJECT
private slots:
    void press_data();
    void press();
    void cursorFollowsLinks();
    void formats_data();
    void formats();
    void lineBreaks_data();
    void lineBreaks();
    void wrapsToWidth();
};

// Every mouse button opens a target with a scheme, including `mailto:` which has no "//". A target
// without a scheme only emits `anchorClicked`, and a press away from the link neither opens nor
// signals.
void TestHtmlLabel::press_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("onLink");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("signalled");

    QTest::newRow("left press opens a web link")
        << vendorLink << Qt::LeftButton << true << QStringList{vendorLink} << QStringList{};
    QTest::newRow("right press opens it too")
        << vendorLink << Qt::RightButton << true << QStringList{vendorLink} << QStringList{};
    QTest::newRow("middle press opens it too")
        << vendorLink << Qt::MiddleButton << true << QStringList{vendorLink} << QStringList{};
    QTest::newRow("a mail link opens")
        << "mailto:support@brannick.example" << Qt::LeftButton << true
        << QStringList{"mailto:support@brannick.example"} << QStringList{};
    QTest::newRow("any scheme with :// opens")
        << "ftp://files.example/x" << Qt::LeftButton << true << QStringList{"ftp://files.example/x"}
        << QStringList{};
    QTest::newRow("a target without scheme is only signalled")
        << "www.norvaleweb.example/index.php" << Qt::LeftButton << true << QStringList{}
        << QStringList{"www.norvaleweb.example/index.php"};
    QTest::newRow("a press beside the link does nothing")
        << vendorLink << Qt::LeftButton << false << QStringList{} << QStringList{};
}

void TestHtmlLabel::press()
{
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, onLink);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, signalled);

    FakeDesktop desktop;
    HtmlLabel label;
    // The size the label has in the program's window. `pointOnLink` only scans inside this
    // rectangle, so the link must fit in it.
    label.resize(316, 78);
    label.setHtml(paragraphWithLink(target));
    QSignalSpy anchorClicked(&label, &HtmlLabel::anchorClicked);

    const QPoint link = pointOnLink(label, target);
    QVERIFY(link.x() >= 0);
    // (2, 2) falls on the first word of the paragraph, and the next line proves it carries no
    // anchor before it is used as the miss point.
    const QPoint beside(2, 2); // the first word of the text
    QVERIFY(label.anchorAt(beside).isEmpty());
    QTest::mousePress(&label, button, {}, onLink ? link : beside);
    // Opened on the press already.
    QCOMPARE(desktop.openedTargets, opened);
    // Comparing the same list again after the release proves the release does not open the target
    // a second time.
    QTest::mouseRelease(&label, button, {}, onLink ? link : beside);

    QCOMPARE(desktop.openedTargets, opened);
    QStringList signalledTargets;
    // Each spy entry holds the arguments of one emission, and its first argument is the target.
    // Several emissions would show up as repeated targets.
    for (const QList<QVariant> &arguments : anchorClicked)
        signalledTargets << arguments.at(0).toString();
    QCOMPARE(signalledTargets, signalled);
    // No row may beep, not even the press beside the link.
    QCOMPARE(desktop.beeps, 0);
}

void TestHtmlLabel::cursorFollowsLinks()
{
    // The label sits inside a shown, exposed window at (10, 10). Cursor changes come from real
    // move events on a visible widget, and the move positions below are in the label's own
    // coordinates.
    QWidget window;
    window.resize(330, 100);
    auto *label = new HtmlLabel(&window);
    label->setGeometry(10, 10, 316, 78);
    label->setHtml(paragraphWithLink(vendorLink));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint link = pointOnLink(*label, vendorLink);
    QVERIFY(link.x() >= 0);

    QTest::mouseMove(label, QPoint(2, 2));
    // `QTRY_COMPARE` polls, because the shape may change only after the move event has been
    // processed.
    QTRY_COMPARE(label->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(label, link);
    QTRY_COMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(label, QPoint(2, 2));
    QTRY_COMPARE(label->cursor().shape(), Qt::ArrowCursor);
    // Hovering a link changes only the cursor and never sets a tooltip with the target.
    QVERIFY(label->toolTip().isEmpty());
}

void TestHtmlLabel::formats_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("word");
    // Expected sizes are whole pixels at 96 dpi: 10 pt is 13.33 and rounds to 13, 8 pt is 10.67
    // and rounds to 11. The widget's 9 pt font gives 12.
    QTest::addColumn<int>("pixels"); // at 96 dots per inch
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("link");

    QTest::newRow("size 2 is 10 pt") << "<p><font size=\"2\">word</font></p>"
                                     << "word" << 13 << false << false;
    QTest::newRow("size 1 is 8 pt") << "<p><font size=\"1\">word</font></p>"
                                    << "word" << 11 << false << false;
    QTest::newRow("capital tags, unquoted size") << "<P><FONT SIZE=1><B>word</B></FONT></P>"
                                                 << "word" << 11 << true << false;
    QTest::newRow("bold link at size 2")
        << "<p><font size=\"2\"><b><a href=\"http://x.example/\">Install</a></b><br></font></p>"
        << "Install" << 13 << true << true;
    // The inner `<font size="1">` overrides the outer size 2 for "word", so nesting yields 11 px,
    // not 13.
    QTest::newRow("sizes of nested fonts")
        << "<p><font size=\"2\">Visit<br><font size=\"1\">   word</font></font></p>"
        << "word" << 11 << false << false;
    QTest::newRow("no font tag: the widget's font") << "<p>word</p>"
                                                    << "word" << 12 << false << false;
}

void TestHtmlLabel::formats()
{
    QFETCH(QString, html);
    QFETCH(QString, word);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(bool, link);

    HtmlLabel label;
    // Arial 9 is set so the row without a font tag has a known size (12 px) and every row can
    // check that the family is kept.
    label.setFont(QFont("Arial", 9));
    label.resize(314, 100);
    label.setHtml(html);

    const QTextCharFormat format = formatOf(label, word);
    // `resolve` fills attributes the character format left unset from the document's default font.
    // A format with no size or family then reports the widget's own.
    const QFont font = format.font().resolve(label.document()->defaultFont());
    // Label sizes are whole pixels, 10 pt being 13 px as the layout has it.
    const int drawn = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
    QCOMPARE(drawn, pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.family(), QString("Arial"));
    QCOMPARE(format.isAnchor(), link);
    // Links must be anchors, underlined and blue, while plain words must be neither anchors nor
    // underlined.
    QCOMPARE(font.underline(), link);
    if (link)
        QCOMPARE(format.foreground().color(), QColor(Qt::blue));
}

void TestHtmlLabel::lineBreaks_data()
{
    // A `<br>` becomes U+2028 in the raw text. Leading spaces become two no-break spaces and one
    // normal space, and two spaces after a sentence become a no-break space plus a space, so the
    // layout cannot collapse them.
    const QChar lineBreak = QChar::LineSeparator;
    const QString threeSpaces = QString(2, QChar::Nbsp) + u' ';
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");

    QTest::newRow("br") << "<p>one<br>two</p>" << QString("one") + lineBreak + "two";
    QTest::newRow("self-closing br") << "<p>one<br/>two</p>" << QString("one") + lineBreak + "two";
    QTest::newRow("capital BR") << "<p>one<BR>two</p>" << QString("one") + lineBreak + "two";
    QTest::newRow("spaces that start a line are kept")
        << "<p>Site!<br><br>   Mortgage<br>   Auto Loan</p>"
        << QString("Site!") + lineBreak + lineBreak + threeSpaces + "Mortgage" + lineBreak +
               threeSpaces + "Auto Loan";
    QTest::newRow("two spaces after a sentence are kept")
        << "<p>web site!  With a <b>few  lines</b></p>"
        << QString("web site!") + QChar::Nbsp + " With a few" + QChar::Nbsp + " lines";
    // Double spaces inside tag markup are not text and must not turn into no-break spaces, so the
    // result is just "x y".
    QTest::newRow("spaces inside tags are left alone")
        << "<p><font  size=\"1\">x</font> <a  href=\"http://a.example/\">y</a></p>"
        << "x y";
}

void TestHtmlLabel::lineBreaks()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    HtmlLabel label;
    label.resize(314, 100);
    label.setHtml(html);
    // `toRawText` keeps U+2028 and no-break spaces as they are, which `toPlainText` would replace,
    // so the comparison sees exactly what is laid out.
    QCOMPARE(label.document()->toRawText(), shown);
}

void TestHtmlLabel::wrapsToWidth()
{
    HtmlLabel label;
    // At 120 px the paragraph must wrap to fit inside the label's width.
    label.resize(120, 200);
    label.setHtml(paragraphWithLink(vendorLink));
    QVERIFY(label.document()->size().width() <= 120);
    const qreal narrowHeight = label.document()->size().height();

    label.resize(316, 200);
    // Widening the label must relayout the document, so fewer lines make it shorter than the
    // narrow height.
    QVERIFY(label.document()->size().height() < narrowHeight);
    // The text starts at the top-left corner.
    QCOMPARE(label.document()->documentLayout()->blockBoundingRect(label.document()->begin()).top(),
             0.0);
}

NORVALE_TEST_MAIN(TestHtmlLabel)
#include "tst_HtmlLabel.moc"
