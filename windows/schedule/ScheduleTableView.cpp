#include "windows/schedule/ScheduleTableView.h"

#include "windows/schedule/ScheduleTableModel.h"
#include "platform/FocusFrame.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSet>

#include <algorithm>

namespace norvale::schedulewindow {

ScheduleTableView::ScheduleTableView(QWidget *parent) : QTableView(parent)
{
    setObjectName(QStringLiteral("tblSchedule"));
    setAccessibleName(tr("Schedule table"));
    // The table is one stop: Tab goes on to the chart, not to the next cell.
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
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
    const QFontMetrics titles(horizontalHeader()->font());
    QFont boldFont = font();
    boldFont.setBold(true);
    const QFontMetrics bold(boldFont);
    const int rows = source->rowCount();
    const ScheduleTableModel *schedule = scheduleModel();
    // The year rows' titles and the totals row, all in bold.
    QList<int> summaryRows{rows - 1};
    if (schedule && !schedule->years().isEmpty())
        summaryRows << schedule->yearRow(0) << schedule->yearRow(schedule->years().size() - 1);
    m_fittedWidths.clear();
    for (int column = 0; column < source->columnCount(); ++column) {
        int width = titles.horizontalAdvance(
                        source->headerData(column, Qt::Horizontal).toString()) + 16;
        // Measured in bold: the subtotals write the same amounts in bold.
        if (schedule)
            width = std::max(width, bold.horizontalAdvance(schedule->widestText(column)) + 14);
        for (const int row : summaryRows) {
            if (row >= 0 && row < rows)
                width = std::max(width,
                                 bold.horizontalAdvance(source->index(row, column).data().toString()) + 14);
        }
        m_fittedWidths << width;
    }
    spreadColumns();
}

int ScheduleTableView::neededWidth() const
{
    int width = 0;
    for (const int fitted : m_fittedWidths)
        width += fitted;
    const ScheduleTableModel *source = scheduleModel();
    if (source && !m_fittedWidths.isEmpty()) {
        const QList<schedule::ScheduleColumn> &columns = source->columns();
        const qsizetype principal = columns.indexOf(schedule::ScheduleColumn::Principal);
        if (!columns.contains(schedule::ScheduleColumn::Extra) && principal >= 0)
            width += m_fittedWidths.value(principal);
        if (!columns.contains(schedule::ScheduleColumn::Date))
            width += fontMetrics().horizontalAdvance(source->cellFormat().date(QDate(2000, 12, 28))) + 14;
    }
    return width + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

void ScheduleTableView::spreadColumns()
{
    int fitted = 0;
    for (const int width : m_fittedWidths)
        fitted += width;
    const int count = static_cast<int>(m_fittedWidths.size());
    if (count == 0)
        return;
    const int room = viewport()->width() - 1;
    // Room to spare goes to every column alike. Short of room (many columns
    // on a small screen), each column first gives up part of the padding
    // around its widest text, so all of them still show whole.
    constexpr int paddingToGive = 6;
    const int change = room >= fitted ? (room - fitted) / count
                                      : -std::min(paddingToGive, (fitted - room + count - 1) / count);
    for (int column = 0; column < count; ++column)
        setColumnWidth(column, m_fittedWidths[column] + change);
}

void ScheduleTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    spreadColumns();
}

ScheduleTableModel *ScheduleTableView::scheduleModel() const
{
    return qobject_cast<ScheduleTableModel *>(model());
}

QList<schedule::RowSpan> ScheduleTableView::selectedSpans() const
{
    QList<schedule::RowSpan> spans;
    const ScheduleTableModel *source = scheduleModel();
    if (!selectionModel() || !source)
        return spans;
    QList<schedule::RowSpan> viewSpans;
    for (const QItemSelectionRange &range : selectionModel()->selection())
        viewSpans.append({range.top(), range.bottom()});
    std::sort(viewSpans.begin(), viewSpans.end(),
              [](const schedule::RowSpan &a, const schedule::RowSpan &b) { return a.first < b.first; });
    // View rows to the payments they show, in order; a row picked by a
    // range per cell or by overlapping ranges is copied once.
    qsizetype lastView = -1;
    for (const schedule::RowSpan &span : viewSpans) {
        for (qsizetype row = std::max(span.first, lastView + 1); row <= span.last; ++row) {
            const std::optional<qsizetype> payment = source->scheduleRow(static_cast<int>(row));
            if (!payment)
                continue;
            if (!spans.isEmpty() && *payment == spans.last().last + 1)
                spans.last().last = *payment;
            else
                spans.append({*payment, *payment});
        }
        lastView = std::max(lastView, span.last);
    }
    return spans;
}

void ScheduleTableView::setYearCollapsed(int row, bool collapsed)
{
    ScheduleTableModel *source = scheduleModel();
    if (!source)
        return;
    const qsizetype year = source->yearOf(row);
    if (year < 0 || source->isCollapsed(year) == collapsed)
        return;
    const int column = std::max(0, currentIndex().column());
    source->setCollapsed(year, collapsed);
    // The subtotal row stays where the eye is: current, selected and in view.
    const QModelIndex subtotal = source->index(source->yearRow(year), column);
    setCurrentIndex(subtotal);
    selectionModel()->select(subtotal, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(subtotal);
}

bool ScheduleTableView::handleYearKey(QKeyEvent *event)
{
    const ScheduleTableModel *source = scheduleModel();
    const QModelIndex current = currentIndex();
    if (!source || !current.isValid() || event->modifiers() & ~Qt::KeypadModifier)
        return false;
    const ScheduleTableModel::RowRef ref = source->rowRef(current.row());
    const qsizetype year = source->yearOf(current.row());
    if (year < 0)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Minus:
        setYearCollapsed(current.row(), true);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Plus:
        setYearCollapsed(current.row(), false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ref.kind != ScheduleTableModel::RowKind::Year)
            return false;
        setYearCollapsed(current.row(), !source->isCollapsed(year));
        return true;
    default: return false;
    }
}

bool ScheduleTableView::event(QEvent *event)
{
    // Ctrl+Tab leaves the table as Tab does (a view would otherwise take
    // it for itself or drop it).
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            key->modifiers() & Qt::ControlModifier) {
            const bool back = key->key() == Qt::Key_Backtab || key->modifiers() & Qt::ShiftModifier;
            focusNextPrevChild(!back);
            return true;
        }
    }
    return QTableView::event(event);
}

void ScheduleTableView::focusInEvent(QFocusEvent *event)
{
    if (m_leftAt.isValid() && !currentIndex().isValid())
        selectionModel()->setCurrentIndex(m_leftAt, QItemSelectionModel::NoUpdate);
    m_leftAt = QPersistentModelIndex();
    QTableView::focusInEvent(event);
    viewport()->update();
}

void ScheduleTableView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // A screen reader takes the current cell for the focused one as long as
    // there is one: once the focus has gone to another control, the cell
    // stops being current until the table has the focus again. A menu or
    // another window for a moment (a message box) keeps it.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MenuBarFocusReason && currentIndex().isValid()) {
        m_leftAt = currentIndex();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    viewport()->update();
}

void ScheduleTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(viewport());
    drawFocusFrame(painter, viewport()->rect(), palette());
}

void ScheduleTableView::keyPressEvent(QKeyEvent *event)
{
    if (event == QKeySequence::Copy) {
        emit copyRequested();
        event->accept();
        return;
    }
    if (handleYearKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void ScheduleTableView::mousePressEvent(QMouseEvent *event)
{
    // The triangle of a year row sits in its first cell: a click there
    // opens or closes the year.
    const QModelIndex at = indexAt(event->position().toPoint());
    const ScheduleTableModel *source = scheduleModel();
    if (source && at.isValid() && at.column() == 0 && event->button() == Qt::LeftButton &&
        event->modifiers() == Qt::NoModifier &&
        source->rowRef(at.row()).kind == ScheduleTableModel::RowKind::Year) {
        setFocus(Qt::MouseFocusReason);
        setYearCollapsed(at.row(), !source->isCollapsed(source->yearOf(at.row())));
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void ScheduleTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const ScheduleTableModel *source = scheduleModel();
    if (source && at.isValid() && at.column() != 0 &&
        source->rowRef(at.row()).kind == ScheduleTableModel::RowKind::Year) {
        setYearCollapsed(at.row(), !source->isCollapsed(source->yearOf(at.row())));
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

} // namespace norvale::schedulewindow
