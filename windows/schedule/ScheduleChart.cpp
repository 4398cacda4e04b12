/*
 * Shows the chart picture as a widget and lets the user mark one point with the mouse or the
 * arrow, Home and End keys. Every change of mark goes through mark(), which ignores repeats, puts
 * the read-out into the accessible description and repaints. New data clears the mark.
 */
#include "windows/schedule/ScheduleChart.h"

#include "windows/schedule/ChartColours.h"
#include "platform/FocusFrame.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace norvale::schedulewindow {

ScheduleChart::ScheduleChart(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chtSchedule"));
    setAccessibleName(tr("Chart of the balance and the cumulative interest"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScheduleChart::setData(ChartData data)
{
    m_picture.setData(std::move(data));
    // An old point index may not exist in the new schedule.
    m_marked.reset();
    setAccessibleDescription(QString());
    update();
}

QString ScheduleChart::readoutText() const
{
    return m_marked ? m_picture.readout(*m_marked) : QString();
}

void ScheduleChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The scheme may have changed since the last paint; a change repaints.
    m_picture.setColours(ChartColours::forPalette(QGuiApplication::palette()));
    m_picture.paint(painter, rect(), font(), m_marked);
    if (hasFocus())
        drawFocusFrame(painter, rect(), palette());
}

void ScheduleChart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const QRect plot = m_picture.plotRect(rect(), font());
    // The hover zone is the plot's height and its width plus two pixels on each side, so the first
    // and last points stay reachable at the edges.
    if (m_picture.isEmpty() || at.x() < plot.left() - 2 || at.x() > plot.right() + 2 ||
        at.y() < plot.top() || at.y() > plot.bottom()) {
        mark(std::nullopt);
        return;
    }
    mark(m_picture.pointAt(at.x(), rect(), font()));
}

void ScheduleChart::leaveEvent(QEvent *)
{
    mark(std::nullopt);
}

void ScheduleChart::keyPressEvent(QKeyEvent *event)
{
    const qsizetype last = m_picture.axisPoints() - 1;
    if (last < 0 || (event->key() != Qt::Key_Left && event->key() != Qt::Key_Right &&
                     event->key() != Qt::Key_Home && event->key() != Qt::Key_End)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // A step of about one pixel column, so a long loan is crossed in one
    // plot width of key presses.
    const qsizetype step = std::max<qsizetype>(1, last / std::max(1, width()));
    qsizetype point = m_marked.value_or(0);
    switch (event->key()) {
    case Qt::Key_Left: point = std::max<qsizetype>(0, point - step); break;
    // Right with nothing marked starts at point 0 instead of stepping from it.
    case Qt::Key_Right: point = m_marked ? std::min(last, point + step) : 0; break;
    case Qt::Key_Home: point = 0; break;
    default: point = last; break;
    }
    mark(point);
}

void ScheduleChart::mark(std::optional<qsizetype> point)
{
    // Two empty marks also count as equal, so leaving the widget unmarked does not repaint.
    if (point == m_marked)
        return;
    m_marked = point;
    // Screen readers get the read-out in words.
    setAccessibleDescription(readoutText());
    update();
}

} // namespace norvale::schedulewindow
