// The schedule's rows for a table view: one row a payment, the columns the
// schedule needs (Date when there are dates, Extra when there are extras).
// Cells are written only when the view asks for them, so a million rows
// cost nothing until they scroll into sight.
#pragma once

#include "calculator/schedule/PaymentDates.h"
#include "calculator/schedule/Schedule.h"
#include "calculator/schedule/ScheduleColumns.h"

#include <QAbstractTableModel>

#include <memory>

namespace norvale::schedulewindow {

class ScheduleTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ScheduleTableModel(schedule::CellFormat format, QObject *parent = nullptr);

    // An invalid or missing schedule shows no rows.
    void setSchedule(std::shared_ptr<const schedule::Schedule> schedule,
                     schedule::PaymentDates dates);

    const QList<schedule::ScheduleColumn> &columns() const { return m_columns; }
    const schedule::PaymentDates &dates() const { return m_dates; }
    const schedule::CellFormat &cellFormat() const { return m_format; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const schedule::Schedule> m_schedule;
    schedule::PaymentDates m_dates;
    schedule::CellFormat m_format;
    QList<schedule::ScheduleColumn> m_columns;
};

} // namespace norvale::schedulewindow
