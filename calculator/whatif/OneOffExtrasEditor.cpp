/*
 * Edits a list of one-off extra payments, each made of a payment number and an amount. The list is
 * kept in m_rows, sorted by payment number, with ties kept in the order they were added. The two
 * fields feed readEntry, which checks them against m_count. addEntry and changeSelected then place
 * the result with insertSorted, and removeSelected drops the current row. Each of these rebuilds
 * the table through refreshTable, updates the message about extras past the loan, and emits
 * changed. Rows past the payment count are kept but greyed, and extrasWithinLoan hands out only
 * the others.
 */
#include "calculator/whatif/OneOffExtrasEditor.h"

#include "calculator/whatif/LocaleMoney.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace norvale::whatif {

using schedule::Cents;
using schedule::OneOffExtra;

namespace {

QLabel *labelFor(QWidget *buddy, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

QPushButton *button(const char *name, const QString &text, const QString &accessibleName,
                    QWidget *parent)
{
    auto *result = new QPushButton(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setAccessibleName(accessibleName);
    result->setAutoDefault(false);
    return result;
}

} // namespace

OneOffExtrasEditor::OneOffExtrasEditor(calc::NumberLocale locale, QWidget *parent)
    : QWidget(parent), m_locale(std::move(locale))
{
    setObjectName(QStringLiteral("oneOffExtras"));
    createControls();
    // With the table still empty, Change and Remove start disabled.
    updateButtons();
}

void OneOffExtrasEditor::createControls()
{
    // Created in tab order: the two fields, the buttons, the list.
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("edtExtraNumber"));
    m_number->setAccessibleName(QStringLiteral("Payment number of a one-off extra"));
    m_amount = new QLineEdit(this);
    m_amount->setObjectName(QStringLiteral("edtExtraAmount"));
    m_amount->setAccessibleName(QStringLiteral("Amount of a one-off extra"));
    m_add = button("btnAddExtra", QStringLiteral("&Add"), QStringLiteral("Add the one-off extra"),
                   this);
    m_change = button("btnChangeExtra", QStringLiteral("C&hange"),
                      QStringLiteral("Change the selected one-off extra"), this);
    m_remove = button("btnRemoveExtra", QStringLiteral("&Remove"),
                      QStringLiteral("Remove the selected one-off extra"), this);

    // Zero rows and two columns: payment number and amount. Cells can't be edited in place; edits
    // go through the fields.
    m_table = new QTableWidget(0, 2, this);
    m_table->setObjectName(QStringLiteral("tblOneOffExtras"));
    m_table->setAccessibleName(QStringLiteral("One-off extra payments"));
    m_table->setHorizontalHeaderLabels({QStringLiteral("Payment"), QStringLiteral("Amount")});
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the list instead of moving from cell to cell.
    m_table->setTabKeyNavigation(false);
    // The filter lets the Delete key act on the list, as handled in eventFilter.
    m_table->installEventFilter(this);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("lblOneOffMessage"));
    m_message->setAccessibleName(QStringLiteral("One-off extras message"));
    m_message->setWordWrap(true);
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The message stays out of the tab chain but can still be selected with the mouse.
    m_message->setFocusPolicy(Qt::NoFocus);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(labelFor(m_number, QStringLiteral("Payment nu&mber:"), this), 0, 0);
    grid->addWidget(m_number, 0, 1);
    grid->addWidget(labelFor(m_amount, QStringLiteral("Amoun&t:"), this), 0, 2);
    grid->addWidget(m_amount, 0, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_add);
    buttons->addWidget(m_change);
    buttons->addWidget(m_remove);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 0, 1, 4);
    grid->addWidget(labelFor(m_table, QStringLiteral("&List of one-off extras:"), this), 2, 0, 1,
                    4);
    grid->addWidget(m_table, 3, 0, 1, 4);
    grid->addWidget(m_message, 4, 0, 1, 4);

    // Enter in the number goes on to an empty amount, as Tab would.
    connect(m_number, &QLineEdit::returnPressed, this, [this] {
        // An amount holding only spaces counts as empty, so Enter moves focus to it instead of
        // trying to add.
        if (m_amount->text().trimmed().isEmpty())
            m_amount->setFocus(Qt::TabFocusReason);
        else
            addEntry();
    });
    connect(m_amount, &QLineEdit::returnPressed, this, &OneOffExtrasEditor::addEntry);
    connect(m_add, &QPushButton::clicked, this, &OneOffExtrasEditor::addEntry);
    connect(m_change, &QPushButton::clicked, this, &OneOffExtrasEditor::changeSelected);
    connect(m_remove, &QPushButton::clicked, this, &OneOffExtrasEditor::removeSelected);
    // Picking a row copies its extra into the fields and enables Change and Remove.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        showSelected();
        updateButtons();
    });
}

void OneOffExtrasEditor::setPaymentCount(qint64 count)
{
    // An unchanged count skips the rebuild.
    if (count == m_count)
        return;
    m_count = count;
    // Only the rows' look changes; whatever is in the fields stays.
    refreshTable(m_table->selectedItems().isEmpty() ? -1 : m_table->currentRow(), false);
    showRowsBeyondLoan();
}

QList<OneOffExtra> OneOffExtrasEditor::extrasWithinLoan() const
{
    QList<OneOffExtra> within;
    // A count of 0 or less lets no extra through, because payment numbers are compared with <=
    // m_count.
    for (const OneOffExtra &extra : m_rows)
        if (extra.paymentNumber <= m_count)
            within.append(extra);
    return within;
}

QString OneOffExtrasEditor::message() const
{
    return m_message->text();
}

std::optional<OneOffExtra> OneOffExtrasEditor::readEntry()
{
    // refuse shows the reason, moves focus to the faulty field and selects its text. It returns
    // nullopt, so the caller gets an empty optional.
    const auto refuse = [this](QLineEdit *field, const QString &why) {
        m_message->setText(why);
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
        return std::nullopt;
    };
    // The checks run in order (a loan, the number, a typed amount, a readable amount), and only
    // the first failing reason is shown.
    if (m_count <= 0)
        return refuse(m_number, QStringLiteral("There is no loan to add an extra payment to."));
    // The range of numbers accepted is up to readPaymentNumber, which is given m_count as its
    // bound.
    const auto number = schedule::readPaymentNumber(m_number->text(), m_count);
    if (!number)
        return refuse(m_number, number.message());
    if (m_amount->text().trimmed().isEmpty())
        return refuse(m_amount, QStringLiteral("Type the amount of the extra payment."));
    const auto amount = schedule::readExtraAmount(m_amount->text(), m_locale.decimalSeparator,
                                                  m_locale.thousandsSeparator);
    if (!amount)
        return refuse(m_amount, amount.message());
    return OneOffExtra{*number, *amount};
}

qsizetype OneOffExtrasEditor::insertSorted(const OneOffExtra &extra)
{
    // After any row on the same payment: rows keep the order they came in.
    const auto at = std::upper_bound(
        m_rows.begin(), m_rows.end(), extra.paymentNumber,
        [](qint64 number, const OneOffExtra &row) { return number < row.paymentNumber; });
    const qsizetype index = at - m_rows.begin();
    m_rows.insert(index, extra);
    return index;
}

void OneOffExtrasEditor::addEntry()
{
    const std::optional<OneOffExtra> extra = readEntry();
    if (!extra)
        return;
    const qsizetype index = insertSorted(*extra);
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
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    const std::optional<OneOffExtra> extra = readEntry();
    if (!extra)
        return;
    // The old row is removed before the new one is inserted, so a changed payment number can move
    // the entry; the index insertSorted returns is then selected.
    m_rows.removeAt(row);
    refreshTable(insertSorted(*extra));
    showRowsBeyondLoan();
    emit changed();
}

void OneOffExtrasEditor::removeSelected()
{
    const int row = m_table->currentRow();
    if (row < 0 || row >= m_rows.size())
        return;
    m_rows.removeAt(row);
    // Selects the row that now sits at the same index, or the last row if the last one was
    // removed. For example, with 3 rows, removing index 2 selects min(2, 1) = 1. An emptied list
    // gives -1, which selects nothing.
    refreshTable(std::min<qsizetype>(row, m_rows.size() - 1));
    showRowsBeyondLoan();
    emit changed();
}

void OneOffExtrasEditor::showSelected()
{
    const int row = m_table->currentRow();
    // Checking selectedItems keeps a current row with no selection from filling the fields.
    if (row < 0 || row >= m_rows.size() || m_table->selectedItems().isEmpty())
        return;
    m_number->setText(QString::number(m_rows[row].paymentNumber));
    m_amount->setText(typedMoneyText(m_rows[row].amount, m_locale));
}

void OneOffExtrasEditor::refreshTable(qsizetype selectRow, bool fillFields)
{
    // Built quietly, then the fields and buttons follow the selection once.
    const QSignalBlocker quiet(m_table);
    m_table->setRowCount(static_cast<int>(m_rows.size()));
    for (int row = 0; row < m_rows.size(); ++row) {
        const OneOffExtra &extra = m_rows[row];
        // Every rebuild makes new items, and setItem passes them to the table, which owns them
        // from then on.
        auto *number = new QTableWidgetItem(QString::number(extra.paymentNumber));
        auto *amount = new QTableWidgetItem(moneyText(extra.amount));
        number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Extras past the loan's last payment stay in the list but are drawn in the disabled text
        // colour, with a tooltip giving the reason.
        if (extra.paymentNumber > m_count) {
            const QString why =
                QStringLiteral("Left out: this loan has no payment %1.").arg(extra.paymentNumber);
            for (QTableWidgetItem *item : {number, amount}) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                item->setToolTip(why);
            }
        }
        m_table->setItem(row, 0, number);
        m_table->setItem(row, 1, amount);
    }
    if (selectRow >= 0 && selectRow < m_rows.size()) {
        m_table->selectRow(static_cast<int>(selectRow));
        if (fillFields)
            showSelected();
    } else {
        m_table->setCurrentItem(nullptr);
        m_table->clearSelection();
    }
    updateButtons();
}

void OneOffExtrasEditor::showRowsBeyondLoan()
{
    // beyond counts the rows whose payment number is past m_count.
    const qsizetype beyond = m_rows.size() - extrasWithinLoan().size();
    if (beyond == 0)
        m_message->clear();
    else if (m_count <= 0)
        m_message->setText(QStringLiteral("Without a loan the one-off extras are left out."));
    else
        m_message->setText(
            QStringLiteral("This loan has %1 payments: the extras after payment %1 are left out.")
                .arg(m_count));
}

void OneOffExtrasEditor::updateButtons()
{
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
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace norvale::whatif
