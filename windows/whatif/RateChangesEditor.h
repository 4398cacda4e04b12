// The list of rate changes (payment number and new annual rate) with the
// two fields and the buttons that add, change and remove its rows. Typed
// values are checked on entry; a refused one is named in the editor's
// message line and changes nothing. One row per payment: a change for a
// payment that has one replaces it.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/LoanStructure.h"

#include <QList>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace norvale::whatif {

class RateChangesEditor : public QWidget {
    Q_OBJECT
public:
    explicit RateChangesEditor(calc::NumberLocale locale, QWidget *parent = nullptr);

    // The loan's number of payments (0: no loan). Rows past it stay in the
    // list, greyed: the schedule does not apply them.
    void setPaymentCount(qint64 count);
    // The payment that repays the loan (0: not known); rows after it are
    // greyed too.
    void setScheduleEnd(qint64 lastPayment);
    // Replaces every row (in any order; of two on one payment the later
    // holds), as a scenario brings them; changed() follows a difference.
    void setRows(const QList<schedule::RateChange> &rows);

    // Every row, ordered by payment number.
    const QList<schedule::RateChange> &rows() const { return m_rows; }
    QString message() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void addEntry();
    void changeSelected();
    void removeSelected();
    void showSelected();
    std::optional<schedule::RateChange> readEntry();
    void refuse(QLineEdit *field, const QString &why);
    // Puts change in the list, replacing a row of the same payment (not
    // skipRow's); the row it ended in.
    qsizetype place(const schedule::RateChange &change, qsizetype skipRow = -1);
    QString whyLeftOut(qint64 paymentNumber) const;
    void refreshTable(qsizetype selectRow);
    void showRowsLeftOut();
    void updateButtons();
    qsizetype selectedRow() const;

    calc::NumberLocale m_locale;
    qint64 m_count = 0;
    qint64 m_scheduleEnd = 0;
    // The message line says that rows are greyed.
    bool m_leftOutShown = false;
    QList<schedule::RateChange> m_rows;

    QLineEdit *m_number = nullptr;
    QLineEdit *m_rate = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_change = nullptr;
    QPushButton *m_remove = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_message = nullptr;
};

} // namespace norvale::whatif
