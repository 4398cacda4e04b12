/*
 * Presents a schedule as a flat Qt table model. It has one row per schedule row and one column for
 * each column that scheduleColumns picks for the schedule and dates, with cell text from cellText.
 * setSchedule resets the model, so views re-read counts, columns and headers after each call.
 */
#include "calculator/schedulewindow/ScheduleTableModel.h"

namespace norvale::schedulewindow {

using namespace norvale::schedule;

ScheduleTableModel::ScheduleTableModel(CellFormat format, QObject *parent)
    : QAbstractTableModel(parent), m_format(std::move(format))
{
}

void ScheduleTableModel::setSchedule(std::shared_ptr<const Schedule> schedule, PaymentDates dates)
{
    beginResetModel();
    m_schedule = std::move(schedule);
    // An invalid schedule is dropped here, so the other methods need only check for null; the
    // model then shows no rows and no columns.
    if (m_schedule && !m_schedule->isValid())
        m_schedule.reset();
    m_dates = dates;
    m_columns = m_schedule ? scheduleColumns(*m_schedule, m_dates) : QList<ScheduleColumn>{};
    endResetModel();
}

int ScheduleTableModel::rowCount(const QModelIndex &parent) const
{
    // At most a million rows: well inside an int.
    return parent.isValid() || !m_schedule ? 0 : static_cast<int>(m_schedule->rowCount());
}

int ScheduleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ScheduleTableModel::data(const QModelIndex &index, int role) const
{
    // Out-of-range indexes give an empty value before they can reach row() or the column list.
    if (!m_schedule || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return {};
    const ScheduleColumn column = m_columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(m_schedule->row(index.row()), column, m_dates, m_format);
    case Qt::TextAlignmentRole:
        // Dates align left and all other columns align right, as on the printed page.
        return QVariant::fromValue(column == ScheduleColumn::Date
                                       ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                       : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    default:
        return {};
    }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columnTitle(m_columns[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace norvale::schedulewindow
