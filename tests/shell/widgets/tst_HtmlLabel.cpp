/*
 * Tests the rich-text label. Pressing a link opens or signals its target. The pointer turns to a
 * hand over links. Font sizes, bold and link styling come out at the expected pixel sizes, line
 * breaks and space runs survive, and the text wraps to the label's width. The label's HTML
 * conversion, labelHtmlToRichText, is checked against a regular-expression reference, both on
 * hand-picked edge cases and on thousands of inputs built from fragments by a seeded generator.
 * Helpers find a link the way a pointer would, read a word's character format, and escape strings
 * so a failing input can be pasted back.
 */
#include "shell/widgets/HtmlLabel.h"
#include "shell/widgets/HtmlToRichText.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/TestMain.h"

#include <QAbstractTextDocumentLayout>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>

using namespace norvale;
using norvale::test::FakeDesktop;

namespace {

// Shared link target for the press, cursor and wrapping tests; other press rows put their own
// target into the same paragraph.
const QString vendorLink = QStringLiteral("http://www.norvaleweb.example/index.php?ref=kelvo100");

// Builds one font-size-2 paragraph whose only anchor points at the given target, with two spaces
// after its first sentence, so tests can vary the link while the text and layout stay fixed.
QString paragraphWithLink(const QString &target)
{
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
    // Samples every second pixel, row by row from the top-left, and returns the first hit; callers
    // reject the {-1, -1} miss by checking x.
    for (int y = 0; y < label.height(); y += 2)
        for (int x = 0; x < label.width(); x += 2)
            if (label.anchorAt({x, y}) == target)
                return {x, y};
    return {-1, -1};
}

// The character format of the first occurrence of a word in the label.
QTextCharFormat formatOf(const HtmlLabel &label, const QString &word)
{
    // find selects the first match, and charFormat reads the format at the cursor's position, the
    // end of that selection, so the word's last character decides; each tested word has one format
    // throughout.
    QTextCursor cursor = label.document()->find(word);
    return cursor.charFormat();
}

// The labels' HTML made ready for rich text by regular expressions, as the
// program once did it: the reference the hand-written scanner must equal on
// every input. The pattern's \b, \s and \d are ASCII-only, while its case
// folding is Unicode's ("ſ" is an "s"); the scanner has to follow both.
namespace reference {

QString fontSizeStyle(int htmlSize)
{
    // Point sizes for HTML font sizes 1 to 7, indexed by size minus one.
    static const int points[] = {8, 10, 12, 14, 18, 24, 36};
    // Out of range gives an empty string, so the caller drops the size attribute without putting
    // any style in its place.
    if (htmlSize < 1 || htmlSize > 7)
        return {};
    // Points to pixels at 96 per inch, rounded half up by adding 36 (half of 72) before the
    // integer division: size 2 is 10 pt, (960 + 36) / 72 = 13 px; size 1 is 8 pt, (768 + 36) / 72
    // = 11 px.
    return QStringLiteral("style=\"font-size:%1px\"").arg((points[htmlSize - 1] * 96 + 36) / 72);
}

QString translateFontSizes(const QString &html)
{
    // Group 1 is the tag up to the size attribute. Group 2 is an optional opening quote that the
    // backreference demands again after group 3's digits. [^>] keeps the match inside one tag, and
    // its laziness makes the first size in a tag the one rewritten.
    static const QRegularExpression fontSize(
        QStringLiteral(R"((<font\b[^>]*?)\bsize\s*=\s*(["']?)(\d+)\2)"),
        QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : fontSize.globalMatch(html)) {
        result += QStringView(html).mid(copied, match.capturedStart() - copied);
        // The size name, =, quotes and digits disappear: <font size="2"> becomes <font
        // style="font-size:13px">. toInt yields 0 for digits past the int range, so such sizes are
        // dropped; 0002 parses as 2.
        result += match.captured(1) + fontSizeStyle(match.captured(3).toInt());
        copied = match.capturedEnd();
    }
    // Appends what follows the last match, or the whole input when nothing matched.
    result += QStringView(html).mid(copied);
    return result;
}

QString keepSpaceRuns(const QString &text)
{
    // Only the ASCII space counts; tabs and no-break spaces pass through unchanged.
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : run.globalMatch(text)) {
        result += QStringView(text).mid(copied, match.capturedStart() - copied);
        // A run of n spaces becomes n - 1 no-break entities and one ordinary space, so the shown
        // text keeps all n: three spaces turn into &nbsp;&nbsp; and a space.
        result += QStringLiteral("&nbsp;").repeated(match.capturedLength() - 1) + u' ';
        copied = match.capturedEnd();
    }
    result += QStringView(text).mid(copied);
    return result;
}

QString labelHtmlToRichText(const QString &html)
{
    // A tag runs from < to the nearest >; a < with no later > is no tag, so the spaces after it
    // are treated as text.
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // Sizes are rewritten over the whole input first, and tags are then found in that result, so
    // the space pass sees tags as the size rewrite left them.
    const QString sized = translateFontSizes(html);
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : tag.globalMatch(sized)) {
        // Only text between tags gets the space treatment; each tag is copied verbatim, keeping
        // spaces inside attributes as they are.
        result += keepSpaceRuns(sized.mid(copied, match.capturedStart() - copied));
        result += match.captured();
        copied = match.capturedEnd();
    }
    // The tail after the last tag, or the whole text when there are no tags, goes through the same
    // pass.
    return result + keepSpaceRuns(sized.mid(copied));
}

} // namespace reference

// The text with its control characters and everything outside ASCII as
// \uXXXX, so a failing input can be pasted back into a test.
QString escaped(const QString &text)
{
    QString result;
    // Iterates UTF-16 code units, so a character outside the basic plane comes out as two escapes,
    // one per surrogate, and a lone surrogate as one.
    for (QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'\\')
            result += c;
        else
            result += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return result;
}

} // namespace

// Each row-driven test slot is paired with its _data slot, as QTest expects.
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
    void sameAsRegularExpressions_data();
    void sameAsRegularExpressions();
    void sameAsRegularExpressionsOnGeneratedHtml();
};

void TestHtmlLabel::press_data()
{
    // Columns: the link's target, the mouse button, whether the press lands on the link or beside
    // it, and the targets expected to be opened through the desktop and emitted through
    // anchorClicked.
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
    // Without a scheme the target is not opened; the label only emits anchorClicked with it.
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

    // FakeDesktop records the opened targets and the beeps that are read back below.
    FakeDesktop desktop;
    HtmlLabel label;
    // A fixed size keeps the paragraph's layout, and so the link's position, the same on every
    // run.
    label.resize(316, 78);
    label.setHtml(paragraphWithLink(target));
    QSignalSpy anchorClicked(&label, &HtmlLabel::anchorClicked);

    const QPoint link = pointOnLink(label, target);
    QVERIFY(link.x() >= 0);
    const QPoint beside(2, 2); // the first word of the text
    // Guards the premise that the beside point is off every link, so that row really tests a miss.
    QVERIFY(label.anchorAt(beside).isEmpty());
    QTest::mousePress(&label, button, {}, onLink ? link : beside);
    // Opened on the press already.
    QCOMPARE(desktop.openedTargets, opened);
    QTest::mouseRelease(&label, button, {}, onLink ? link : beside);

    // The release at the same point must not open the target a second time.
    QCOMPARE(desktop.openedTargets, opened);
    QStringList signalledTargets;
    // Each spy entry is one emission, and its first argument is the target.
    for (const QList<QVariant> &arguments : anchorClicked)
        signalledTargets << arguments.at(0).toString();
    QCOMPARE(signalledTargets, signalled);
    // No row may beep, not even a press beside the link.
    QCOMPARE(desktop.beeps, 0);
}

void TestHtmlLabel::cursorFollowsLinks()
{
    // The label sits in a shown, exposed window, because the cursor test relies on pointer moves
    // over a visible widget.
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
    // QTRY_COMPARE polls, since the cursor changes only after the event loop has handled the move.
    QTRY_COMPARE(label->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(label, link);
    QTRY_COMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(label, QPoint(2, 2));
    QTRY_COMPARE(label->cursor().shape(), Qt::ArrowCursor);
    // Hovering the link must not show its target as a tooltip.
    QVERIFY(label->toolTip().isEmpty());
}

void TestHtmlLabel::formats_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("word");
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
    // The innermost font's size applies to the word.
    QTest::newRow("sizes of nested fonts")
        << "<p><font size=\"2\">Visit<br><font size=\"1\">   word</font></font></p>"
        << "word" << 11 << false << false;
    // Without a size the word keeps the 9 pt widget font: 9 × 96 / 72 = 12 px.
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
    // A fixed family and size keep the expected pixels and the family check independent of the
    // platform's default font.
    label.setFont(QFont("Arial", 9));
    label.resize(314, 100);
    label.setHtml(html);

    const QTextCharFormat format = formatOf(label, word);
    // Fields the character format leaves unset are filled from the document's default font, which
    // the test expects to carry the widget's Arial 9 pt.
    const QFont font = format.font().resolve(label.document()->defaultFont());
    // Label sizes are whole pixels, 10 pt being 13 px as the layout has it.
    const int drawn = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96 / 72);
    QCOMPARE(drawn, pixels);
    QCOMPARE(font.bold(), bold);
    QCOMPARE(font.family(), QString("Arial"));
    // A link is both an anchor and underlined, and a plain word is neither.
    QCOMPARE(format.isAnchor(), link);
    QCOMPARE(font.underline(), link);
    if (link)
        QCOMPARE(format.foreground().color(), QColor(Qt::blue));
}

void TestHtmlLabel::lineBreaks_data()
{
    // QTextDocument gives each <br> as U+2028 in its raw text.
    const QChar lineBreak = QChar::LineSeparator;
    // Three spaces as the label keeps them: two no-break spaces, then one ordinary space.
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
    // The doubled spaces sit inside tags, so the text holds only the single space between x and y.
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
    // toRawText keeps no-break spaces and line separators, which toPlainText would turn into
    // ordinary spaces and newlines.
    QCOMPARE(label.document()->toRawText(), shown);
}

void TestHtmlLabel::wrapsToWidth()
{
    HtmlLabel label;
    label.resize(120, 200);
    label.setHtml(paragraphWithLink(vendorLink));
    // A document no wider than the label shows the text was wrapped to it rather than laid out on
    // one line.
    QVERIFY(label.document()->size().width() <= 120);
    const qreal narrowHeight = label.document()->size().height();

    label.resize(316, 200);
    // Resizing must lay the text out again: a wider label needs fewer lines, hence less height.
    QVERIFY(label.document()->size().height() < narrowHeight);
    // The text starts at the top-left corner.
    QCOMPARE(label.document()->documentLayout()->blockBoundingRect(label.document()->begin()).top(),
             0.0);
}

void TestHtmlLabel::sameAsRegularExpressions_data()
{
    QTest::addColumn<QString>("html");

    QTest::newRow("empty") << "";
    QTest::newRow("quoted size") << "<p><font size=\"2\">x</font></p>";
    QTest::newRow("single-quoted size") << "<font size='3'>x</font>";
    QTest::newRow("unquoted size") << "<font size=1>x</font>";
    QTest::newRow("capitals") << "<P><FONT SIZE=2><B>x</B></FONT></P>";
    QTest::newRow("mixed case") << "<Font SiZe=\"4\">x";
    QTest::newRow("whitespace around =") << "<font size \t= \n \"2\">x";
    QTest::newRow("vertical tab, form feed and return around =")
        << "<font size\v=\f2>x<font size\r=\r\n3>y";
    QTest::newRow("no-break space before = is no whitespace") << "<font size\u00a0=2>x";
    QTest::newRow("other attributes before size") << "<font face=\"Arial\" color=red size=2>x";
    QTest::newRow("other attributes after size") << "<font size=2 face=\"Arial\">x";
    QTest::newRow("size as end of a word: fontsize") << "<font fontsize=2>x";
    QTest::newRow("size as end of a word: xsize, then a real size") << "<font xsize=2 size=3>x";
    QTest::newRow("size after an underscore") << "<font _size=2>x";
    QTest::newRow("size after a digit") << "<font 1size=2>x";
    QTest::newRow("size after a quote") << "<font a=\"b\"size=2>x";
    QTest::newRow("sizes as start of a word") << "<font sizes=2>x";
    QTest::newRow("fontx is no font tag") << "<fontx size=2>x";
    QTest::newRow("font_ is no font tag") << "<font_ size=2>x";
    QTest::newRow("font followed by a letter outside ASCII") << "<font\u00e9 size=2>x";
    // With no boundary between font and size, neither \b holds, so nothing is rewritten.
    QTest::newRow("size right after font") << "<fontsize=2>x";
    QTest::newRow("long s is an s, and no word character")
        << "<font \u017fize=2>x<font a\u017fize=2>y";
    QTest::newRow("long s right after font") << "<font\u017fize=2>x";
    QTest::newRow("dotless i is no i") << "<font s\u0131ze=2>x";
    QTest::newRow("Kelvin sign in FONT") << "<\u212aont size=2>x<FONT SIZE=2>";
    QTest::newRow("mismatched quotes, double then single") << "<font size=\"3'>x";
    QTest::newRow("mismatched quotes, single then double") << "<font size='3\">x";
    QTest::newRow("mismatched quotes, then a good size") << "<font size=\"3' size='4'>x";
    QTest::newRow("opening quote only") << "<font size=\"3>x";
    QTest::newRow("closing quote only") << "<font size=3\">x";
    QTest::newRow("quote and no digits") << "<font size=\"\">x";
    QTest::newRow("digits run into a letter, unquoted") << "<font size=2em>x";
    QTest::newRow("digits run into a letter, quoted") << "<font size=\"2em\">x";
    QTest::newRow("size 0 drops the attribute") << "<font size=0>x";
    QTest::newRow("size 8 drops the attribute") << "<font size=\"8\">x";
    QTest::newRow("size 7") << "<font size=7>x";
    QTest::newRow("leading zeros") << "<font size=0002>x";
    QTest::newRow("multi-digit size") << "<font size=12>x";
    QTest::newRow("size past int") << "<font size=99999999999999999999>x";
    // toInt fails on this value rather than wrapping to 2, so the reference drops the attribute.
    QTest::newRow("size 2 past 2^32") << "<font size=4294967298>x";
    QTest::newRow("Arabic-Indic digit is no digit") << "<font size=\u0663>x";
    QTest::newRow("fullwidth digit is no digit") << "<font size=\uff12>x";
    QTest::newRow("sign before the digits") << "<font size=+2><font size=-1>x";
    QTest::newRow("no = sign") << "<font size 2>x";
    QTest::newRow("two = signs") << "<font size==2>x";
    QTest::newRow("two sizes in one tag: the first is rewritten") << "<font size=2 size=3>x";
    QTest::newRow("several font tags")
        << "<font size=1>a</font> <font size=\"2\">b<FONT SIZE='3'>c";
    // [^>] lets the match start at the first <font, so group 1 carries both tag starts.
    QTest::newRow("font tag inside a font tag") << "<font <font size=2>x";
    QTest::newRow("size in the next tag is not this tag's") << "<font><b size=2>x";
    QTest::newRow("unterminated font tag") << "<font size=2";
    QTest::newRow("unterminated font tag with spaces") << "<font  size=2   x";
    // The > inside the quoted face ends the tag for the pattern, so the size after it belongs to
    // no font tag.
    QTest::newRow("> inside quotes ends the tag") << "<font face=\"a>b\" size=2>x";
    QTest::newRow("size inside a quoted value") << "<font face=\"size=2\">x";
    QTest::newRow("size outside any tag") << "size=2 <b>font size=2</b>";
    // The / between < and font keeps the pattern's <font from matching.
    QTest::newRow("closing font tag") << "</font size=2>";
    QTest::newRow("two spaces") << "a  b";
    QTest::newRow("one space") << "a b";
    QTest::newRow("five spaces at both ends") << "     a     ";
    QTest::newRow("spaces inside tags are never rewritten") << "<p  class=x>  a  </p  >";
    QTest::newRow("spaces on both sides of a tag") << "a  <b>  c";
    QTest::newRow("tabs are not spaces") << "a\t\tb \t c";
    QTest::newRow("no-break spaces are not spaces") << "a\u00a0\u00a0b";
    QTest::newRow("unterminated tag: its spaces are text") << "a  <b  c  ";
    QTest::newRow("> alone") << "a  >  b";
    QTest::newRow("< after the last >") << "<b>  x  <  y";
    QTest::newRow("empty tag") << "<>  <>";
    // Size 9 is out of range, so the rewrite removes size = 9 and the spaces on both its sides
    // stay together inside the tag, while the text after the tag still has its run rewritten.
    QTest::newRow("spaces in a tag that the size rewrite shortens")
        << "<font  size = 9  face=x>  y";
    QTest::newRow("text outside the basic plane") << "\U0001F600  <font size=2>\U0001F600";
    // 0x1c is a control character; only a real < may start a tag or a font match.
    QTest::newRow("a control character is no <") << QChar(0x1c) + QStringLiteral("font size=2>") +
                                                        QChar(0x1c) +
                                                        QStringLiteral("FONT SIZE=2>");
    QTest::newRow("a noncharacter is valid text") << "<font size=2>  \uffff  ";
    QTest::newRow("lone surrogate") << QStringLiteral("<font size=2>  ") + QChar(0xd800);
}

void TestHtmlLabel::sameAsRegularExpressions()
{
    QFETCH(QString, html);
    QCOMPARE(escaped(labelHtmlToRichText(html)), escaped(reference::labelHtmlToRichText(html)));
}

void TestHtmlLabel::sameAsRegularExpressionsOnGeneratedHtml()
{
    // Fragments that meet at the edges of the rules: the tag's name and its
    // word boundary, the attribute's name and its boundaries, quotes that
    // match or not, digits, tag ends, runs of spaces and what is not a space.
    const QStringList fragments{
        "<font", "<FONT ",  "<font ", "<Font", " size",  "size",   "SIZE",   "\u017fize", "=",
        " = ",   "\"",      "'",      "0",     "1",      "2",      "7",      "8",         "12",
        ">",     "<",       "  ",     "   ",   " ",      "\t",     "\v",     "b",         "x",
        "_",     "</font>", "<p>",    "a",     "\u00e9", "\u00a0", "\u0663", "font",      "z"};
    // Loose fragments seldom line up into a whole attribute, so a third of
    // the pieces are attempts at one, each part drawn with its odd variants.
    const QList<QStringList> attempt{
        {"<font", "<font ", "<FONT ", "<fontx ", "<font a=\"b\" ", "<font a=\">\" ", ""},
        {"size", " size", " SIZE", " xsize", " fontsize", " \u017fize", " sizes"},
        {"=", " = ", "\t=", "", "=="},
        {"\"", "'", "", ""},
        {"2", "1", "7", "0", "8", "12", "", "x"},
        {"\"", "'", "", "", ">"}};
    // A fixed seed makes every run draw the same 5000 inputs, so a failure can be reproduced.
    QRandomGenerator random(20261217);
    const auto pick = [&random](const QStringList &list) {
        // bounded(n) yields 0 to n - 1, so each element is equally likely.
        return list.at(random.bounded(int(list.size())));
    };
    int sizesRewritten = 0;
    int runsKept = 0;
    for (int i = 0; i < 5000; ++i) {
        QString html;
        // Each input joins 1 to 11 pieces, the upper bound being exclusive.
        const int length = random.bounded(1, 12);
        for (int j = 0; j < length; ++j) {
            // On average one piece in three is a whole attempt, one pick from each of the six
            // parts in order, such as "<FONT " + " size" + " = " + "'" + "12" + "'".
            if (random.bounded(3) == 0) {
                for (const QStringList &part : attempt)
                    html += pick(part);
            } else {
                html += pick(fragments);
            }
        }
        const QString expected = reference::labelHtmlToRichText(html);
        const QString actual = labelHtmlToRichText(html);
        // Stops at the first mismatch and reports the input, the scanner's output and the
        // reference's, all escaped.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("input \"%1\": \"%2\", expected \"%3\"")
                                 .arg(escaped(html), escaped(actual), escaped(expected))));
        // Both counts come from the reference's output; &nbsp; is counted per entity, so a run of
        // three spaces adds two.
        sizesRewritten += expected.count(QStringLiteral("font-size:"));
        runsKept += expected.count(QStringLiteral("&nbsp;"));
    }
    // The inputs reached both rewrites often enough to have shown a fault.
    QVERIFY2(sizesRewritten >= 100, qPrintable(QString::number(sizesRewritten)));
    QVERIFY2(runsKept >= 1000, qPrintable(QString::number(runsKept)));
}

NORVALE_TEST_MAIN(TestHtmlLabel)
#include "tst_HtmlLabel.moc"
