// The amortization schedule window: a summary line, the warnings in words,
// the table of payments and the chart, built from the main window's last
// successful calculation pass and following every later one. Extras and a
// first payment date come from the what-if panel, which sits in the
// window's what-if area. Modeless, built on first use.
#pragma once

#include "windows/common/PrintDialog.h"

#include "loan/core/LoanModel.h"
#include "loan/core/NumberLocale.h"
#include "loan/schedule/ExtraPayments.h"
#include "loan/schedule/Loan.h"
#include "loan/schedule/PaymentDates.h"
#include "loan/schedule/Schedule.h"
#include "windows/schedule/ScheduleDocument.h"

#include <QDate>
#include <QWidget>

#include <functional>
#include <memory>

class QHBoxLayout;
class QScrollArea;
class QLabel;
class QPrinter;
class QPushButton;
class QSplitter;
class QStackedWidget;

namespace norvale::schedulewindow {

class ScheduleChart;
class ScheduleTableModel;
class ScheduleTableView;

class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize initialSize{760, 520};

    explicit ScheduleWindow(calc::NumberLocale locale = calc::NumberLocale::fromSystem(),
                            QWidget *parent = nullptr);
    ~ScheduleWindow() override;

    // Shows the window, beside owner the first time (see placeBeside); when
    // it is already open, brings it to the front.
    void showOver(QWidget *owner);

    // Where a window of frame size goes first: right of owner's frame when
    // it fits in room, else left of it, else narrowed to the wider side
    // when that side still holds a usable window (at least minWidth), else
    // as near to that side as the room allows. Pure: the screen is room.
    static QRect placeBeside(const QRect &owner, QSize frame, const QRect &room, int minWidth);

    // Where the owner and the window go the first time. Both side by side
    // when the screen holds them: when neither side of the owner has
    // minWidth, but the room beside an owner moved sideways has at least
    // narrowWidth (the window without its what-if panel), the owner moves
    // towards the left edge just as far as the window needs; otherwise the
    // owner stays and the window goes as placeBeside puts it.
    struct SideBySide {
        QRect owner;
        QRect window;
    };
    static SideBySide placeSideBySide(const QRect &owner, QSize frame, const QRect &room,
                                      int minWidth, int narrowWidth);

    // The schedule shown (with the extras) and the same loan without them;
    // null while there is none (no loan yet, or inputs that give no table).
    std::shared_ptr<const schedule::Schedule> schedule() const { return m_schedule; }
    std::shared_ptr<const schedule::Schedule> scheduleWithoutExtras() const { return m_withoutExtras; }

    // Follows the main window's loan: shows the current one and each loan
    // it publishes later.
    void followLoan(const calc::LoanModel *model);

    // The place for the what-if panel: empty and hidden until a panel is
    // put there; the window takes ownership of it.
    QWidget *whatIfArea() const { return m_whatIfArea; }
    void setWhatIfPanel(QWidget *panel);
    // Hides the what-if area (the schedule takes its room) or shows it
    // again; remembered while the program runs.
    void setWhatIfCollapsed(bool collapsed);
    bool isWhatIfCollapsed() const;

    // The print dialog, replaceable so that tests never wait on it: gets
    // the printer to set up, returns whether to print.
    void setPrintDialogRunner(PrintDialogRunner runner);

    // The message shown instead of the table; empty while a table is shown.
    QString message() const;
    ScheduleTableView *table() const { return m_table; }
    ScheduleChart *chart() const { return m_chart; }

public slots:
    // The main window's loan, after a successful pass.
    void setLoan(const norvale::schedule::LoanInputs &inputs);
    // Extras keep the schedule without them: only the one with them is rebuilt.
    void setExtras(const norvale::schedule::ExtraPayments &extras);
    // Rate changes, interest-only start, balloon, recast, accelerated
    // biweekly: the schedule with and without extras both follow it.
    void setStructure(const norvale::schedule::LoanStructure &structure);
    void setConventions(const norvale::schedule::LenderConventions &conventions);
    // An invalid date means none: the table shows period numbers only.
    void setFirstPaymentDate(QDate date);

    void exportSchedule();
    void printSchedule();
    // The selected rows, or all of them, as tab-separated text with a header.
    void copyRows();

signals:
    // After every change of what the window shows.
    void scheduleChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createWidgets();
    void createButtons(QWidget *parent, QHBoxLayout *row);
    // Tab goes through the what-if panel's inputs, the table, the chart
    // and the buttons, and round again.
    void orderTabStops();
    // The table gets the width its columns need, the what-if area the rest
    // down to its minimum, until the user moves the splitter.
    void balanceSides();
    void showCollapsedState();
    void refreshWhenVisible();
    void refresh();
    void present();
    void presentMessage(const QString &text);
    QStringList notes() const;
    ScheduleReport report() const;
    // Runs action; what it throws goes to the application's exception hook.

    calc::NumberLocale m_locale;
    bool m_hasLoan = false;
    schedule::LoanInputs m_inputs;
    schedule::ExtraPayments m_extras;
    schedule::LoanStructure m_structure;
    schedule::LenderConventions m_conventions;
    QDate m_firstPayment;
    schedule::PaymentDates m_dates;
    std::shared_ptr<const schedule::Schedule> m_schedule;
    std::shared_ptr<const schedule::Schedule> m_withoutExtras;
    // For accelerated biweekly payments, the same loan paid monthly.
    std::shared_ptr<const schedule::Schedule> m_monthly;
    bool m_stale = true;
    bool m_placed = false;
    PrintDialogRunner m_printDialog;

    QLabel *m_summary = nullptr;
    QLabel *m_warnings = nullptr;
    QLabel *m_notes = nullptr;
    QLabel *m_message = nullptr;
    QStackedWidget *m_pages = nullptr;
    QSplitter *m_tableAndChart = nullptr;
    QSplitter *m_sides = nullptr;
    ScheduleTableModel *m_model = nullptr;
    ScheduleTableView *m_table = nullptr;
    ScheduleChart *m_chart = nullptr;
    QWidget *m_whatIfArea = nullptr;
    QPushButton *m_export = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_close = nullptr;
    QPushButton *m_whatIfToggle = nullptr;
    QWidget *m_whatIfPanel = nullptr;
    bool m_sidesMovedByUser = false;
    // Set once the sides have been split for a shown window.
    bool m_sidesBalanced = false;
};

} // namespace norvale::schedulewindow
