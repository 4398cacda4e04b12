/*
 * Keeps two lists of one-off extras, numbered rows in m_rows ordered by payment and dated rows in
 * m_dated, and shows them in one table with the numbered rows first. Add, Change and Remove read
 * the two fields, update the lists through place or datedrows::place, rebuild the table with
 * refreshTable, restate the left-out notes with showRowsBeyondLoan and emit changed(). The loan's
 * count, schedule end and dates only change which rows are greyed and what the notes say; they
 * never remove rows. The message line is shared: a refusal writes into it, and the next
 * showRowsBeyondLoan replaces it.
 */
#include "windows/whatif/OneOffExtrasEditor.h"

#include "loan/core/DateForm.h"
#include "loan/core/NumberText.h"
#include "loan/whatif/LocaleMoney.h"
#include "platform/Application.h"
#include "platform/Desktop.h"
#include "windows/whatif/DatedRows.h"
#include "windows/whatif/EntryListParts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace norvale::whatif {

using schedule::Cents;
using schedule::OneOffExtra;

using entrylist::button;

OneOffExtrasEditor::OneOffExtrasEditor(calc::NumberLocale locale, QWidget *parent)
    : QWidget(parent), m_locale(std::move(locale))
{
    setObjectName(QStringLiteral("oneOffExtras"));
    createControls();
    // Nothing is selected yet, so Change and Remove start disabled.
    updateButtons();
}

void OneOffExtrasEditor::createControls()
{
    // Created in tab order: the two fields, the buttons, the list.
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("edtExtraNumber"));
    m_number->setAccessibleName(tr("Payment number of a one-off extra"));
    m_number->setToolTip(tr("A payment number, or a date: the extra then goes with the payment "
                            "due that day or next, or under an actual day count is paid on "
                            "that day"));
    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("edtExtraAmount"));
    m_amount->setAccessibleName(tr("Amount of a one-off extra"));
    m_add = button("btnAddExtra", tr("&Add"), tr("Add the one-off extra"), this);
    m_change =
        button("btnChangeExtra", tr("C&hange"), tr("Change the selected one-off extra"), this);
    m_remove =
        button("btnRemoveExtra", tr("&Remove"), tr("Remove the selected one-off extra"), this);

    m_table = entrylist::table(2, this);
    m_table->setObjectName(QStringLiteral("tblOneOffExtras"));
    m_table->setAccessibleName(tr("One-off extra payments"));
    m_table->setHorizontalHeaderLabels({tr("Payment"), tr("Amount")});
    entrylist::setUpTable(m_table, 4, this);
    m_message = entrylist::messageLine("lblOneOffMessage", tr("One-off extras message"), this);

    entrylist::layOut(this,
                      {m_number, tr("Payment nu&mber:"), m_amount, tr("Amoun&t:"), m_add, m_change,
                       m_remove, m_table, tr("&List of one-off extras:"), m_message},
                      [this] { addEntry(); });
    connect(m_change, &QPushButton::clicked, this, &OneOffExtrasEditor::changeSelected);
    connect(m_remove, &QPushButton::clicked, this, &OneOffExtrasEditor::removeSelected);
    // Selecting a row copies it into the fields; refreshTable blocks this signal while it rebuilds
    // and does the same work itself.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        showSelected();
        updateButtons();
    });
}

void OneOffExtrasEditor::setPaymentCount(qint64 count)
{
    // An unchanged count returns early, so repeated calls neither rebuild the table nor rewrite
    // the message line.
    if (count == m_count)
        return;
    m_count = count;
    // Only the rows' look changes; whatever is in the fields stays.
    refreshTable(m_table->selectedItems().isEmpty() ? -1 : m_table->currentRow(), false);
    showRowsBeyondLoan();
}

// Keeps rows with a payment number up to m_count, so a count of 0 or below keeps none. Rows after
// the schedule end stay in the result, though the table greys them.
QList<OneOffExtra> OneOffExtrasEditor::extrasWithinLoan() const
{
    QList<OneOffExtra> within;
    for (const OneOffExtra &extra : m_rows)
        if (extra.paymentNumber <= m_count)
            within.append(extra);
    return within;
}

void OneOffExtrasEditor::setLoanDates(QDate start, QDate lastPayment)
{
    if (start == m_start && lastPayment == m_lastPayment)
        return;
    m_start = start;
    m_lastPayment = lastPayment;
    // The selected row keeps its index because the lists are unchanged; only the greying and the
    // notes follow the new dates.
    refreshTable(m_table->selectedItems().isEmpty() ? -1 : m_table->currentRow(), false);
    showRowsBeyondLoan();
}

QList<schedule::DatedExtra> OneOffExtrasEditor::datedWithinLoan() const
{
    QList<schedule::DatedExtra> within;
    for (const schedule::DatedExtra &extra : m_dated)
        if (datedrows::whyLeftOut(extra.date, m_start, m_lastPayment).isEmpty())
            within.append(extra);
    return within;
}

std::optional<std::optional<schedule::DatedExtra>> OneOffExtrasEditor::readDatedEntry()
{
    // Three outcomes: no date in the number field gives an empty outer optional, and the caller
    // then reads a numbered entry; a refused amount gives an empty inner optional after the
    // message is set; otherwise the dated extra.
    const std::optional<QDate> date = datedrows::typedDate(m_number->text());
    if (!date)
        return std::nullopt;
    const auto amount = schedule::readExtraAmount(m_amount->text(), m_locale);
    // An amount that reads correctly but is zero or negative gets the plain request to type an
    // amount; a failed read shows the reader's own message.
    if (!amount || *amount <= 0) {
        refuse(m_amount, amount ? tr("Type the amount of the extra payment.") : amount.message());
        return std::optional<schedule::DatedExtra>();
    }
    return std::optional<schedule::DatedExtra>(schedule::DatedExtra{*date, *amount});
}

void OneOffExtrasEditor::removeRow(qsizetype row)
{
    // Table rows past the numbered ones index m_dated: with 3 numbered and 2 dated rows, table row
    // 4 is m_dated[1].
    if (isDatedRow(row))
        m_dated.removeAt(row - m_rows.size());
    else
        m_rows.removeAt(row);
}

QString OneOffExtrasEditor::message() const
{
    return m_message->text();
}

void OneOffExtrasEditor::setScheduleEnd(qint64 lastPayment)
{
    if (lastPayment == m_scheduleEnd)
        return;
    m_scheduleEnd = lastPayment;
    refreshTable(m_table->selectedItems().isEmpty() ? -1 : m_table->currentRow(), false);
    showRowsBeyondLoan();
}

void OneOffExtrasEditor::setRows(const QList<schedule::OneOffExtra> &rows)
{
    // Rows sharing a payment number are summed into the first of them, then sorted: 4 at 10.00, 2
    // at 5.00 and 4 at 3.00 become 2 at 5.00 and 4 at 13.00.
    QList<schedule::OneOffExtra> merged;
    for (const schedule::OneOffExtra &extra : rows) {
        const auto same = std::find_if(merged.begin(), merged.end(), [&extra](const auto &kept) {
            return kept.paymentNumber == extra.paymentNumber;
        });
        if (same == merged.end())
            merged.append(extra);
        else
            same->amount += extra.amount;
    }
    std::sort(merged.begin(), merged.end(), [](const auto &a, const auto &b) {
        return a.paymentNumber < b.paymentNumber;
    });
    // An equal result returns before the rebuild, so no changed() is emitted and the selection
    // stays. Dated rows are never touched here.
    if (merged == m_rows)
        return;
    m_rows = merged;
    // Row indexes from before no longer match, so the rebuild selects nothing.
    refreshTable(-1, false);
    emit changed();
}

void OneOffExtrasEditor::refuse(QLineEdit *field, const QString &why)
{
    m_message->setText(why);
    // Focus and selected text let the user type over the refused value at once.
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
}

std::optional<qint64> OneOffExtrasEditor::readPaymentNumber()
{
    // Checked in order: empty, not a whole number, outside 1 to m_count. Each failure says why in
    // the message line and returns nothing.
    const QString text = m_number->text().trimmed();
    if (text.isEmpty()) {
        refuse(m_number, tr("Type the number of the payment that carries the extra."));
        return std::nullopt;
    }
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    if (!ok) {
        refuse(m_number, tr("\"%1\" is not a payment number. Type a whole number from 1 to %2.")
                             .arg(text, wholeNumber(m_count)));
        return std::nullopt;
    }
    if (number < 1 || number > m_count) {
        QString why = tr("There is no payment %1: the loan has payments 1 to %2.")
                          .arg(wholeNumber(number), wholeNumber(m_count));
        // The repayment hint is added only when a known schedule end comes before the last
        // payment, for example a count of 360 with an end of 300.
        if (m_scheduleEnd > 0 && m_scheduleEnd < m_count)
            why +=
                u' ' +
                tr("With these extras it is repaid at payment %1.").arg(wholeNumber(m_scheduleEnd));
        refuse(m_number, why);
        return std::nullopt;
    }
    return number;
}

std::optional<OneOffExtra> OneOffExtrasEditor::readEntry()
{
    // With no loan every numbered entry is refused before either field is read.
    if (m_count <= 0) {
        refuse(m_number, tr("There is no loan to add an extra payment to."));
        return std::nullopt;
    }
    const std::optional<qint64> number = readPaymentNumber();
    if (!number)
        return std::nullopt;
    if (m_amount->text().trimmed().isEmpty()) {
        refuse(m_amount, tr("Type the amount of the extra payment."));
        return std::nullopt;
    }
    const auto amount = schedule::readExtraAmount(m_amount->text(), m_locale);
    if (!amount) {
        refuse(m_amount, amount.message());
        return std::nullopt;
    }
    return OneOffExtra{*number, *amount};
}

qsizetype OneOffExtrasEditor::place(const OneOffExtra &extra, qsizetype skipRow)
{
    // Looks for another row on the same payment; skipRow, the row being changed, is ignored so
    // that a row can keep its own number.
    qsizetype existing = -1;
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        if (row != skipRow && m_rows[row].paymentNumber == extra.paymentNumber)
            existing = row;
    // No other row on this payment: the changed row, if there is one, is removed, and the extra
    // goes in at its sorted place.
    if (existing < 0) {
        if (skipRow >= 0)
            m_rows.removeAt(skipRow);
        return insertSorted(extra);
    }

    const Cents before = m_rows[existing].amount;
    Cents sum = 0;
    // __builtin_add_overflow returns true when the old amount plus the new one does not fit in
    // Cents; the question then shows "too much", and an answer of Yes is refused below.
    const bool sumFits = !__builtin_add_overflow(before, extra.amount, &sum);
    MessageRequest question;
    question.caption = Application::title;
    question.icon = MessageIcon::Question;
    question.buttons = MessageButtons::YesNoCancel;
    question.text = tr("Payment %1 already has a one-off extra of %2. Add %3 to it (%4 in all), "
                       "or replace it with %3?")
                        .arg(wholeNumber(extra.paymentNumber), moneyText(before),
                             moneyText(extra.amount), sumFits ? moneyText(sum) : tr("too much"));
    question.yesText = tr("&Add to It");
    question.noText = tr("&Replace It");
    // Yes adds, No replaces, and any other answer cancels.
    const MessageAnswer answer = desktop().showMessage(question);
    if (answer == MessageAnswer::Yes && !sumFits) {
        refuse(m_amount, tr("Together the two extras are too large an amount."));
        return -1;
    }
    // Any answer other than Yes or No returns -1 and leaves every row as it was.
    if (answer != MessageAnswer::Yes && answer != MessageAnswer::No)
        return -1;
    // Example: payment 5 holds 100.00 and 50.00 is entered; Yes makes it 150.00, No makes it
    // 50.00.
    m_rows[existing].amount = answer == MessageAnswer::Yes ? sum : extra.amount;
    // Removing the changed row moves later rows up by one: with rows for payments 2, 5 and 9,
    // changing row 0 to payment 9 merges into row 2, which becomes row 1 once row 0 is gone.
    if (skipRow >= 0) {
        m_rows.removeAt(skipRow);
        if (skipRow < existing)
            --existing;
    }
    return existing;
}

qsizetype OneOffExtrasEditor::insertSorted(const OneOffExtra &extra)
{
    // upper_bound finds the first row with a higher payment number; place has already ruled out an
    // equal one, so with rows for 3 and 8, payment 5 goes in at index 1.
    const auto at = std::upper_bound(
        m_rows.begin(), m_rows.end(), extra.paymentNumber,
        [](qint64 number, const OneOffExtra &row) { return number < row.paymentNumber; });
    const qsizetype index = at - m_rows.begin();
    m_rows.insert(index, extra);
    return index;
}

void OneOffExtrasEditor::addEntry()
{
    // A date in the number field takes the dated path; an empty inner optional means the refusal
    // is already shown.
    if (const auto dated = readDatedEntry()) {
        if (!*dated)
            return;
        // datedrows::place returns an index within m_dated; adding the count of numbered rows
        // turns it into a table row.
        const qsizetype index = datedrows::place(m_dated, **dated) + m_rows.size();
        refreshTable(-1);
        m_table->scrollToItem(m_table->item(static_cast<int>(index), 0));
        m_number->clear();
        m_amount->clear();
        m_number->setFocus(Qt::OtherFocusReason);
        // showRowsBeyondLoan rewrites the message line, so an earlier refusal goes away once an
        // entry is accepted.
        showRowsBeyondLoan();
        emit changed();
        return;
    }
    const std::optional<OneOffExtra> extra = readEntry();
    if (!extra)
        return;
    // A cancelled merge question returns -1 and leaves the fields as typed.
    const qsizetype index = place(*extra);
    if (index < 0)
        return;
    // Nothing selected: the fields stay empty for the next one.
    refreshTable(-1);
    m_table->scrollToItem(m_table->item(static_cast<int>(index), 0));
    m_number->clear();
    m_amount->clear();
    m_number->setFocus(Qt::OtherFocusReason);
    showRowsBeyondLoan();
    emit changed();
}

void OneOffExtrasEditor::changeSelected()
{
    // The current row is checked against the combined length of both lists, which together make up
    // the table.
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size() + m_dated.size())
        return;
    // A dated row, or a row changed to or from a date: out, and in again.
    if (const auto dated = readDatedEntry()) {
        if (!*dated)
            return;
        // The old row goes before the dated one is placed, so a dated row kept on its own date is
        // not added to itself.
        removeRow(row);
        refreshTable(datedrows::place(m_dated, **dated) + m_rows.size());
        showRowsBeyondLoan();
        emit changed();
        return;
    }
    const std::optional<OneOffExtra> extra = readEntry();
    if (!extra)
        return;
    // A dated row becoming a numbered one leaves m_dated first; place then treats the entry as
    // new, with no row to skip.
    if (isDatedRow(row)) {
        removeRow(row);
        const qsizetype index = place(*extra);
        refreshTable(index);
        showRowsBeyondLoan();
        emit changed();
        return;
    }
    // The selected row is passed as skipRow, so place either moves it or merges it into a row
    // already on the new payment.
    const qsizetype index = place(*extra, row);
    if (index < 0)
        return;
    refreshTable(index);
    showRowsBeyondLoan();
    emit changed();
}

void OneOffExtrasEditor::removeSelected()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size() + m_dated.size())
        return;
    removeRow(row);
    // Selects the row that moved into the gap, or the new last row; an emptied list gives -1 and
    // no selection. Example: removing row 2 of 3 selects row 1.
    refreshTable(std::min<qsizetype>(row, m_rows.size() + m_dated.size() - 1));
    showRowsBeyondLoan();
    emit changed();
}

void OneOffExtrasEditor::showSelected()
{
    const int row = m_table->currentRow();
    // Returns when nothing is highlighted, even if the table still has a current row, so the
    // fields keep what was typed.
    if (row < 0 || row >= m_rows.size() + m_dated.size() || m_table->selectedItems().isEmpty())
        return;
    if (isDatedRow(row)) {
        const schedule::DatedExtra &extra = m_dated[row - m_rows.size()];
        // Dates are written in the default QLocale's short form; amounts are written with
        // typedMoneyText in m_locale.
        m_number->setText(calc::shortDateText(extra.date, QLocale()));
        m_amount->setText(schedule::typedMoneyText(extra.amount, m_locale));
        return;
    }
    m_number->setText(QString::number(m_rows[row].paymentNumber));
    m_amount->setText(schedule::typedMoneyText(m_rows[row].amount, m_locale));
}

void OneOffExtrasEditor::refreshTable(qsizetype selectRow, bool fillFields)
{
    // Built quietly, then the fields and buttons follow the selection once.
    const QSignalBlocker quiet(m_table);
    // Numbered rows fill the first m_rows.size() table rows, and dated rows fill the rest.
    const qsizetype rows = m_rows.size() + m_dated.size();
    m_table->setRowCount(static_cast<int>(rows));
    for (int row = 0; row < rows; ++row) {
        const bool dated = isDatedRow(row);
        const schedule::DatedExtra *onDate = dated ? &m_dated[row - m_rows.size()] : nullptr;
        auto *number = new QTableWidgetItem(dated ? calc::shortDateText(onDate->date, QLocale())
                                                  : QString::number(m_rows[row].paymentNumber));
        auto *amount = new QTableWidgetItem(moneyText(dated ? onDate->amount : m_rows[row].amount));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Each row's reason comes from the check for its kind; a non-empty reason greys both cells
        // with the disabled text colour and becomes their tooltip.
        const QString why = dated ? datedrows::whyLeftOut(onDate->date, m_start, m_lastPayment)
                                  : whyLeftOut(m_rows[row].paymentNumber);
        if (!why.isEmpty()) {
            for (QTableWidgetItem *item : {number, amount}) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                item->setToolTip(why);
            }
        }
        m_table->setItem(row, 0, number);
        m_table->setItem(row, 1, amount);
    }
    // An out-of-range selectRow, -1 included, clears both the current item and the selection, so
    // showSelected then finds nothing.
    if (selectRow >= 0 && selectRow < rows) {
        m_table->selectRow(static_cast<int>(selectRow));
        if (fillFields)
            showSelected();
    } else {
        m_table->setCurrentItem(nullptr);
        m_table->clearSelection();
    }
    // Called directly because the blocked table sent no itemSelectionChanged.
    updateButtons();
}

QString OneOffExtrasEditor::whyLeftOut(qint64 paymentNumber) const
{
    // The loan's count is tested first. With 360 payments and a schedule end of 300, payment 400
    // has no payment, 320 is not reached, and 250 gives an empty reason. With a count of 0 or
    // below, every row is beyond the loan.
    if (paymentNumber > m_count)
        return tr("Left out: this loan has no payment %1.").arg(wholeNumber(paymentNumber));
    if (m_scheduleEnd > 0 && paymentNumber > m_scheduleEnd)
        return tr("Not reached: with these extras the loan is repaid at payment %1.")
            .arg(wholeNumber(m_scheduleEnd));
    return {};
}

void OneOffExtrasEditor::showRowsBeyondLoan()
{
    // Rows past m_count, found as the rows extrasWithinLoan leaves out.
    const qsizetype beyondLoan = m_rows.size() - extrasWithinLoan().size();
    // Only rows inside the loan but after the schedule end count here, so no row is reported under
    // both notes.
    const bool beyondEnd =
        m_scheduleEnd > 0 &&
        std::any_of(m_rows.begin(), m_rows.end(), [this](const OneOffExtra &extra) {
            return extra.paymentNumber > m_scheduleEnd && extra.paymentNumber <= m_count;
        });
    QStringList notes;
    if (beyondLoan > 0 && m_count <= 0)
        notes << tr("Without a loan the one-off extras are left out.");
    else if (beyondLoan > 0)
        notes << tr("This loan has %1 payments: the extras after payment %1 are left out.")
                     .arg(wholeNumber(m_count));
    if (beyondEnd)
        notes << tr("With these extras the loan is repaid at payment %1: the extras after it are "
                    "not reached.")
                     .arg(wholeNumber(m_scheduleEnd));
    if (datedWithinLoan().size() < m_dated.size())
        notes << tr("Extras on dates outside the loan are left out.");
    // The notes, even when there are none, replace the whole message line, including an earlier
    // refusal.
    m_message->setText(notes.join(u' '));
}

QString OneOffExtrasEditor::wholeNumber(qint64 value) const
{
    return calc::wholeNumberText(value, m_locale);
}

void OneOffExtrasEditor::updateButtons()
{
    // Change and Remove need a highlighted row, not just a current one.
    const bool selected = !m_table->selectedItems().isEmpty();
    m_change->setEnabled(selected);
    m_remove->setEnabled(selected);
}

QString OneOffExtrasEditor::moneyText(Cents cents) const
{
    return localeMoney(m_locale)(cents);
}

bool OneOffExtrasEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Delete on the list removes the selected row, as the button does.
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        removeSelected();
        // Returning true keeps the key from reaching the table.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace norvale::whatif
