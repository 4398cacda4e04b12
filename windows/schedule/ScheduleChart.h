// The chart of the schedule window: the chart picture in a widget, with a
// read-out of the period under the mouse (or under the keyboard's Left and
// Right keys, so the read-out has a keyboard path too).
#pragma once

#include "windows/schedule/ChartPicture.h"

#include <QWidget>

#include <optional>

namespace norvale::schedulewindow {

class ScheduleChart : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleChart(QWidget *parent = nullptr);

    void setData(ChartData data);
    const ChartPicture &picture() const { return m_picture; }

    // The point the read-out shows; empty when the mouse is elsewhere.
    std::optional<qsizetype> markedPoint() const { return m_marked; }
    QString readoutText() const;

    QSize sizeHint() const override { return {600, 200}; }
    QSize minimumSizeHint() const override { return {200, 120}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void mark(std::optional<qsizetype> point);

    ChartPicture m_picture;
    std::optional<qsizetype> m_marked;
};

} // namespace norvale::schedulewindow
