/*
 * Paints the schedule chart onto any QPainter, screen or printer. setData stores the schedule and
 * the one without extras, drops the cached lines and finds the money range of the y axis. paint
 * lays the legend out on top and fits the plot rectangle around the tick labels, then builds a
 * Scale of ticks. It then draws the axes, the series lines (cached in m_lines for one plot
 * rectangle), the legend, the structure marks and an optional marker with its read-out. Sizes are
 * given in screen pixels and multiplied by unitOf the device, so a printed chart keeps the
 * screen's proportions; pointAt and readout map a mouse x to a payment and describe it.
 */
#include "windows/schedule/ChartPicture.h"

#include "windows/schedule/ChartPolyline.h"
#include "windows/schedule/ChartStructureMarks.h"
#include "windows/schedule/ChartTicks.h"
#include "windows/common/ScheduleFormat.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace norvale::schedulewindow {

using schedule::Cents;
using schedule::Schedule;

namespace {

// All three are screen pixels; every use passes them through scaled with the device's unit.
constexpr int tickLength = 4;
constexpr int gap = 6;
constexpr int maxYTicks = 5;
// A legend sample's length, in screen pixels.
constexpr int sampleLength = 32;

// Screen pixels in the device's: 1 on the screen, about 3 on a 300 dpi page.
double unitOf(const QPaintDevice *device)
{
    // Example: a 96 dpi screen gives 1, a 300 dpi printer 300 / 96 = 3.125; a device below 96 dpi
    // and a null device both give 1, so nothing is drawn smaller than on screen.
    return device ? std::max(1.0, device->logicalDpiY() / 96.0) : 1.0;
}

int scaled(int pixels, double unit)
{
    return static_cast<int>(std::lround(pixels * unit));
}

QFontMetrics metricsOn(const QFont &font, QPaintDevice *device)
{
    // Measured on the device itself, so widths and heights come out in the device's pixels, which
    // on a printer differ from the screen's.
    return device ? QFontMetrics(font, device) : QFontMetrics(font);
}

// The series' pens: two screen pixels wide, never a hairline on paper; the
// dashes of the line without extras long enough to tell at a glance.
QPen seriesPen(const QColor &colour, double unit, bool dashed = false)
{
    // Qt's dash pattern counts in pen widths, so the 4-on, 2.5-off dashes grow with the pen on a
    // printer.
    QPen pen(colour, 2 * unit);
    pen.setCapStyle(Qt::FlatCap);
    if (dashed)
        pen.setDashPattern({4, 2.5});
    return pen;
}

// Tick labels in whole currency units: amounts of a chart are large.
QString tickText(double units, const calc::NumberLocale &locale)
{
    // Rounded to whole units, so a tick at 12,499.6 reads as 12,500.
    return wholeMoneyText(std::llround(units), locale);
}

struct ValueRange {
    Cents low = 0;
    Cents high = 0;
};

ValueRange rangeOf(const Schedule &schedule)
{
    // Starts from zero and the loan amount, so the y axis always takes in zero and point 0 (the
    // amount) even though the rows alone might not.
    ValueRange range{0, schedule.loan().amount};
    const qsizetype rows = schedule.rowCount();
    for (qsizetype index = 0; index < rows; ++index) {
        const schedule::ScheduleRow row = schedule.row(index);
        range.low = std::min({range.low, row.balance, row.cumulativeInterest});
        range.high = std::max({range.high, row.balance, row.cumulativeInterest});
    }
    return range;
}

} // namespace

struct ChartPicture::Scale {
    QRect plot;
    qsizetype lastPoint = 0;
    AxisTicks x;
    AxisTicks y;

    // Maps a point number to a pixel x; an empty or reversed axis puts every point at the left
    // edge. Example: x from 0 to 360, plot left 50 and width 300: point 180 gives 50 + 0.5 × 300 =
    // 200.
    double xOf(qsizetype point) const
    {
        if (x.high <= x.low)
            return plot.left();
        return plot.left() + (static_cast<double>(point) - x.low) / (x.high - x.low) * plot.width();
    }
    double yOf(Cents cents) const
    {
        // Ticks are in currency units, so cents are divided by 100 first. Example: y from 0 to
        // 200,000, bottom 400, height 300: 10,000,000 cents is 100,000 units and gives 400 − 150 =
        // 250.
        const double units = static_cast<double>(cents) / 100.0;
        return plot.bottom() - (units - y.low) / (y.high - y.low) * plot.height();
    }
};

void ChartPicture::setData(ChartData data)
{
    m_data = std::move(data);
    // The line cache is keyed on the plot rectangle alone, so it must be cleared here or the old
    // data's lines would be reused.
    m_lines = {};
    m_yRange = {};
    if (isEmpty())
        return;
    ValueRange range = rangeOf(*m_data.schedule);
    // With the comparison line shown, the y range covers both schedules so neither line leaves the
    // plot.
    if (showsWithoutExtras()) {
        const ValueRange other = rangeOf(*m_data.withoutExtras);
        range = {std::min(range.low, other.low), std::max(range.high, other.high)};
    }
    // Kept in cents; plotRect and scaleFor each divide it by 100.
    m_yRange = {range.low, range.high};
}

bool ChartPicture::isEmpty() const
{
    // A missing, invalid or rowless schedule paints only the background and answers no point.
    return !m_data.schedule || !m_data.schedule->isValid() || m_data.schedule->rowCount() == 0;
}

bool ChartPicture::showsWithoutExtras() const
{
    // The third line needs extras in the schedule and a valid schedule to compare with.
    return m_data.schedule && m_data.schedule->hasExtras() && m_data.withoutExtras &&
           m_data.withoutExtras->isValid();
}

qsizetype ChartPicture::axisPoints() const
{
    if (isEmpty())
        return 0;
    // The x axis spans the longer of the two series.
    qsizetype points = pointCount(*m_data.schedule);
    if (showsWithoutExtras())
        points = std::max(points, pointCount(*m_data.withoutExtras));
    return points;
}

QRect ChartPicture::plotRect(const QRect &area, const QFont &font, QPaintDevice *device) const
{
    const QFontMetrics metrics = metricsOn(font, device);
    const double unit = unitOf(device);
    // The same ticks as scaleFor computes, so the widest label measured here is the widest one
    // painted.
    const AxisTicks y = niceTicks(static_cast<double>(m_yRange.first) / 100.0,
                                  static_cast<double>(m_yRange.second) / 100.0, maxYTicks, true);
    int labelWidth = 0;
    for (const double value : y.values)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(tickText(value, m_data.locale)));
    const int line = metrics.height();
    // The last payment's number sits centred under the right end.
    const int lastLabel =
        metrics.horizontalAdvance(groupedNumber(std::max<qsizetype>(axisPoints() - 1, 1), m_data.locale));
    // The right margin holds half the last x label, which is centred on the right end, or a gap
    // and half a line, whichever is more.
    const int right = std::max(scaled(gap, unit) + line / 2, lastLabel / 2 + 2);
    // Legend on top, then room for the upper half of the top tick label;
    // tick labels on the left, tick labels and axis title below.
    int legendBottom = area.top();
    // The legend is laid out again here only to learn its bottom; paintLegend lays it out the same
    // way.
    for (const LegendEntry &entry : legendLayout(area, font, device))
        legendBottom = std::max(legendBottom, entry.label.bottom() + 1);
    const int top = legendBottom - area.top() + scaled(gap, unit) + line / 2;
    // Left: tick labels, a tick and a gap; bottom: a row of tick labels and the axis title, two
    // lines, below a tick and a gap.
    return area.adjusted(labelWidth + scaled(tickLength + gap, unit), top, -right,
                         -(2 * line + scaled(tickLength + gap, unit)));
}

QList<QPair<QString, QPen>> ChartPicture::legendEntries(double unit) const
{
    // The order here is the order of the legend; paintLegend pairs these entries with
    // legendLayout's by index.
    QList<QPair<QString, QPen>> entries{
        {QCoreApplication::translate("ChartPicture", "Balance"), seriesPen(m_colours.balance, unit)},
        {QCoreApplication::translate("ChartPicture", "Cumulative interest"),
         seriesPen(m_colours.interest, unit)}};
    if (showsWithoutExtras())
        entries.append({QCoreApplication::translate("ChartPicture", "Balance without extras"),
                        seriesPen(m_colours.withoutExtras, unit, true)});
    return entries;
}

QList<ChartPicture::LegendEntry> ChartPicture::legendLayout(const QRect &area, const QFont &font,
                                                            QPaintDevice *device) const
{
    const QFontMetrics metrics = metricsOn(font, device);
    const double unit = unitOf(device);
    const int space = scaled(gap, unit);
    const int sample = scaled(sampleLength, unit);
    QList<LegendEntry> laidOut;
    int x = area.left() + space;
    int y = area.top() + space;
    for (const auto &[text, pen] : legendEntries(unit)) {
        const int width = sample + space + metrics.horizontalAdvance(text);
        // An entry that does not fit the row starts the next one.
        if (x > area.left() + space && x + width > area.right() - space) {
            x = area.left() + space;
            y += metrics.height() + space / 2;
        }
        const QRect label(x + sample + space, y, metrics.horizontalAdvance(text), metrics.height());
        laidOut.append({text, QRect(x, y, sample, metrics.height()), label});
        // Entries on one row are three gaps apart.
        x += width + 3 * space;
    }
    return laidOut;
}

// A series' line through its pixel columns: in each column its first value,
// the extremes in the order the series runs (a falling balance meets its high
// before its low) and its last value. A column whose extremes are its first
// and last value is the straight line between them: no step. A tenth of a
// pixel is far below what antialiasing shows, so the vertices within it of
// the line through the others go: a smooth curve keeps a few dozen.
QList<QPointF> ChartPicture::seriesLine(const QList<EnvelopeColumn> &envelope, const Scale &scale)
{
    QList<QPointF> line;
    // Two vertices a column is the usual case, as most columns are monotonic.
    line.reserve(2 * envelope.size());
    const auto to = [&](qsizetype point, Cents value) {
        const QPointF vertex(scale.xOf(point), scale.yOf(value));
        // Consecutive equal vertices are dropped, as when a column's first value is also its
        // extreme.
        if (line.isEmpty() || vertex != line.last())
            line.append(vertex);
    };
    for (const EnvelopeColumn &column : envelope) {
        // Example: first 500, high 520, low 300, last 300: falling, so the vertices are (first x,
        // 500), (first x, 520), (first x, 300), (last x, 300).
        const bool falling = column.last < column.first;
        const Cents runsFrom = falling ? column.high : column.low;
        const Cents runsTo = falling ? column.low : column.high;
        to(column.firstPoint, column.first);
        // A monotonic column gives just its first and last vertex.
        if (runsFrom != column.first || runsTo != column.last) {
            // Both extremes sit at the column's first x, a vertical stroke that stays within the
            // column's pixel.
            to(column.firstPoint, runsFrom);
            to(column.firstPoint, runsTo);
        }
        to(column.lastPoint, column.last);
    }
    // Vertices off the line through their neighbours by under a tenth of a pixel are removed.
    return simplifiedPolyline(line, 0.1);
}

const ChartPicture::Lines &ChartPicture::linesFor(const Scale &scale)
{
    // A default QRect is invalid, so the first call after setData always builds the lines.
    if (m_lines.plot == scale.plot && m_lines.plot.isValid())
        return m_lines;
    m_lines = {};
    m_lines.plot = scale.plot;
    const int plotWidth = scale.plot.width();
    // At least 1, so the divisions below never divide by zero.
    const qsizetype axis = std::max<qsizetype>(axisPoints() - 1, 1);
    // A series shorter than the axis gets the columns of its own share.
    const auto columnsOf = [&](const Schedule &schedule) {
        // Example: plot width 300, axis 360: the full series of 361 points gets 360 × 300 / 360 +
        // 1 = 301 columns, one of 241 points gets 240 × 300 / 360 + 1 = 201.
        return static_cast<int>((pointCount(schedule) - 1) * plotWidth / axis) + 1;
    };
    const auto lineOf = [&](const Schedule &schedule, ChartSeries series) {
        return seriesLine(seriesEnvelope(schedule, series, columnsOf(schedule)), scale);
    };
    const Schedule &schedule = *m_data.schedule;
    // The lines are built only for a new plot rectangle, not on each paint.
    m_lines.balance = lineOf(schedule, ChartSeries::Balance);
    m_lines.interest = lineOf(schedule, ChartSeries::CumulativeInterest);
    if (showsWithoutExtras())
        m_lines.withoutExtras = lineOf(*m_data.withoutExtras, ChartSeries::Balance);
    return m_lines;
}

ChartPicture::Scale ChartPicture::scaleFor(const QRect &plot)
{
    Scale scale;
    scale.plot = plot;
    scale.lastPoint = axisPoints() - 1;
    // About one x tick per 70 pixels, between 1 and 10: a 500-pixel plot allows 7.
    const int maxXTicks = std::clamp(plot.width() / 70, 1, 10);
    // The upper end is at least 1, so a one-point chart still has a range to divide.
    scale.x = niceTicks(0, static_cast<double>(std::max<qsizetype>(scale.lastPoint, 1)), maxXTicks,
                        true);
    // The axis ends at the last payment, not at the next round number.
    scale.x.high = static_cast<double>(std::max<qsizetype>(scale.lastPoint, 1));
    // Any tick past the last payment is removed, as the axis no longer reaches it.
    while (!scale.x.values.isEmpty() && scale.x.values.last() > scale.x.high)
        scale.x.values.removeLast();
    // Matches the y ticks plotRect measured.
    scale.y = niceTicks(static_cast<double>(m_yRange.first) / 100.0,
                        static_cast<double>(m_yRange.second) / 100.0, maxYTicks, true);
    return scale;
}

void ChartPicture::paint(QPainter &painter, const QRect &area, const QFont &font,
                         std::optional<qsizetype> markedPoint)
{
    painter.save();
    painter.setFont(font);
    // The background is filled even for an empty chart, so the area never shows stale content.
    painter.fillRect(area, m_colours.background);
    if (isEmpty()) {
        painter.restore();
        return;
    }
    QPaintDevice *device = painter.device();
    const double unit = unitOf(device);
    const QRect plot = plotRect(area, font, device);
    // A plot squeezed below 2 pixels by its margins gets no axes or lines.
    if (plot.width() < 2 || plot.height() < 2) {
        painter.restore();
        return;
    }
    const Scale scale = scaleFor(plot);
    paintAxes(painter, plot, scale);

    // The Scale is built before the lines, as linesFor maps every vertex through it.
    const Lines &lines = linesFor(scale);
    const auto drawSeries = [&](const QList<QPointF> &line, const QPen &pen) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(line.constData(), static_cast<int>(line.size()));
    };
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The clip goes a little past the plot, so a thick line along the plot's edge (a balance at
    // zero) is not cut in half.
    painter.setClipRect(plot.adjusted(-1, -2, 2, 2));
    // Drawn back to front: the dashed comparison line, the interest, then the balance on top.
    if (showsWithoutExtras())
        drawSeries(lines.withoutExtras, seriesPen(m_colours.withoutExtras, unit, true));
    drawSeries(lines.interest, seriesPen(m_colours.interest, unit));
    drawSeries(lines.balance, seriesPen(m_colours.balance, unit));
    // Clipping and antialiasing are off again before the legend and marks, which lie partly
    // outside the plot.
    painter.setClipping(false);
    painter.setRenderHint(QPainter::Antialiasing, false);
    paintLegend(painter, area);
    paintStructureMarks(painter, plot, scale);
    if (markedPoint)
        paintMarker(painter, plot, scale, std::clamp<qsizetype>(*markedPoint, 0, scale.lastPoint));
    painter.restore();
}

void ChartPicture::paintAxes(QPainter &painter, const QRect &plot, const Scale &scale) const
{
    const QFontMetrics metrics = metricsOn(painter.font(), painter.device());
    const int tick = scaled(tickLength, unitOf(painter.device()));
    const QColor grid = m_colours.grid;
    const QColor ink = m_colours.ink;
    for (const double value : scale.y.values) {
        // Tick values are in units; yOf takes cents.
        const int y = static_cast<int>(std::lround(scale.yOf(std::llround(value * 100))));
        painter.setPen(grid);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(ink);
        painter.drawLine(plot.left() - tick, y, plot.left(), y);
        const QString text = tickText(value, m_data.locale);
        // Right-aligned in a box ending two pixels short of the tick and vertically centred on the
        // grid line.
        painter.drawText(QRect(0, y - metrics.height() / 2, plot.left() - tick - 2,
                               metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, text);
    }
    for (const double value : scale.x.values) {
        // The tick value is truncated to a point number before mapping.
        const int x = static_cast<int>(std::lround(scale.xOf(static_cast<qsizetype>(value))));
        painter.setPen(grid);
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(ink);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + tick);
        const QString text = groupedNumber(std::llround(value), m_data.locale);
        const int width = metrics.horizontalAdvance(text);
        // Centred under its tick, with its baseline one pixel below the tick's end plus the
        // ascent.
        painter.drawText(x - width / 2, plot.bottom() + tick + metrics.ascent() + 1, text);
    }
    painter.setPen(ink);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    const QString title = QCoreApplication::translate("ChartPicture", "Payment number");
    // The title takes the line below the tick labels, centred on the plot.
    painter.drawText(QRect(plot.left(), plot.bottom() + tick + metrics.height(), plot.width(),
                           metrics.height() + 2),
                     Qt::AlignHCenter | Qt::AlignTop, title);
}

void ChartPicture::paintLegend(QPainter &painter, const QRect &area) const
{
    const QFontMetrics metrics = metricsOn(painter.font(), painter.device());
    // Entries and layout come in the same order, so index k pairs a pen with its place.
    const QList<QPair<QString, QPen>> entries = legendEntries(unitOf(painter.device()));
    const QList<LegendEntry> laidOut = legendLayout(area, painter.font(), painter.device());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (qsizetype k = 0; k < laidOut.size(); ++k) {
        const LegendEntry &entry = laidOut[k];
        // The sample a little thicker than the line it stands for.
        QPen pen = entries[k].second;
        // The sample is drawn 1.5 times as thick as its line.
        pen.setWidthF(pen.widthF() * 1.5);
        painter.setPen(pen);
        const int y = entry.sample.center().y();
        painter.drawLine(QPointF(entry.sample.left(), y), QPointF(entry.sample.right(), y));
        painter.setPen(m_colours.legendText);
        // The label's rectangle is measured from the top, so the baseline is its top plus the
        // ascent.
        painter.drawText(entry.label.left(), entry.label.top() + metrics.ascent(), entry.text);
    }
    painter.restore();
}

void ChartPicture::paintStructureMarks(QPainter &painter, const QRect &plot,
                                       const Scale &scale) const
{
    // No marks, nothing drawn and no metrics taken.
    const QList<StructureMark> marks = structureMarks(*m_data.schedule, m_data.locale);
    if (marks.isEmpty())
        return;
    const QFontMetrics metrics = metricsOn(painter.font(), painter.device());
    const double unit = unitOf(painter.device());
    const QColor rateColour(0x3d, 0x8b, 0x37);
    const QColor balloonColour(0xb8, 0x86, 0x0b);
    for (const StructureMark &mark : marks) {
        const int x = static_cast<int>(std::lround(scale.xOf(mark.point)));
        if (mark.kind == StructureMark::Kind::RateChange) {
            QPen pen(rateColour, unit, Qt::DashLine);
            painter.setPen(pen);
            painter.drawLine(x, plot.top(), x, plot.bottom());
            painter.drawText(x + scaled(3, unit), plot.top() + metrics.ascent(), mark.label);
        } else {
            // A balloon is marked on the balance line at its payment.
            const double y =
                scale.yOf(seriesValue(*m_data.schedule, ChartSeries::Balance, mark.point));
            // A diamond 4 screen pixels from centre to each corner.
            const double r = 4 * unit;
            const QPointF diamond[] = {
                {x - r, y}, {double(x), y - r}, {x + r, y}, {double(x), y + r}};
            painter.setPen(QPen(balloonColour, unit));
            painter.setBrush(balloonColour);
            painter.drawPolygon(diamond, 4);
            const int width = metrics.horizontalAdvance(mark.label);
            // The label goes to the upper left of the diamond.
            painter.drawText(x - width - scaled(6, unit), static_cast<int>(y) - scaled(6, unit),
                             mark.label);
        }
    }
    // The diamonds' fill brush is cleared, so later outlines are not filled.
    painter.setBrush(Qt::NoBrush);
}

void ChartPicture::paintMarker(QPainter &painter, const QRect &plot, const Scale &scale,
                               qsizetype point) const
{
    const QFontMetrics metrics = metricsOn(painter.font(), painter.device());
    const int x = static_cast<int>(std::lround(scale.xOf(point)));
    painter.setPen(QPen(m_colours.marker, 1, Qt::DotLine));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    const auto dot = [&](const Schedule &schedule, ChartSeries series, const QColor &colour) {
        // A series with no value at this point gets no dot, as the shorter schedule past its end.
        if (point >= pointCount(schedule))
            return;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(x, scale.yOf(seriesValue(schedule, series, point))), 3, 3);
    };
    dot(*m_data.schedule, ChartSeries::Balance, m_colours.balance);
    dot(*m_data.schedule, ChartSeries::CumulativeInterest, m_colours.interest);
    if (showsWithoutExtras())
        dot(*m_data.withoutExtras, ChartSeries::Balance, m_colours.withoutExtras);

    // The read-out sits on the side of the marker with more room.
    const QStringList lines = readout(point).split(u'\n');
    int width = 0;
    for (const QString &line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // The box fits the widest line plus a gap either side, and every line plus one gap.
    const QSize box(width + 2 * gap, static_cast<int>(lines.size()) * metrics.height() + gap);
    // Example: plot from 50 to 449 and x 300: 250 pixels lie left against 149 right, so the box
    // goes to the left.
    const int left = x - plot.left() > plot.right() - x ? x - box.width() - gap : x + gap;
    // Kept from starting left of the plot; its top sits one gap below the plot's top.
    const QRect rect(QPoint(std::max(plot.left(), left), plot.top() + gap), box);
    painter.setPen(m_colours.readoutFrame);
    painter.setBrush(m_colours.readoutFill);
    painter.drawRect(rect);
    painter.setPen(m_colours.readoutText);
    for (qsizetype k = 0; k < lines.size(); ++k)
        painter.drawText(rect.left() + gap,
                         rect.top() + gap / 2 + static_cast<int>(k) * metrics.height() +
                             metrics.ascent(),
                         lines[k]);
    painter.setBrush(Qt::NoBrush);
}

std::optional<qsizetype> ChartPicture::pointAt(int x, const QRect &area, const QFont &font) const
{
    if (isEmpty())
        return std::nullopt;
    // Without a device, screen metrics and a unit of 1 are used, matching a chart painted on
    // screen.
    const QRect plot = plotRect(area, font);
    const qsizetype last = axisPoints() - 1;
    // A chart with a single point always answers point 0.
    if (plot.width() <= 0 || last <= 0)
        return 0;
    const double share = static_cast<double>(x - plot.left()) / plot.width();
    // Example: plot left 50, width 300, last 360: x 200 gives share 0.5 and point 180; an x left
    // of the plot gives a negative share, clamped to 0.
    return std::clamp<qsizetype>(std::llround(share * static_cast<double>(last)), 0, last);
}

QString ChartPicture::readout(qsizetype point) const
{
    if (isEmpty())
        return QString();
    const calc::NumberLocale &locale = m_data.locale;
    QStringList lines;
    QString heading = point == 0 ? QStringLiteral("Before the first payment")
                                 : QStringLiteral("Payment %1").arg(groupedNumber(point, locale));
    // A date is added only for a payment, and only when the dates are known.
    if (point > 0 && m_data.dates.hasDates())
        heading += QStringLiteral(" (%1)").arg(shortDateText(m_data.dates.dateOf(point)));
    lines << heading;
    const Schedule &schedule = *m_data.schedule;
    // Past the schedule's last point, the loan was already paid off with the extras.
    if (point < pointCount(schedule)) {
        lines << QStringLiteral("Balance: ") +
                     moneyText(seriesValue(schedule, ChartSeries::Balance, point), locale);
        lines << QStringLiteral("Cumulative interest: ") +
                     moneyText(seriesValue(schedule, ChartSeries::CumulativeInterest, point), locale);
    } else {
        lines << QStringLiteral("Paid off with the extras");
    }
    // The comparison balance is added while that schedule still has a value at this point.
    if (showsWithoutExtras() && point < pointCount(*m_data.withoutExtras))
        lines << QStringLiteral("Balance without extras: ") +
                     moneyText(seriesValue(*m_data.withoutExtras, ChartSeries::Balance, point),
                               locale);
    return lines.join(u'\n');
}

} // namespace norvale::schedulewindow
