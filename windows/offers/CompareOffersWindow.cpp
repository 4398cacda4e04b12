/*
 * Drives the offer comparison: each visible column's entry is read, its figures computed (and kept
 * per column until the offer or horizon changes), and all of them compared into m_comparison. That
 * comparison then feeds the figures table, the crossing sentences, the chart, export and print.
 * Edits restart a single-shot timer, so recompute runs once after typing pauses, while export and
 * print force it first through recomputeNow. The first column takes the main window's loan from
 * the loan model while the follow box is checked. Offers that read fully and differ from the last
 * confirmed ones go out through offersConfirmed.
 */
#include "windows/offers/CompareOffersWindow.h"

#include "windows/common/Guarded.h"
#include "windows/common/PrintDialog.h"

#include "loan/core/LoanModel.h"
#include "loan/offers/ComparisonTable.h"
#include "windows/offers/ComparisonDocument.h"
#include "windows/offers/ComparisonExport.h"
#include "windows/offers/CostChart.h"
#include "windows/offers/CrossingsView.h"
#include "windows/offers/FigureText.h"
#include "windows/offers/OfferColumn.h"

#include "platform/Application.h"
#include "platform/Desktop.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>

namespace norvale::offerswindow {

namespace {

// Translated in the "ComparisonDocument" context, so the window title, its accessible name and the
// print job's name share one translation of comparisonTitle.
QString titleText()
{
    return QCoreApplication::translate("ComparisonDocument", comparisonTitle);
}

} // namespace

CompareOffersWindow::CompareOffersWindow(calc::NumberLocale locale, QWidget *parent)
    : QWidget(parent, Qt::Window), m_locale(std::move(locale)), m_printDialog(norvale::runPrintDialog)
{
    setObjectName(QStringLiteral("frmCompareOffers"));
    setWindowTitle(titleText());
    setAccessibleName(titleText());
    setWindowModality(Qt::NonModal);
    // Single-shot and restarted by every edit, so only the last edit within settleMilliseconds
    // leads to a recompute.
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] { guarded(this, [this] { recompute(); }); });
    createWidgets();
    // A second offer to compare with: the same loan at a lower rate for two points.
    offers::Offer second;
    second.name = tr("Offer B");
    second.loan.rateMillionths = 8'250'000;
    second.fees.pointsMillionths = 2'000'000;
    // Only the second column is preset here; the first takes the main window's loan once
    // setLoanModel is called, since the follow box starts checked.
    m_columns[1]->setOffer(second);
    // Called directly, not through the timer, so the window opens with its figures already shown.
    recompute();
}

CompareOffersWindow::~CompareOffersWindow() = default;

// A null model is ignored and leaves any earlier model in place; otherwise the model's loan is
// taken at once when it has inputs, and each later change arrives through followLoan.
void CompareOffersWindow::setLoanModel(const calc::LoanModel *model)
{
    if (!model)
        return;
    m_model = model;
    connect(model, &calc::LoanModel::changed, this,
            [this](const calc::LoanInputs &inputs) { guarded(this, [&] { followLoan(inputs); }); });
    if (model->inputs())
        followLoan(*model->inputs());
}

bool CompareOffersWindow::followsLoanModel() const
{
    return m_follow->isChecked();
}

void CompareOffersWindow::followLoan(const calc::LoanInputs &inputs)
{
    // What the user typed in the first offer stays until they ask for the
    // main window's loan again.
    if (!m_follow->isChecked())
        return;
    // Inputs that cannot be turned into a loan leave the first offer as it was.
    const auto loan = schedule::loanFromInputs(inputs);
    if (!loan)
        return;
    m_columns[0]->setLoan(*loan);
    // Scheduled like a typed edit, so a burst of model changes computes only once.
    scheduleRecompute();
}

// Runs on each toggle of the follow box; unchecking it, or having no model or no inputs, changes
// nothing.
void CompareOffersWindow::setFollowing(bool follow)
{
    // Attached again: the main window's loan at once; the name, points and
    // fees typed stay.
    if (follow && m_model && m_model->inputs())
        followLoan(*m_model->inputs());
}

void CompareOffersWindow::nameFollowing()
{
    // The follow box's spoken name tracks whether the first column is the current loan; it is
    // refreshed at creation and whenever the current-loan box toggles.
    m_follow->setAccessibleName(m_currentLoan->isChecked()
                                    ? tr("The current loan follows the main window")
                                    : tr("Offer A follows the main window"));
}

void CompareOffersWindow::showHelp()
{
    showMessage(
        tr("Each offer's figures come from its schedule, cent by cent. Its cost at a time is "
           "what the loan would have cost had it been paid off then: the closing costs (points "
           "and fees paid), the payments so far and the balance still owed. The chart draws "
           "these costs over time.\n\n"
           "One offer is cheaper than another after a time when its cost is lower from then on "
           "until both loans are paid off. For each pair of offers the sentences under the "
           "figures give that time, in years (and as a payment number when both are paid at "
           "one frequency); where the cheaper of the two changes more than once, they say how "
           "often and give the last change. The chart rings that point.\n\n"
           "With \"First offer is my current loan\", the break-even payment of a new offer is "
           "the same point against the current loan: from then on switching costs less than "
           "staying. \"Never\" says it does not end cheaper; the simple break-even divides the "
           "closing costs by the payment saving, where the payment is lower.\n\n"
           "The first offer follows the main window's loan until you edit it; \"Follow the "
           "main window\" brings the main window's loan back into it."),
        titleText(), MessageIcon::Information);
}

void CompareOffersWindow::setOfferCount(int count)
{
    m_count->setValue(count);
}

void CompareOffersWindow::setOffer(int index, const offers::Offer &offer)
{
    // An offer set is no longer the main window's.
    if (index == 0)
        m_follow->setChecked(false);
    m_columns.value(index)->setOffer(offer);
    // Scheduled rather than run, so setting several offers in a row costs a single recompute.
    scheduleRecompute();
}

// Lists with fewer than minOffers or more than maxOffers offers are ignored whole. The count is
// set first, then each offer, then the flag; storing them as confirmed last means the recompute
// those edits scheduled finds nothing new and emits no offersConfirmed.
void CompareOffersWindow::setOffers(const QList<offers::Offer> &offered, bool currentLoan)
{
    if (offered.size() < offers::minOffers || offered.size() > offers::maxOffers)
        return;
    setOfferCount(int(offered.size()));
    for (int k = 0; k < offered.size(); ++k)
        setOffer(k, offered[k]);
    setCurrentLoan(currentLoan);
    // Confirmed as shown: the scenario holds them already.
    m_confirmed = offered;
    m_confirmedCurrentLoan = currentLoan;
}

void CompareOffersWindow::setHorizonYears(int years)
{
    m_horizon->setValue(years);
}

void CompareOffersWindow::setCurrentLoan(bool current)
{
    m_currentLoan->setChecked(current);
}

void CompareOffersWindow::setPrintDialogRunner(PrintDialogRunner runner)
{
    // An empty runner puts the system dialog back, so m_printDialog is never empty when
    // printComparison calls it.
    m_printDialog = runner ? std::move(runner) : PrintDialogRunner(norvale::runPrintDialog);
}

void CompareOffersWindow::scheduleRecompute()
{
    m_settle.start();
}

void CompareOffersWindow::recomputeNow()
{
    // Stopping the timer first drops the pending run, so the edit is computed once, here.
    m_settle.stop();
    recompute();
}

// Reads only the visible columns, 0 to m_offerCount - 1; each is either an unread entry with an
// error or figures taken from the kept cache.
void CompareOffersWindow::recompute()
{
    const bool current = m_currentLoan->isChecked();
    const int horizon = m_horizon->value();
    QList<offers::Offer> offered;
    QList<offers::OfferFigures> figures;
    // Sized to all columns, so the kept figures of columns hidden by a lower count stay and can be
    // reused when the count rises again.
    m_kept.resize(m_columns.size());
    QStringList problems;
    for (int k = 0; k < m_offerCount; ++k) {
        const offers::OfferEntry entry = m_columns[k]->entry();
        offered.append(entry.offer);
        if (!entry.ok()) {
            // No figures from a field the user has not finished.
            for (const offers::OfferEntryProblem &problem : entry.problems)
                problems << problem.message;
            offers::OfferFigures unread;
            unread.error = tr("Entry to correct");
            figures.append(unread);
            // With the kept figures dropped, the next readable entry in this column is always
            // computed afresh.
            m_kept[k].reset();
            continue;
        }
        // The compared offer takes its column index and the current-loan flag, so its value, and
        // with it the cache match, can change when the flag is toggled or an offer moves to
        // another column.
        const offers::Offer compared = offers::comparedOffer(offered.last(), k, current);
        std::optional<KeptFigures> &kept = m_kept[k];
        // Kept figures are reused only when both the compared offer and the horizon match;
        // otherwise figuresOf runs for this column alone.
        if (!kept || kept->offer != compared || kept->horizonYears != horizon)
            kept = KeptFigures{compared, horizon, offers::figuresOf(compared, horizon)};
        figures.append(kept->figures);
    }
    // compareFigures gets the offers as entered, with unread ones carrying only the error in their
    // figures.
    m_comparison = offers::compareFigures(offered, figures, horizon, current);
    showEntryProblems(problems);
    showComparison();
    // Only what the user finished typing reaches the scenario.
    if (problems.isEmpty() && (offered != m_confirmed || current != m_confirmedCurrentLoan)) {
        m_confirmed = offered;
        m_confirmedCurrentLoan = current;
        // Fires only on a real change: a recompute with the same offers and flag as last confirmed
        // emits nothing.
        emit offersConfirmed(m_confirmed, m_confirmedCurrentLoan);
    }
}

void CompareOffersWindow::showEntryProblems(const QStringList &problems)
{
    const QString text = problems.join(u'\n');
    // The label is left alone when the joined text has not changed; an empty list hides it.
    if (text == m_entryMessage->text())
        return;
    m_entryMessage->setText(text);
    m_entryMessage->setVisible(!text.isEmpty());
}

void CompareOffersWindow::showComparison()
{
    const QList<offers::FigureRow> rows = offers::comparisonRows(m_comparison);
    m_table->setRowCount(int(rows.size()));
    // Columns follow the offer count, so the columns of offers that were removed drop off the
    // table.
    m_table->setColumnCount(m_offerCount);
    QStringList heads;
    QStringList shownHeads;
    for (int k = 0; k < m_offerCount; ++k) {
        const QString name = offers::offerName(m_comparison.offers, k);
        // heads keeps the one-line name for the labels above the fields and for the cells' spoken
        // text; shownHeads puts the current-loan note on its own line for the table header.
        heads << (m_comparison.currentLoan && k == 0 ? tr("%1 (current loan)").arg(name) : name);
        m_columnHeads[k]->setText(heads.last());
        // The header on two lines rather than cut at both ends.
        shownHeads << (m_comparison.currentLoan && k == 0
                           ? tr("%1\n(current loan)", "column header").arg(name)
                           : name);
    }
    m_table->setHorizontalHeaderLabels(shownHeads);
    QStringList labels;
    for (int r = 0; r < rows.size(); ++r) {
        const offers::FigureRow &row = rows[r];
        labels << row.label;
        for (int k = 0; k < row.cells.size(); ++k) {
            // setItem gives the table ownership of each new item and replaces the one from the
            // previous pass.
            auto *item = new QTableWidgetItem(markedFigureText(row.cells[k], row.kind, m_locale));
            // The spoken text runs column name, row label, then the figure in spoken form, so a
            // screen reader places each figure.
            item->setData(Qt::AccessibleTextRole,
                          tr("%1, %2: %3")
                              .arg(heads.value(k), row.label,
                                   spokenFigureText(row.cells[k], row.kind, m_locale)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // The best cell is bold as well as marked, which is why fitFigureColumns measures with
            // a bold font.
            if (row.cells[k].best) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setToolTip(tr("The best of the offers"));
            }
            m_table->setItem(r, k, item);
        }
    }
    m_table->setVerticalHeaderLabels(labels);
    fitFigureColumns(shownHeads);

    QStringList sentences;
    for (const offers::Crossing &crossing : m_comparison.crossings)
        sentences << offers::crossingSentence(crossing, m_comparison.offers, QLocale());
    // Only offers with readable figures count: with fewer than two there is nothing to cross, and
    // with none there is nothing to export or print.
    int withFigures = 0;
    for (const offers::OfferFigures &figures : m_comparison.figures)
        withFigures += figures.ok() ? 1 : 0;
    if (withFigures < 2)
        sentences << tr("Where the cost lines cross shows once two offers have figures.");
    else if (sentences.isEmpty())
        sentences << tr("No offer overtakes another: the cost lines do not cross.");
    m_crossings->setSentences(sentences);
    m_chart->setComparison(m_comparison);
    m_export->setEnabled(withFigures > 0);
    m_print->setEnabled(withFigures > 0);
}

void CompareOffersWindow::fitFigureColumns(const QStringList &heads)
{
    // The columns share the width, but none narrower than its widest figure
    // (a figure and its ★ stay on one line) or header line: the table
    // scrolls sideways before it cuts a number. Words wrap in their row.
    QFont bold = m_table->font();
    // Bold, because the best figure in each row is drawn bold and must fit as well.
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const int padding = 2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    int least = 0;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        for (int k = 0; k < m_table->columnCount(); ++k) {
            const QTableWidgetItem *item = m_table->item(r, k);
            const QString text = item ? item->text() : QString();
            // Only texts containing a digit set the minimum: words may wrap in their row, figures
            // may not.
            if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
                least = std::max(least, metrics.horizontalAdvance(text) + padding);
        }
    }
    const QFontMetrics headMetrics(m_table->horizontalHeader()->font());
    for (const QString &head : heads) {
        for (const QString &line : head.split(u'\n'))
            least = std::max(least, headMetrics.horizontalAdvance(line) + padding);
    }
    // Set only when it differs; in Stretch mode the columns still share the width, but none goes
    // below this, so the table scrolls sideways instead.
    if (m_table->horizontalHeader()->minimumSectionSize() != least)
        m_table->horizontalHeader()->setMinimumSectionSize(least);
    // Row heights depend on the column widths just set, so they are fitted afterwards.
    fitFigureRows();
}

void CompareOffersWindow::fitFigureRows()
{
    // Every column counts, also those scrolled out of view (the table's own
    // fitting measures only the ones in view).
    const int padding = 2 * m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
    // A row with nothing in it still gets one line of text plus 4 pixels.
    const int least = m_table->fontMetrics().height() + 4;
    const QHeaderView *labels = m_table->verticalHeader();
    const QFontMetrics labelMetrics(labels->font());
    for (int r = 0; r < m_table->rowCount(); ++r) {
        int height = least;
        if (const QTableWidgetItem *label = m_table->verticalHeaderItem(r)) {
            // A width of at least 1 and a height of 1 << 20 pixels let boundingRect wrap the label
            // to the header's width with no practical height limit; the 6 pixels add room above
            // and below.
            const QRect room(0, 0, std::max(1, labels->width() - padding), 1 << 20);
            height = std::max(
                height,
                labelMetrics.boundingRect(room, Qt::TextWordWrap, label->text()).height() + 6);
        }
        for (int k = 0; k < m_table->columnCount(); ++k) {
            const QTableWidgetItem *item = m_table->item(r, k);
            if (!item)
                continue;
            // Each cell wraps at its column's current width less the padding, so narrowing a
            // column can make its row taller.
            const QRect room(0, 0, std::max(1, m_table->columnWidth(k) - padding), 1 << 20);
            const int needed = QFontMetrics(item->font())
                                   .boundingRect(room, Qt::TextWordWrap, item->text())
                                   .height();
            height = std::max(height, needed + 6);
        }
        // Set only when the height differs from the row's present one.
        if (m_table->rowHeight(r) != height)
            m_table->setRowHeight(r, height);
    }
}

void CompareOffersWindow::exportComparison()
{
    // A pending edit is computed first, so the file holds what the window shows.
    recomputeNow();
    SaveDialogRequest request;
    request.filters = comparisonFilters();
    request.proposedFileName = tr("Loan offers.csv");
    const SaveDialogResult answer = desktop().runSaveDialog(request);
    // Cancelling, or accepting with no name, ends quietly.
    if (!answer.accepted || answer.fileName.isEmpty())
        return;
    QString error;
    // The target file and format come from the chosen name and filter; on failure, error carries
    // the message that is shown.
    if (!offerswindow::exportComparison(m_comparison, m_locale,
                                        comparisonTargetFor(answer.fileName, answer.selectedFilter),
                                        &error))
        showMessage(error, titleText(), MessageIcon::Error);
}

void CompareOffersWindow::printComparison()
{
    recomputeNow();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(titleText());
    // The runner may be the system dialog or one set through setPrintDialogRunner; a cancelled
    // dialog ends quietly.
    if (!m_printDialog(printer, this))
        return;
    if (!paintComparisonDocument(printer, m_comparison, m_locale))
        showMessage(tr("The comparison could not be printed on %1.")
                        .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                             : printer.printerName()),
                    titleText(), MessageIcon::Error);
}

} // namespace norvale::offerswindow
