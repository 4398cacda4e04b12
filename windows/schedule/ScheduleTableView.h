// The schedule table: rows selected whole, fixed row heights (so a million
// rows lay out at once), column widths from the header and the widest
// figures instead of from every row, and Ctrl+C asking for the rows' text.
// One stop in the Tab order: Tab and Ctrl+Tab leave it, the arrows move
// through the rows; Left and Right (or minus and plus, or Enter) collapse
// and expand a year, as a click on a year row's first cell does.
#pragma once

#include "loan/schedule/ScheduleText.h"

#include <QPersistentModelIndex>
#include <QTableView>

namespace norvale::schedulewindow {

class ScheduleTableModel;

class ScheduleTableView : public QTableView {
    Q_OBJECT
public:
    explicit ScheduleTableView(QWidget *parent = nullptr);

    // Widths for the model's current columns, measured on the header, the
    // first and the last row, where the widest figures of a schedule are.
    void fitColumns();
    // The width that shows every fitted column without a horizontal scroll
    // bar, with room for an Extra and a Date column when they are not
    // there yet (so the window's split need not move when they come).
    int neededWidth() const;
    // The selected payments as spans of schedule rows in order (year and
    // totals rows are not payments); empty when nothing is selected.
    QList<schedule::RowSpan> selectedSpans() const;
    // Collapses or expands the year of row, leaving the current row on its
    // subtotal when the payments go.
    void setYearCollapsed(int row, bool collapsed);

signals:
    void copyRequested();

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The room beyond the fitted widths goes to every column alike, so the
    // figures do not huddle on the left of a wide window.
    void spreadColumns();
    ScheduleTableModel *scheduleModel() const;
    bool handleYearKey(QKeyEvent *event);

    QList<int> m_fittedWidths;
    // The current cell while another control has the focus.
    QPersistentModelIndex m_leftAt;
};

} // namespace norvale::schedulewindow
