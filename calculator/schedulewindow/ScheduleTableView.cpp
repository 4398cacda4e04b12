/*
 * Sets up the schedule table's look and sizes its columns without reading every row. fitColumns
 * measures each column once, on its header text and on the first and last rows, and keeps those
 * widths in m_fittedWidths. spreadColumns then gives every column an equal share of the spare
 * viewport width. resizeEvent reruns only that spreading, so widths follow the window without
 * measuring again. selectedSpans turns the selection into sorted, merged row spans, and the copy
 * key is passed on as copyRequested instead of being handled by the view.
 */
#include "calculator/schedulewindow/ScheduleTableView.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace norvale::schedulewindow {

ScheduleTableView::ScheduleTableView(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("tblSchedule"));
    setAccessibleName(QStringLiteral("Schedule table"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are a fixed height set once from the font; the 4 pixels are added to the text height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setHighlightSections(false);
}

void ScheduleTableView::fitColumns()
{
    QAbstractItemModel *source = model();
    if (!source)
        return;
    const QFontMetrics cells = fontMetrics();
    const QFontMetrics titles(horizontalHeader()->font());
    const int rows = source->rowCount();
    m_fittedWidths.clear();
    for (int column = 0; column < source->columnCount(); ++column) {
        // The header text's width plus 16 is the floor; each measured cell can widen it to its own
        // text width plus 14.
        int width = titles.horizontalAdvance(
                        source->headerData(column, Qt::Horizontal).toString()) + 16;
        // With no rows, rows - 1 is -1 and both are skipped, so the column is only as wide as its
        // header; with one row, row 0 is measured twice.
        for (const int row : {0, rows - 1}) {
            if (row < 0)
                continue;
            const QString text = source->index(row, column).data().toString();
            width = std::max(width, cells.horizontalAdvance(text) + 14);
        }
        m_fittedWidths << width;
    }
    spreadColumns();
}

void ScheduleTableView::spreadColumns()
{
    int fitted = 0;
    for (const int width : m_fittedWidths)
        fitted += width;
    const int count = static_cast<int>(m_fittedWidths.size());
    // Integer division drops the remainder: 3 columns fitted at 100 each in a 411-pixel viewport
    // get (411 - 300 - 1) / 3 = 36 more each, 408 in all. A viewport narrower than the fitted sum
    // gives 0, so columns never go below their fitted widths.
    const int extra = count > 0 ? std::max(0, viewport()->width() - fitted - 1) / count : 0;
    for (int column = 0; column < count; ++column)
        setColumnWidth(column, m_fittedWidths[column] + extra);
}

void ScheduleTableView::resizeEvent(QResizeEvent *event)
{
    // The base class runs first, so viewport() already has its new width when the columns are
    // spread.
    QTableView::resizeEvent(event);
    spreadColumns();
}

QList<schedule::RowSpan> ScheduleTableView::selectedSpans() const
{
    QList<schedule::RowSpan> spans;
    if (!selectionModel())
        return spans;
    // Only each range's top and bottom rows are kept; its columns do not matter for whole-row
    // copying.
    for (const QItemSelectionRange &range : selectionModel()->selection())
        spans.append({range.top(), range.bottom()});
    std::sort(spans.begin(), spans.end(),
              [](const schedule::RowSpan &a, const schedule::RowSpan &b) { return a.first < b.first; });
    // A row picked by a range per cell or by overlapping ranges is copied once.
    QList<schedule::RowSpan> merged;
    for (const schedule::RowSpan &span : spans) {
        // Adjacent spans join as well as overlapping ones: {2,4} then {5,7} becomes {2,7}, and
        // {2,9} then {3,4} stays {2,9}.
        if (!merged.isEmpty() && span.first <= merged.last().last + 1)
            merged.last().last = std::max(merged.last().last, span.last);
        else
            merged.append(span);
    }
    return merged;
}

void ScheduleTableView::keyPressEvent(QKeyEvent *event)
{
    // Comparing the event with QKeySequence::Copy matches the platform's copy shortcut. Accepting
    // it stops the view's own copy from running.
    if (event == QKeySequence::Copy) {
        emit copyRequested();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

} // namespace norvale::schedulewindow
