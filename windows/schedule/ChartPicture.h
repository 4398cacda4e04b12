// The schedule chart as a picture any painter can draw: the balance and
// the cumulative interest over the periods (and, with extras, the balance
// without them as a dashed line), axes with tick labels, a legend and an
// optional marker for one period. The window's chart widget and the
// printed page both draw through it. No widgets here.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"
#include "windows/schedule/ChartColours.h"
#include "windows/schedule/ChartEnvelope.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPair>
#include <QPen>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

class QPainter;
class QPaintDevice;

namespace norvale::schedulewindow {

struct ChartData {
    std::shared_ptr<const schedule::Schedule> schedule;
    // The same loan without extras; drawn dashed when the schedule has extras.
    std::shared_ptr<const schedule::Schedule> withoutExtras;
    schedule::PaymentDates dates;
    calc::NumberLocale locale;
};

class ChartPicture {
public:
    // The series' colours as printed and in the light scheme.
    static inline const QColor balanceColour = ChartColours().balance;
    static inline const QColor interestColour = ChartColours().interest;
    static inline const QColor withoutExtrasColour = ChartColours().withoutExtras;

    // The printed colours until set; the window sets the scheme's.
    void setColours(const ChartColours &colours) { m_colours = colours; }
    const ChartColours &colours() const { return m_colours; }

    void setData(ChartData data);
    const ChartData &data() const { return m_data; }
    bool isEmpty() const;

    // Draws into area with font; marks point when given.
    void paint(QPainter &painter, const QRect &area, const QFont &font,
               std::optional<qsizetype> markedPoint = std::nullopt);

    // The plot inside area, without axes and legend; device is what the
    // picture is drawn on (its resolution sizes the text), the screen when
    // null.
    QRect plotRect(const QRect &area, const QFont &font, QPaintDevice *device = nullptr) const;
    // The point nearest to x (in area's coordinates); empty without data.
    std::optional<qsizetype> pointAt(int x, const QRect &area, const QFont &font) const;

    // A legend entry's sample line and text, as laid out for area: entries
    // go on as many rows as the width needs.
    struct LegendEntry {
        QString text;
        QRect sample;
        QRect label;
    };
    QList<LegendEntry> legendLayout(const QRect &area, const QFont &font,
                                    QPaintDevice *device = nullptr) const;
    // What the read-out shows for a point: the payment (and date), the
    // balance, the cumulative interest and, with extras, the balance
    // without them.
    QString readout(qsizetype point) const;
    // Points the x axis spans (the longer of the two schedules).
    qsizetype axisPoints() const;

private:
    struct Scale;
    // The series' lines in the plot's pixels, made once for each plot
    // rectangle: reducing a long schedule to its pixel columns and the
    // columns to the vertices that matter is not repeated on every paint.
    struct Lines {
        QRect plot;
        QList<QPointF> balance;
        QList<QPointF> interest;
        QList<QPointF> withoutExtras;
    };
    bool showsWithoutExtras() const;
    const Lines &linesFor(const Scale &scale);
    static QList<QPointF> seriesLine(const QList<EnvelopeColumn> &envelope, const Scale &scale);
    Scale scaleFor(const QRect &plot);
    void paintAxes(QPainter &painter, const QRect &plot, const Scale &scale) const;
    void paintLegend(QPainter &painter, const QRect &area) const;
    QList<QPair<QString, QPen>> legendEntries(double unit) const;
    void paintMarker(QPainter &painter, const QRect &plot, const Scale &scale, qsizetype point) const;
    // Rate changes and the balloon (see ChartStructureMarks.h).
    void paintStructureMarks(QPainter &painter, const QRect &plot, const Scale &scale) const;

    ChartData m_data;
    ChartColours m_colours;
    Lines m_lines;
    // Lowest and highest value of all series, in cents.
    std::pair<schedule::Cents, schedule::Cents> m_yRange{0, 0};
};

} // namespace norvale::schedulewindow
