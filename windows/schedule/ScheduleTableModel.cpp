/*
 * Turns one schedule into the rows a table view shows: each year's payments followed by that
 * year's subtotal row, then one totals row at the end. setSchedule rebuilds everything the view
 * reads, including columns, year subtotals, totals and widest cells, and layOutYears then works
 * out where each year's block starts. rowRef binary-searches those block starts to tell what any
 * view row shows, and scheduleRow, yearOf and data all build on it. setCollapsed changes one
 * year's flag and redoes the layout between the begin and end row signals, so attached views see
 * the payments removed or inserted. Cell text is formatted only when asked for, through the
 * CellFormat.
 */
#include "windows/schedule/ScheduleTableModel.h"

#include "windows/schedule/WidestCells.h"
#include "platform/ColourScheme.h"

#include <QColor>
#include <QFont>

#include <algorithm>

namespace norvale::schedulewindow {

using namespace norvale::schedule;

ScheduleTableModel::ScheduleTableModel(CellFormat format, QObject *parent)
    : QAbstractTableModel(parent), m_format(std::move(format))
{
}

void ScheduleTableModel::setSchedule(std::shared_ptr<const Schedule> schedule, PaymentDates dates)
{
    // Everything up to endResetModel happens inside one reset, so views never read half-rebuilt
    // columns, years or layout.
    beginResetModel();
    m_schedule = std::move(schedule);
    // An invalid schedule is dropped here, so every later step sees no schedule and the model ends
    // with zero rows.
    if (m_schedule && !m_schedule->isValid())
        m_schedule.reset();
    m_dates = dates;
    m_columns = m_schedule ? scheduleColumns(*m_schedule, m_dates) : QList<ScheduleColumn>{};
    m_years = m_schedule ? yearSubtotals(*m_schedule, m_dates) : QList<YearSubtotal>{};
    // The totals are the years' sums: no second pass over the rows.
    m_totals = {};
    for (const YearSubtotal &year : m_years) {
        m_totals.payment += year.sums.payment;
        m_totals.interest += year.sums.interest;
        m_totals.principal += year.sums.principal;
        m_totals.extra += year.sums.extra;
    }
    // One flag per year, all expanded. layOutYears reads these flags, so they must be sized to
    // m_years before it runs.
    m_collapsed = QList<bool>(m_years.size(), false);
    m_widest = m_schedule ? widestCells(*m_schedule, m_columns, m_dates, m_years, m_totals, m_format)
                          : QStringList{};
    layOutYears();
    endResetModel();
}

void ScheduleTableModel::layOutYears()
{
    // Each block is the year's shown payments plus its subtotal row. Example: years of 12 and 5
    // payments with the second collapsed give block starts 0 and 13, and row ends at 14.
    m_blockStart.resize(m_years.size());
    int row = 0;
    for (qsizetype year = 0; year < m_years.size(); ++year) {
        m_blockStart[year] = row;
        // At most a million payments and their years: well inside an int.
        row += (m_collapsed[year] ? 0 : static_cast<int>(m_years[year].payments())) + 1;
    }
    // The extra row is the totals row. In the example the row count is 15 and the totals sit on
    // row 14. Without a schedule the count is 0.
    m_rowCount = m_schedule ? row + 1 : 0;
}

ScheduleTableModel::RowRef ScheduleTableModel::rowRef(int row) const
{
    // The last row, and any row past it, is the totals row. So is any row when there are no years.
    if (row >= m_rowCount - 1 || m_blockStart.isEmpty())
        return {RowKind::Total, 0};
    // upper_bound finds the first block starting after row, so the block before it holds row.
    // Example: row 12 with starts 0 and 13 gives year 0 and inBlock 12. With 12 shown payments,
    // that row is the subtotal.
    const auto after = std::upper_bound(m_blockStart.cbegin(), m_blockStart.cend(), row);
    const qsizetype year = std::distance(m_blockStart.cbegin(), after) - 1;
    const int inBlock = row - m_blockStart[year];
    const int shown = m_collapsed[year] ? 0 : static_cast<int>(m_years[year].payments());
    if (inBlock >= shown)
        return {RowKind::Year, year};
    // Payment rows map to the year's first schedule row plus the offset inside the block.
    return {RowKind::Payment, m_years[year].firstRow + inBlock};
}

std::optional<qsizetype> ScheduleTableModel::scheduleRow(int row) const
{
    const RowRef ref = rowRef(row);
    if (ref.kind != RowKind::Payment)
        return std::nullopt;
    return ref.index;
}

int ScheduleTableModel::yearRow(qsizetype year) const
{
    if (year < 0 || year >= m_years.size())
        return -1;
    // The subtotal is the last row of its block: straight after the shown payments, or at the
    // block start when collapsed.
    return m_blockStart[year] + (m_collapsed[year] ? 0 : static_cast<int>(m_years[year].payments()));
}

qsizetype ScheduleTableModel::yearOf(int row) const
{
    const RowRef ref = rowRef(row);
    if (ref.kind == RowKind::Total)
        return -1;
    if (ref.kind == RowKind::Year)
        return ref.index;
    // A payment's RowRef carries a schedule index, not a year, so the year is found again from the
    // block starts.
    const auto after = std::upper_bound(m_blockStart.cbegin(), m_blockStart.cend(), row);
    return std::distance(m_blockStart.cbegin(), after) - 1;
}

bool ScheduleTableModel::isCollapsed(qsizetype year) const
{
    return year >= 0 && year < m_collapsed.size() && m_collapsed[year];
}

void ScheduleTableModel::setCollapsed(qsizetype year, bool collapsed)
{
    // Out-of-range years and unchanged states return early, so no empty begin/end signal pair is
    // sent.
    if (year < 0 || year >= m_years.size() || m_collapsed[year] == collapsed)
        return;
    // The range is taken from the layout before the change. Expanded payments occupy exactly these
    // rows, and the block start stays the same either way.
    const int first = m_blockStart[year];
    const int last = first + static_cast<int>(m_years[year].payments()) - 1;
    if (collapsed)
        beginRemoveRows({}, first, last);
    else
        beginInsertRows({}, first, last);
    m_collapsed[year] = collapsed;
    // The layout is redone before the end signal, so the row count matches what the begin signal
    // announced.
    layOutYears();
    if (collapsed)
        endRemoveRows();
    else
        endInsertRows();
    // The subtotal's triangle and accessible text depend on the flag, so its whole row is
    // announced as changed.
    const int subtotal = yearRow(year);
    emit dataChanged(index(subtotal, 0), index(subtotal, columnCount() - 1));
}

int ScheduleTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int ScheduleTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString ScheduleTableModel::yearTitle(qsizetype year) const
{
    const YearSubtotal &subtotal = m_years[year];
    // Calendar years show the number alone; other years are numbered, as in "Year 3".
    return subtotal.calendarYear ? QString::number(subtotal.year)
                                 : tr("Year %1").arg(subtotal.year);
}

QVariant ScheduleTableModel::yearCell(qsizetype year, ScheduleColumn column, int role) const
{
    const YearSubtotal &subtotal = m_years[year];
    // On the Period cell, the accessible text states the state and which arrow key changes it.
    if (role == Qt::AccessibleTextRole && column == ScheduleColumn::Period)
        return m_collapsed[year] ? tr("%1, collapsed: Right shows its payments").arg(yearTitle(year))
                                 : tr("%1, expanded: Left hides its payments").arg(yearTitle(year));
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    // A triangle that points at the hidden rows or down at the shown ones.
    case ScheduleColumn::Period:
        return (m_collapsed[year] ? QStringLiteral("\u25b8 ") : QStringLiteral("\u25be ")) +
               yearTitle(year);
    case ScheduleColumn::Date:
    case ScheduleColumn::Rate: return QString();
    case ScheduleColumn::Payment: return m_format.money(subtotal.sums.payment);
    case ScheduleColumn::Interest: return m_format.money(subtotal.sums.interest);
    case ScheduleColumn::Principal: return m_format.money(subtotal.sums.principal);
    case ScheduleColumn::Extra: return m_format.money(subtotal.sums.extra);
    case ScheduleColumn::Balance: return m_format.money(subtotal.endBalance);
    case ScheduleColumn::CumulativeInterest: return m_format.money(subtotal.endCumulativeInterest);
    }
    return {};
}

QVariant ScheduleTableModel::totalCell(ScheduleColumn column) const
{
    switch (column) {
    case ScheduleColumn::Period: return tr("Total");
    case ScheduleColumn::Payment: return m_format.money(m_totals.payment);
    case ScheduleColumn::Interest: return m_format.money(m_totals.interest);
    case ScheduleColumn::Principal: return m_format.money(m_totals.principal);
    case ScheduleColumn::Extra: return m_format.money(m_totals.extra);
    default: return QString();
    }
}

QVariant ScheduleTableModel::data(const QModelIndex &index, int role) const
{
    if (!m_schedule || !index.isValid() || index.row() >= rowCount() ||
        index.column() >= columnCount())
        return {};
    const ScheduleColumn column = m_columns[index.column()];
    const RowRef ref = rowRef(index.row());
    if (role == Qt::TextAlignmentRole) {
        // Date cells, and the titles of subtotal and totals rows, are left aligned; every other
        // cell is right aligned.
        const bool left = column == ScheduleColumn::Date ||
                          (ref.kind != RowKind::Payment && column == ScheduleColumn::Period);
        return QVariant::fromValue(left ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                        : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    if (ref.kind != RowKind::Payment) {
        if (role == Qt::FontRole) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        if (role == Qt::BackgroundRole)
            return scheme::background(QColor(ref.kind == RowKind::Year ? 0xe8eef6 : 0xdde6f1));
        if (ref.kind == RowKind::Year)
            return yearCell(ref.index, column, role);
        return role == Qt::DisplayRole ? totalCell(column) : QVariant();
    }
    if (role == Qt::DisplayRole)
        return cellText(*m_schedule, m_schedule->row(ref.index), column, m_dates, m_format);
    if (role == Qt::BackgroundRole || role == Qt::ToolTipRole)
        return structureMark(ref.index, role);
    return {};
}

QVariant ScheduleTableModel::structureMark(qsizetype index, int role) const
{
    // The balloon row and the rows where a new rate starts stand out.
    const ScheduleSummary &summary = m_schedule->summary();
    // Only the schedule's last row can be the balloon, and only when the summary has a positive
    // balloon.
    const bool balloon = summary.balloon > 0 && index == m_schedule->rowCount() - 1;
    const ScheduleRow row = m_schedule->row(index);
    // A rate step starts on the first row that has a nonzero step, or where the step differs from
    // the previous row's.
    const bool rateStarts =
        row.rateStep > 0 && (index == 0 || m_schedule->row(index - 1).rateStep != row.rateStep);
    if (!balloon && !rateStarts)
        return {};
    if (role == Qt::BackgroundRole)
        return QColor(balloon ? 0xfff1c6 : 0xeef6e4);
    if (balloon)
        return tr("Balloon payment: the balance left and its interest");
    return tr("From this payment the annual rate is %1%")
        .arg(QString(rateText(m_schedule->rateOf(row))).replace(u'.', m_format.decimalSeparator));
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and out-of-range sections are left to the base class.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return columnShownTitle(m_columns[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace norvale::schedulewindow
