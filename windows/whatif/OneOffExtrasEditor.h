// The list of one-off extra payments (payment number and amount) with the
// two fields and the buttons that add, change and remove its rows. Typed
// values are checked on entry; a refused one is named in the editor's
// message line and changes nothing. One row per payment: an extra for a
// payment that has one already is added to it or replaces it, as the user
// chooses. A date typed in place of the number gives a dated extra, listed
// after the numbered ones in date order (two on one date add up).
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/ExtraPayments.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norvale::whatif {

class OneOffExtrasEditor : public QWidget {
    Q_OBJECT
public:
    explicit OneOffExtrasEditor(calc::NumberLocale locale, QWidget *parent = nullptr);

    // The loan's number of payments (0 or below: no loan). Rows beyond it stay
    // in the list, greyed, but are left out of extrasWithinLoan().
    void setPaymentCount(qint64 count);
    // The payment that repays the loan with its extras (0: not known). Rows
    // after it are greyed too: the schedule never reaches them.
    void setScheduleEnd(qint64 lastPayment);
    // Replaces every row (in any order; several on one payment add up), as
    // a scenario brings them; changed() follows a difference.
    void setRows(const QList<schedule::OneOffExtra> &rows);

    // Every row, ordered by payment number.
    const QList<schedule::OneOffExtra> &rows() const { return m_rows; }
    // The rows a schedule of the current loan can use.
    QList<schedule::OneOffExtra> extrasWithinLoan() const;
    // The loan's start date and last payment date, which dated extras must
    // fall between; both invalid when the loan has no dates.
    void setLoanDates(QDate start, QDate lastPayment);
    // Every dated row, in date order, and those the schedule can use.
    const QList<schedule::DatedExtra> &datedRows() const { return m_dated; }
    QList<schedule::DatedExtra> datedWithinLoan() const;
    // The message line: why an entry was refused, or which rows are left out.
    QString message() const;

signals:
    // The rows changed.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void addEntry();
    void changeSelected();
    void removeSelected();
    void showSelected();
    // The two fields as an extra, or nothing after saying why in the message line.
    std::optional<schedule::OneOffExtra> readEntry();
    std::optional<qint64> readPaymentNumber();
    // The fields as a dated extra when the number field holds a date; an
    // empty optional after a refusal is said; nothing when it is no date.
    std::optional<std::optional<schedule::DatedExtra>> readDatedEntry();
    // Table rows: the numbered extras first, then the dated ones.
    bool isDatedRow(qsizetype row) const { return row >= m_rows.size(); }
    // Removes a table row of either kind.
    void removeRow(qsizetype row);
    // Says why in the message line and puts the focus on the field.
    void refuse(QLineEdit *field, const QString &why);
    // Puts extra in the list; when another row (not skipRow) has its payment,
    // asks whether to add to that row or replace it. The row it ended in, or
    // -1 when the user cancelled.
    qsizetype place(const schedule::OneOffExtra &extra, qsizetype skipRow = -1);
    // Where the row went.
    qsizetype insertSorted(const schedule::OneOffExtra &extra);
    // Why a row is greyed, or empty when the schedule uses it.
    QString whyLeftOut(qint64 paymentNumber) const;
    QString wholeNumber(qint64 value) const;
    // Rebuilds the rows, selecting selectRow (none when out of range) and,
    // with fillFields, showing it in the fields.
    void refreshTable(qsizetype selectRow, bool fillFields = true);
    void showRowsBeyondLoan();
    void updateButtons();
    QString moneyText(schedule::Cents cents) const;

    calc::NumberLocale m_locale;
    qint64 m_count = 0;
    qint64 m_scheduleEnd = 0;
    QList<schedule::OneOffExtra> m_rows;
    QList<schedule::DatedExtra> m_dated;
    QDate m_start;
    QDate m_lastPayment;

    QLineEdit *m_number = nullptr;
    QLineEdit *m_amount = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_remove = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_message = nullptr;
};

} // namespace norvale::whatif
