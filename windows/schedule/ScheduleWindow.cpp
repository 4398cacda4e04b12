#include "windows/schedule/ScheduleWindow.h"

#include "windows/common/Guarded.h"
#include "windows/common/PrintDialog.h"

#include "loan/schedule/ScheduleText.h"
#include "windows/schedule/ScheduleChart.h"
#include "windows/schedule/ScheduleExport.h"
#include "windows/common/ScheduleFormat.h"
#include "windows/schedule/ScheduleSession.h"
#include "windows/schedule/ScheduleSummaryText.h"
#include "windows/schedule/ScheduleTableModel.h"
#include "windows/schedule/ScheduleTableView.h"
#include "windows/schedule/StructureSummaryText.h"
#include "windows/common/PrintMargins.h"

#include "platform/Application.h"
#include "platform/Desktop.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>

namespace norvale::schedulewindow {

using namespace norvale::schedule;

namespace {

} // namespace

ScheduleWindow::ScheduleWindow(calc::NumberLocale locale, QWidget *parent)
    : QWidget(parent, Qt::Window), m_locale(std::move(locale)), m_printDialog(norvale::runPrintDialog)
{
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(scheduleTitle());
    setAccessibleName(scheduleTitle());
    setWindowModality(Qt::NonModal);
    createWidgets();
    resize(initialSize);
    presentMessage(tr("No calculation yet: the schedule follows the main window's "
                                  "next calculation."));
}

ScheduleWindow::~ScheduleWindow() = default;

QRect ScheduleWindow::placeBeside(const QRect &owner, QSize frame, const QRect &room, int minWidth)
{
    QRect placed(QPoint(), frame.boundedTo(room.size()));
    // Level with the owner's top, as far as the screen allows.
    placed.moveTop(std::clamp(owner.top(), room.top(),
                              std::max(room.top(), room.bottom() - placed.height() + 1)));
    const int rightRoom = room.right() - owner.right();
    const int leftRoom = owner.left() - room.left();
    if (placed.width() <= rightRoom) {
        placed.moveLeft(owner.right() + 1);
    } else if (placed.width() <= leftRoom) {
        placed.moveRight(owner.left() - 1);
    } else if (std::max(rightRoom, leftRoom) >= minWidth) {
        // Narrower beside the owner rather than over it.
        placed.setWidth(std::max(rightRoom, leftRoom));
        if (rightRoom >= leftRoom)
            placed.moveLeft(owner.right() + 1);
        else
            placed.moveRight(owner.left() - 1);
    } else if (rightRoom >= leftRoom) {
        placed.moveRight(room.right());
    } else {
        placed.moveLeft(room.left());
    }
    return placed;
}

ScheduleWindow::SideBySide ScheduleWindow::placeSideBySide(const QRect &owner, QSize frame,
                                                           const QRect &room, int minWidth,
                                                           int narrowWidth)
{
    const int rightRoom = room.right() - owner.right();
    const int leftRoom = owner.left() - room.left();
    const int besideAtMost = room.width() - owner.width();
    if (std::max(rightRoom, leftRoom) >= minWidth || besideAtMost < narrowWidth)
        return {owner, placeBeside(owner, frame, room, minWidth)};
    // The calculator moves left, no further than the window's own width
    // needs and never past the screen's edge.
    const int wanted = std::min(frame.width(), besideAtMost);
    const int shift = std::clamp(wanted - rightRoom, 0, leftRoom);
    const QRect moved = owner.translated(-shift, 0);
    return {moved, placeBeside(moved, frame, room, narrowWidth)};
}

void ScheduleWindow::showOver(QWidget *owner)
{
    if (!m_placed && owner) {
        // Not shown yet, this window knows no frame of its own: the owner's,
        // drawn by the same window manager, stands in for it.
        const QSize frame = owner->frameGeometry().size() - owner->size();
        const QScreen *screen = owner->screen();
        const QRect room = screen ? screen->availableGeometry() : QRect();
        if (screen) {
            // On a small screen the window starts no larger than the room
            // there is: the table and the panel scroll instead of being cut
            // off at the screen's edge.
            const int usable = std::max(minimumSizeHint().width(), 640) + frame.width();
            const int panelWidth = m_whatIfArea->isVisibleTo(this)
                                       ? m_whatIfArea->minimumWidth() + m_sides->handleWidth()
                                       : 0;
            const int narrow = std::max(minimumSizeHint().width() - panelWidth, 480) + frame.width();
            const SideBySide placed =
                placeSideBySide(owner->frameGeometry(), size() + frame, room, usable, narrow);
            // "Use these values" changes the calculator: it stays in view.
            if (placed.owner != owner->frameGeometry())
                owner->move(placed.owner.topLeft());
            resize(placed.window.size() - frame);
            move(placed.window.topLeft());
            // Beside the calculator with less room than the table alone
            // starts with: the table gets it all, and Alt+W brings the
            // what-if panel back.
            if (placed.window.width() < initialSize.width() + frame.width() && panelWidth > 0 &&
                !placed.window.intersects(placed.owner))
                setWhatIfCollapsed(true);
        }
    }
    m_placed = true;
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void ScheduleWindow::followLoan(const calc::LoanModel *model)
{
    connect(model, &calc::LoanModel::changed, this, &ScheduleWindow::setLoan);
    if (model->inputs())
        setLoan(*model->inputs());
}

void ScheduleWindow::setLoan(const LoanInputs &inputs)
{
    m_inputs = inputs;
    m_hasLoan = true;
    m_stale = true;
    refreshWhenVisible();
}

void ScheduleWindow::setExtras(const ExtraPayments &extras)
{
    if (extras == m_extras)
        return;
    m_extras = extras;
    m_stale = true;
    refreshWhenVisible();
}

void ScheduleWindow::setStructure(const LoanStructure &structure)
{
    if (structure == m_structure)
        return;
    m_structure = structure;
    m_stale = true;
    refreshWhenVisible();
}

void ScheduleWindow::setConventions(const LenderConventions &conventions)
{
    if (conventions == m_conventions)
        return;
    m_conventions = conventions;
    m_stale = true;
    refreshWhenVisible();
}

void ScheduleWindow::setFirstPaymentDate(QDate date)
{
    if (date == m_firstPayment || (!date.isValid() && !m_firstPayment.isValid()))
        return;
    m_firstPayment = date.isValid() ? date : QDate();
    m_withoutExtras.reset();
    m_schedule.reset();
    m_stale = true;
    refreshWhenVisible();
}

void ScheduleWindow::showEvent(QShowEvent *event)
{
    if (m_stale)
        guarded(this, [this] { refresh(); });
    QWidget::showEvent(event);
}

void ScheduleWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    guarded(this, [this] { balanceSides(); });
}

void ScheduleWindow::refreshWhenVisible()
{
    // A closed window only notes the change; it rebuilds when shown again.
    if (isVisible())
        guarded(this, [this] { refresh(); });
}

void ScheduleWindow::refresh()
{
    m_stale = false;
    if (!m_hasLoan)
        return;
    const Result<Loan> loan = loanFromInputs(m_inputs);
    if (!loan) {
        m_schedule.reset();
        m_withoutExtras.reset();
        presentMessage(loan.message());
        return;
    }
    // The schedule without extras is kept while only the extras change.
    // A new first payment date drops both (setFirstPaymentDate): the day
    // counts and dated extras go by it.
    const auto sameTerms = [&](const Schedule &built) {
        return built.givenLoan() == *loan && built.structure() == m_structure &&
               built.conventions() == m_conventions;
    };
    if (!m_withoutExtras || !sameTerms(*m_withoutExtras))
        m_withoutExtras = std::make_shared<const Schedule>(
            buildSchedule(*loan, {}, m_structure, m_conventions, m_firstPayment));
    if (m_extras.isEmpty())
        m_schedule = m_withoutExtras;
    else if (!m_schedule || !sameTerms(*m_schedule) || m_schedule->extras() != m_extras)
        m_schedule = std::make_shared<const Schedule>(
            buildSchedule(*loan, m_extras, m_structure, m_conventions, m_firstPayment));
    m_monthly = m_structure.acceleratedBiweekly && m_schedule->isValid()
                    ? std::make_shared<const Schedule>(monthlyCounterpart(*m_schedule))
                    : nullptr;
    // Biweekly payments fall due every two weeks; a start date alone dates
    // the first payment one period after it.
    const QDate firstPayment =
        m_schedule->isValid() ? m_schedule->dates().firstPayment : m_firstPayment;
    m_dates = PaymentDates(firstPayment, m_schedule->loan().frequency);
    present();
}

void ScheduleWindow::present()
{
    if (!m_schedule->isValid()) {
        presentMessage(m_schedule->errorMessage());
        return;
    }
    m_model->setSchedule(m_schedule, m_dates);
    m_table->fitColumns();
    // Only the first schedule splits the sides: a later one with wider
    // columns leaves the splitter where it is, so a click aimed at the
    // what-if panel still lands there.
    if (!m_sidesBalanced)
        balanceSides();
    m_chart->setData({m_schedule, m_withoutExtras, m_dates, m_locale});
    // Pairs that never part, then why the main window's total differs.
    QString summary =
        unbreakableItems(summaryItems(*m_schedule, *m_withoutExtras, m_dates, m_locale) +
                         structureItems(*m_schedule, m_monthly.get(), m_locale));
    // The main window knows the plain loan under the default rule only.
    const QString difference =
        m_structure.isPlain() && figuresAsDefault(m_conventions, m_schedule->loan().frequency)
            ? totalsDifferenceSentence(*m_withoutExtras, m_schedule->hasExtras(), m_locale)
            : QString();
    if (!difference.isEmpty())
        summary += u'\n' + difference;
    // The lender's conventions in one line, with the last payment they give.
    const MoneyFormatter money = schedulewindow::moneyFormatter(m_locale);
    if (const QString line = conventionsLine(m_conventions, money); !line.isEmpty())
        summary +=
            u'\n' + tr("%1; last payment %2").arg(line, money(m_schedule->summary().lastPayment));
    m_summary->setText(summary);
    const QStringList warnings = m_schedule->warningMessages(schedulewindow::moneyFormatter(m_locale));
    m_warnings->setText(warnings.join(u'\n'));
    m_warnings->setVisible(!warnings.isEmpty());
    const QStringList remarks = notes();
    m_notes->setText(remarks.join(u'\n'));
    m_notes->setVisible(!remarks.isEmpty());
    m_summary->show();
    m_pages->setCurrentWidget(m_tableAndChart);
    for (QPushButton *button : {m_export, m_print, m_copy})
        button->setEnabled(true);
    emit scheduleChanged();
}

void ScheduleWindow::presentMessage(const QString &text)
{
    m_model->setSchedule(nullptr, {});
    m_chart->setData({});
    m_message->setText(text);
    m_summary->clear();
    m_summary->hide();
    m_warnings->hide();
    m_notes->hide();
    m_pages->setCurrentWidget(m_message);
    for (QPushButton *button : {m_export, m_print, m_copy})
        button->setEnabled(false);
    emit scheduleChanged();
}

QString ScheduleWindow::message() const
{
    return m_pages->currentWidget() == m_message ? m_message->text() : QString();
}

QStringList ScheduleWindow::notes() const
{
    QStringList remarks;
    if (m_firstPayment.isValid() && !m_dates.hasDates())
        remarks << PaymentDates::noCalendarReason(m_schedule->loan().frequency);
    return remarks;
}

ScheduleReport ScheduleWindow::report() const
{
    return {m_schedule, m_withoutExtras, m_dates, m_locale, notes(), m_monthly};
}

void ScheduleWindow::setPrintDialogRunner(PrintDialogRunner runner)
{
    m_printDialog = runner ? std::move(runner) : PrintDialogRunner(norvale::runPrintDialog);
}

void ScheduleWindow::exportSchedule()
{
    if (!m_schedule || !m_schedule->isValid())
        return;
    // The dialog opens where the last export went, with its format chosen
    // again; the first time in the user's documents folder, never in the
    // program's own.
    ScheduleSession &session = scheduleSession();
    SaveDialogRequest request;
    request.filters = exportFilters();
    request.selectedFilter = std::clamp(session.exportFilter, 0, int(request.filters.size()) - 1);
    request.proposedFileName = proposedExportName(exportStartFolder(), request.selectedFilter);
    const SaveDialogResult answer = desktop().runSaveDialog(request);
    if (!answer.accepted || answer.fileName.isEmpty())
        return;
    session.exportFolder = QFileInfo(answer.fileName).absolutePath();
    session.exportFilter = answer.selectedFilter;
    QString error;
    if (!schedulewindow::exportSchedule(report(), exportTargetFor(answer.fileName, answer.selectedFilter),
                                        &error))
        showMessage(error, scheduleTitle(), MessageIcon::Error);
}

void ScheduleWindow::printSchedule()
{
    if (!m_schedule || !m_schedule->isValid())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(scheduleTitle());
    if (!m_printDialog(printer, this))
        return;
    keepPrintMargins(printer);
    if (!paintScheduleDocument(printer, report()))
        showMessage(tr("The schedule could not be printed on %1.")
                        .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                             : printer.printerName()),
                    scheduleTitle(), MessageIcon::Error);
}

void ScheduleWindow::copyRows()
{
    if (!m_schedule || !m_schedule->isValid())
        return;
    const QString text = scheduleTabText(*m_schedule, m_model->columns(), m_dates,
                                         m_model->cellFormat(), m_table->selectedSpans());
    QGuiApplication::clipboard()->setText(text);
}

} // namespace norvale::schedulewindow
