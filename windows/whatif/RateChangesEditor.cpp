/*
 * Keeps m_rows, the rate changes ordered by payment number with at most one per payment, and shows
 * them in a table whose rows match m_rows index for index. Add and Change read the two fields, put
 * the entry in place with place, rebuild the table with refreshTable and emit changed(); Remove
 * does the same without reading the fields. The loan's count and schedule end only grey rows
 * through whyLeftOut and restate the greyed note; they never remove rows. A rate change on a
 * payment that already has one replaces it without asking.
 */
#include "windows/whatif/RateChangesEditor.h"

#include "loan/core/NumberText.h"
#include "windows/whatif/EntryListParts.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace norvale::whatif {

using schedule::RateChange;

using entrylist::button;

RateChangesEditor::RateChangesEditor(calc::NumberLocale locale, QWidget *parent)
    : QWidget(parent), m_locale(std::move(locale))
{
    setObjectName(QStringLiteral("rateChanges"));
    createControls();
    updateButtons();
}

void RateChangesEditor::createControls()
{
    // Created in tab order: the two fields, the buttons, the list.
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("edtRateChangeNumber"));
    m_number->setAccessibleName(tr("Payment number of a rate change"));
    m_number->setToolTip(tr("The first payment at the new rate, 2 or later"));
    m_rate = new QLineEdit(this);
    m_rate->setObjectName(QStringLiteral("edtRateChangeRate"));
    m_rate->setAccessibleName(tr("New annual rate in percent"));
    m_add = button("btnAddRateChange", tr("Add"), tr("Add the rate change"), this);
    m_change =
        button("btnChangeRateChange", tr("Change"), tr("Change the selected rate change"), this);
    m_remove =
        button("btnRemoveRateChange", tr("Remove"), tr("Remove the selected rate change"), this);

    m_table = entrylist::table(2, this);
    m_table->setObjectName(QStringLiteral("tblRateChanges"));
    m_table->setAccessibleName(tr("Rate changes"));
    m_table->setHorizontalHeaderLabels({tr("Payment"), tr("Rate (%)")});
    entrylist::setUpTable(m_table, 3, this);
    m_message = entrylist::messageLine("lblRateChangeMessage", tr("Rate changes message"), this);

    entrylist::layOut(this,
                      {m_number, tr("From payment:"), m_rate, tr("New rate (%):"), m_add, m_change,
                       m_remove, m_table, tr("Rate changes:"), m_message},
                      [this] { addEntry(); });
    connect(m_change, &QPushButton::clicked, this, &RateChangesEditor::changeSelected);
    connect(m_remove, &QPushButton::clicked, this, &RateChangesEditor::removeSelected);
    // refreshTable blocks this signal, so a rebuild selects a row without copying it into the
    // fields.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        showSelected();
        updateButtons();
    });
}

void RateChangesEditor::setPaymentCount(qint64 count)
{
    // An unchanged value returns before the rebuild; otherwise the selected row keeps its index
    // because the rows themselves do not change.
    if (count == m_count)
        return;
    m_count = count;
    refreshTable(selectedRow());
}

void RateChangesEditor::setScheduleEnd(qint64 lastPayment)
{
    if (lastPayment == m_scheduleEnd)
        return;
    m_scheduleEnd = lastPayment;
    refreshTable(selectedRow());
}

void RateChangesEditor::setRows(const QList<schedule::RateChange> &rows)
{
    // A later entry on the same payment replaces an earlier one, unlike one-off extras, which add
    // up: 12 at 5.0, 24 at 6.0 and 12 at 4.5 become 12 at 4.5 and 24 at 6.0.
    QList<schedule::RateChange> sorted;
    for (const schedule::RateChange &change : rows) {
        sorted.removeIf([&change](const schedule::RateChange &kept) {
            return kept.paymentNumber == change.paymentNumber;
        });
        sorted.append(change);
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        return a.paymentNumber < b.paymentNumber;
    });
    // An equal list returns without a rebuild or changed().
    if (sorted == m_rows)
        return;
    m_rows = sorted;
    refreshTable(-1);
    emit changed();
}

QString RateChangesEditor::message() const
{
    return m_message->text();
}

qsizetype RateChangesEditor::selectedRow() const
{
    // Returns -1 when nothing is highlighted, even if the table still has a current row.
    return m_table->selectedItems().isEmpty() ? -1 : m_table->currentRow();
}

std::optional<RateChange> RateChangesEditor::readEntry()
{
    bool ok = false;
    // Text that is not a whole number, or a number below 2, is refused. No upper bound is checked,
    // so a row beyond the loan is kept and greyed.
    const qint64 number = m_number->text().trimmed().toLongLong(&ok);
    if (!ok || number < 2) {
        refuse(m_number, tr("\"%1\" is not a payment number of 2 or more; the first payment "
                            "is at the loan's rate.")
                             .arg(m_number->text()));
        return std::nullopt;
    }
    // readRateMillionths parses the percent with m_locale and carries its own refusal text.
    const schedule::Result<qint64> rate = schedule::readRateMillionths(m_rate->text(), m_locale);
    if (!rate) {
        refuse(m_rate, rate.message());
        return std::nullopt;
    }
    return RateChange{number, *rate};
}

void RateChangesEditor::refuse(QLineEdit *field, const QString &why)
{
    m_message->setText(why);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

qsizetype RateChangesEditor::place(const RateChange &change, qsizetype skipRow)
{
    // Drops another row already on this payment; when that row sits before skipRow, skipRow moves
    // up by one so it still points at the edited row.
    for (qsizetype k = 0; k < m_rows.size(); ++k) {
        if (k != skipRow && m_rows[k].paymentNumber == change.paymentNumber) {
            m_rows.removeAt(k);
            if (skipRow > k)
                --skipRow;
            break;
        }
    }
    // Example: rows for payments 3, 7 and 12, with row 0 changed to 12: row 2 goes, then row 0,
    // leaving 7, and lower_bound puts 12 at index 1, which is returned.
    if (skipRow >= 0)
        m_rows.removeAt(skipRow);
    const auto at = std::lower_bound(
        m_rows.begin(), m_rows.end(), change,
        [](const RateChange &a, const RateChange &b) { return a.paymentNumber < b.paymentNumber; });
    const qsizetype row = at - m_rows.begin();
    m_rows.insert(row, change);
    return row;
}

void RateChangesEditor::addEntry()
{
    const std::optional<RateChange> change = readEntry();
    if (!change)
        return;
    // Checked before place, which removes the row being replaced.
    const bool replaces = std::any_of(m_rows.begin(), m_rows.end(), [&](const RateChange &r) {
        return r.paymentNumber == change->paymentNumber;
    });
    const qsizetype row = place(*change);
    // Cleared first, so after the rebuild the line holds only the greyed note or the replacement
    // note, and no earlier refusal.
    m_message->clear();
    refreshTable(row);
    if (replaces)
        m_message->setText(tr("The rate from payment %1 was replaced.")
                               .arg(calc::wholeNumberText(change->paymentNumber, m_locale)));
    m_number->setFocus(Qt::OtherFocusReason);
    m_number->selectAll();
    emit changed();
}

void RateChangesEditor::changeSelected()
{
    const qsizetype selected = selectedRow();
    if (selected < 0 || selected >= m_rows.size())
        return;
    const std::optional<RateChange> change = readEntry();
    if (!change)
        return;
    m_message->clear();
    // place removes the selected row itself, so its result is the row to select.
    refreshTable(place(*change, selected));
    emit changed();
}

void RateChangesEditor::removeSelected()
{
    const qsizetype selected = selectedRow();
    if (selected < 0 || selected >= m_rows.size())
        return;
    m_rows.removeAt(selected);
    m_message->clear();
    // Selects the row that took the removed one's place, or the new last row; an emptied list
    // gives -1 and no selection.
    refreshTable(std::min(selected, m_rows.size() - 1));
    emit changed();
}

void RateChangesEditor::showSelected()
{
    const qsizetype selected = selectedRow();
    if (selected < 0 || selected >= m_rows.size())
        return;
    m_number->setText(QString::number(m_rows[selected].paymentNumber));
    // rateText writes a '.' as the decimal point; it is swapped for m_locale's separator, as in
    // the table.
    m_rate->setText(QString(schedule::rateText(m_rows[selected].rateMillionths))
                        .replace(u'.', m_locale.decimalSeparator));
}

QString RateChangesEditor::whyLeftOut(qint64 paymentNumber) const
{
    // Unlike the one-off list, a count of 0 or below greys nothing. A row beyond a known count is
    // tested before one beyond the schedule end.
    if (m_count > 0 && paymentNumber > m_count)
        return tr("Not applied: the loan has payments 1 to %1.")
            .arg(calc::wholeNumberText(m_count, m_locale));
    if (m_scheduleEnd > 0 && paymentNumber > m_scheduleEnd)
        return tr("Not reached: the loan is repaid with payment %1.")
            .arg(calc::wholeNumberText(m_scheduleEnd, m_locale));
    return {};
}

void RateChangesEditor::refreshTable(qsizetype selectRow)
{
    // With signals blocked, selecting selectRow neither refills the fields nor updates the buttons
    // through the signal; updateButtons is called at the end instead.
    const QSignalBlocker blocker(m_table);
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (qsizetype k = 0; k < m_rows.size(); ++k) {
        const RateChange &change = m_rows[k];
        const QString why = whyLeftOut(change.paymentNumber);
        const QStringList cells{calc::wholeNumberText(change.paymentNumber, m_locale),
                                QString(schedule::rateText(change.rateMillionths))
                                    .replace(u'.', m_locale.decimalSeparator)};
        for (int column = 0; column < 2; ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (!why.isEmpty()) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                item->setToolTip(why);
            }
            m_table->setItem(static_cast<int>(k), column, item);
        }
    }
    // Clearing first means an out-of-range selectRow, -1 included, leaves no row highlighted.
    m_table->clearSelection();
    if (selectRow >= 0 && selectRow < m_rows.size())
        m_table->selectRow(static_cast<int>(selectRow));
    showRowsLeftOut();
    updateButtons();
}

void RateChangesEditor::showRowsLeftOut()
{
    qsizetype leftOut = 0;
    for (const RateChange &change : std::as_const(m_rows))
        leftOut += whyLeftOut(change.paymentNumber).isEmpty() ? 0 : 1;
    // m_leftOutShown records whether the line holds this note, so the line is cleared only when
    // this note was the last text set here.
    if (leftOut > 0) {
        m_message->setText(tr("%n rate change(s) greyed: the schedule does not reach them.",
                              nullptr, static_cast<int>(leftOut)));
    } else if (m_leftOutShown) {
        m_message->clear();
    }
    m_leftOutShown = leftOut > 0;
}

void RateChangesEditor::updateButtons()
{
    const bool selected = selectedRow() >= 0;
    m_change->setEnabled(selected);
    m_remove->setEnabled(selected);
}

bool RateChangesEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on the list removes the selected row, as the button does.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        // Returning true keeps the Delete key from reaching the table.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace norvale::whatif
