// The schedule's rows for a table view: one row a payment, the columns the
// schedule needs (Date when there are dates, Extra when there are extras),
// a subtotal row after each year's payments, which collapses to hide them,
// and a totals row at the end. Cells are written only when the view asks
// for them, so a million rows cost nothing until they scroll into sight.
#pragma once

#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"
#include "loan/schedule/ScheduleColumns.h"
#include "loan/schedule/YearSubtotals.h"

#include <QAbstractTableModel>

#include <memory>
#include <optional>

namespace norvale::schedulewindow {

class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowKind { Payment, Year, Total };
    // What a view row shows: a payment (index: the schedule's row), a year's
    // subtotal (index: the year's place in years()) or the totals.
    struct RowRef {
        RowKind kind = RowKind::Total;
        qsizetype index = 0;
    };

    explicit ScheduleTableModel(schedule::CellFormat format, QObject *parent = nullptr);

    // An invalid or missing schedule shows no rows. Every year starts expanded.
    void setSchedule(std::shared_ptr<const schedule::Schedule> schedule,
                     schedule::PaymentDates dates);

    const QList<schedule::ScheduleColumn> &columns() const { return m_columns; }
    const schedule::PaymentDates &dates() const { return m_dates; }
    const schedule::CellFormat &cellFormat() const { return m_format; }
    const QList<schedule::YearSubtotal> &years() const { return m_years; }
    const schedule::RowTotals &totals() const { return m_totals; }
    // The widest text a column's cells can hold (see widestCells).
    QString widestText(int column) const { return m_widest.value(column); }

    RowRef rowRef(int row) const;
    // The schedule's row a view row shows; empty for year and totals rows.
    std::optional<qsizetype> scheduleRow(int row) const;
    // The view row of a year's subtotal, and the year a view row belongs to
    // (-1 for the totals row).
    int yearRow(qsizetype year) const;
    qsizetype yearOf(int row) const;
    bool isCollapsed(qsizetype year) const;
    // Hides or shows the year's payments; its subtotal row stays.
    void setCollapsed(qsizetype year, bool collapsed);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QString yearTitle(qsizetype year) const;
    QVariant yearCell(qsizetype year, schedule::ScheduleColumn column, int role) const;
    QVariant totalCell(schedule::ScheduleColumn column) const;
    // The look and tooltip of a balloon row or a row where a new rate starts.
    QVariant structureMark(qsizetype index, int role) const;
    void layOutYears();

    std::shared_ptr<const schedule::Schedule> m_schedule;
    schedule::PaymentDates m_dates;
    schedule::CellFormat m_format;
    QList<schedule::ScheduleColumn> m_columns;
    QList<schedule::YearSubtotal> m_years;
    schedule::RowTotals m_totals;
    QList<bool> m_collapsed;
    QStringList m_widest;
    // The view row where each year's block (its shown payments, then its
    // subtotal row) begins.
    QList<int> m_blockStart;
    int m_rowCount = 0;
};

} // namespace norvale::schedulewindow
