#include "shell/widgets/HtmlToRichText.h"

#include <QRegularExpression>

#include <array>
#include <functional>

namespace norvale {

namespace {

using Rewrite = std::function<QString(QStringView)>;

// The text with every match of the pattern passed through onMatch and every
// stretch between matches through between.
QString rewrite(
    const QString &text, const QRegularExpression &pattern,
    const std::function<QString(const QRegularExpressionMatch &)> &onMatch,
    const Rewrite &between = [](QStringView stretch) { return stretch.toString(); })
{
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text)) {
        result += between(QStringView(text).mid(copied, match.capturedStart() - copied));
        result += onMatch(match);
        copied = match.capturedEnd();
    }
    result += between(QStringView(text).mid(copied));
    return result;
}

QString translateFontSizes(const QString &html)
{
    // The size attribute of a font tag, quoted or not, in any letter case.
    static const QRegularExpression fontSize(
        QStringLiteral(R"((<font\b[^>]*?)\bsize\s*=\s*(["']?)(\d+)\2)"),
        QRegularExpression::CaseInsensitiveOption);
    return rewrite(html, fontSize, [](const QRegularExpressionMatch &match) {
        const int points = labelFontPoints(match.captured(3).toInt());
        // Points become whole pixels at 96 dots per inch, rounded the way the
        // labels were laid out (10 pt is 13 px), so the text fits its box on
        // any screen.
        return match.captured(1) +
               (points ? QStringLiteral("style=\"font-size:%1px\"").arg((points * 96 + 36) / 72)
                       : QString());
    });
}

// The labels' texts line things up with runs of spaces ("   " before each
// entry of a list, two spaces after a full stop); HTML would fold each run
// into one space. All but the last space of a run become no-break spaces,
// so the run shows and a line may still wrap at its end.
QString keepSpaceRuns(QStringView text)
{
    static const QRegularExpression run(QStringLiteral(" {2,}"));
    return rewrite(text.toString(), run, [](const QRegularExpressionMatch &match) {
        return QStringLiteral("&nbsp;").repeated(match.capturedLength() - 1) + u' ';
    });
}

} // namespace

int labelFontPoints(int htmlSize)
{
    static constexpr std::array<int, 7> points{8, 10, 12, 14, 18, 24, 36};
    if (htmlSize < 1 || htmlSize > int(points.size()))
        return 0;
    return points[htmlSize - 1];
}

QString labelHtmlToRichText(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return rewrite(
        translateFontSizes(html), tag,
        [](const QRegularExpressionMatch &match) { return match.captured(); }, keepSpaceRuns);
}

} // namespace norvale
