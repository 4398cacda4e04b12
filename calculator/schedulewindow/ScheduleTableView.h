// The schedule table: rows selected whole, fixed row heights (so a million
// rows lay out at once), column widths from the header and the widest
// figures instead of from every row, and Ctrl+C asking for the rows' text.
#pragma once

#include "calculator/schedule/ScheduleText.h"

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
    // The selected rows as spans in order; empty when nothing is selected.
    QList<schedule::RowSpan> selectedSpans() const;

signals:
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The room beyond the fitted widths goes to every column alike, so the
    // figures do not huddle on the left of a wide window.
    void spreadColumns();

    QList<int> m_fittedWidths;
};

} // namespace norvale::schedulewindow
