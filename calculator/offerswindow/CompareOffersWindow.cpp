/*
 * Runs the offer comparison window. Its OfferColumn field groups feed recompute, which reads the
 * first m_offerCount columns and reuses cached figures for each column where nothing changed. It
 * then builds the Comparison through compareFigures and shows it in the table, the crossing
 * sentences and the chart. Edits and loan-model changes restart a single-shot settle timer, so a
 * burst of changes recomputes once; export and print call recomputeNow first, so they use the
 * latest entries. Slots run through guarded, so exceptions reach reportUncaught instead of
 * unwinding through Qt.
 */
#include "calculator/offerswindow/CompareOffersWindow.h"

#include "calculator/core/LoanModel.h"
#include "calculator/offers/ComparisonTable.h"
#include "calculator/offerswindow/ComparisonDocument.h"
#include "calculator/offerswindow/ComparisonExport.h"
#include "calculator/offerswindow/CostChart.h"
#include "calculator/offerswindow/CrossingsView.h"
#include "calculator/offerswindow/FigureText.h"
#include "calculator/offerswindow/OfferColumn.h"

#include "platform/Application.h"
#include "platform/Desktop.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>

namespace norvale::offerswindow {

namespace {

// The default print dialog runner; setPrintDialogRunner can replace it, and a null runner brings
// this one back.
bool runPrintDialog(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

QString titleText()
{
    // comparisonTitle is only marked for translation, so the translation happens here, where the
    // title is used.
    return QCoreApplication::translate("ComparisonDocument", comparisonTitle);
}

} // namespace

CompareOffersWindow::CompareOffersWindow(calc::NumberLocale locale, QWidget *parent)
    : QWidget(parent, Qt::Window), m_locale(std::move(locale)), m_printDialog(runPrintDialog)
{
    setObjectName(QStringLiteral("frmCompareOffers"));
    setWindowTitle(titleText());
    setAccessibleName(titleText());
    setWindowModality(Qt::NonModal);
    // Single-shot: each start() restarts the wait, so changes that come within settleMilliseconds
    // of one another recompute once.
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] { guarded([this] { recompute(); }); });
    createWidgets();
    // A second offer to compare with: the same loan at a lower rate for two points.
    offers::Offer second;
    second.name = tr("Offer B");
    second.loan.rateMillionths = 8'250'000;
    second.fees.pointsMillionths = 2'000'000;
    m_columns[1]->setOffer(second);
    // setOffer blocks the fields' change signals, so nothing has scheduled a recompute yet; this
    // direct call fills the window before it is first shown.
    recompute();
}

CompareOffersWindow::~CompareOffersWindow() = default;

void CompareOffersWindow::guarded(const std::function<void()> &action)
{
    // Nothing unwinds through Qt: what escapes goes to the application's hook.
    try {
        action();
    } catch (...) {
        reportUncaught(this, std::current_exception());
    }
}

void CompareOffersWindow::setLoanModel(const calc::LoanModel *model)
{
    if (!model)
        return;
    // Later changes are followed as they come; the model's present inputs, when it has any, are
    // taken at once below.
    connect(model, &calc::LoanModel::changed, this,
            [this](const calc::LoanInputs &inputs) { guarded([&] { followLoan(inputs); }); });
    if (model->inputs())
        followLoan(*model->inputs());
}

void CompareOffersWindow::followLoan(const calc::LoanInputs &inputs)
{
    // Inputs that give no loan are ignored and leave the first column as it was; otherwise only
    // its loan fields change, not its fees or name.
    const auto loan = schedule::loanFromInputs(inputs);
    if (!loan)
        return;
    m_columns[0]->setLoan(*loan);
    scheduleRecompute();
}

void CompareOffersWindow::showOver(QWidget *owner)
{
    // Placement happens only while the window is not yet shown, so a window that is already open
    // keeps the place the user gave it.
    if (!isVisible() && owner) {
        // Below and right of the owner, but whole on its screen, title bar
        // included: on a small screen no larger than the room there is (the
        // figures scroll). All in client rectangles, the owner's window
        // frame taken as this window's too.
        const QRect inner = owner->geometry();
        const QRect outer = owner->frameGeometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        QRect placed(inner.topLeft() + QPoint(40, 40), size());
        if (const QScreen *screen = owner->screen()) {
            const QRect room = screen->availableGeometry().marginsRemoved(frame);
            resize(placed.size().boundedTo(room.size()));
            // The window may stay larger than asked (its minimum size, with
            // a large font): place what it is.
            placed.setSize(size().expandedTo(minimumSizeHint()));
            // Right and bottom are pulled in before left and top are pushed out. A window larger
            // than the room therefore keeps its top-left corner, and with it the title bar, on
            // screen.
            placed.moveRight(std::min(placed.right(), room.right()));
            placed.moveBottom(std::min(placed.bottom(), room.bottom()));
            placed.moveLeft(std::max(placed.left(), room.left()));
            placed.moveTop(std::max(placed.top(), room.top()));
        }
        setGeometry(placed);
    }
    show();
    raise();
    activateWindow();
}

void CompareOffersWindow::setOfferCount(int count)
{
    m_count->setValue(count);
}

void CompareOffersWindow::setOffer(int index, const offers::Offer &offer)
{
    // index must name an existing column.
    m_columns.value(index)->setOffer(offer);
    scheduleRecompute();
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
    m_printDialog = runner ? std::move(runner) : PrintDialogRunner(runPrintDialog);
}

void CompareOffersWindow::scheduleRecompute()
{
    m_settle.start();
}

// Stopping the timer first keeps a pending recompute from running again afterwards.
void CompareOffersWindow::recomputeNow()
{
    m_settle.stop();
    recompute();
}

void CompareOffersWindow::recompute()
{
    const bool current = m_currentLoan->isChecked();
    const int horizon = m_horizon->value();
    QList<offers::Offer> offered;
    QList<offers::OfferFigures> figures;
    // One cache slot per column, including columns beyond the offer count, so their cached figures
    // survive a smaller count.
    m_kept.resize(m_columns.size());
    QStringList problems;
    for (int k = 0; k < m_offerCount; ++k) {
        const offers::OfferEntry entry = m_columns[k]->entry();
        offered.append(entry.offer);
        if (!entry.ok()) {
            // No figures from a field the user has not finished.
            for (const offers::OfferEntryProblem &problem : entry.problems)
                problems << problem.message;
            // A placeholder with an error keeps figures aligned one to one with offered, so the
            // indexes stay matched.
            offers::OfferFigures unread;
            unread.error = tr("Entry to correct");
            figures.append(unread);
            m_kept[k].reset();
            continue;
        }
        const offers::Offer compared = offers::comparedOffer(offered.last(), k, current);
        std::optional<KeptFigures> &kept = m_kept[k];
        // Figures are recomputed only when the offer as compared or the horizon differs from the
        // cache. Ticking the current loan changes the compared first offer, since comparedOffer
        // drops its fees.
        if (!kept || kept->offer != compared || kept->horizonYears != horizon)
            kept = KeptFigures{compared, horizon, offers::figuresOf(compared, horizon)};
        figures.append(kept->figures);
    }
    m_comparison = offers::compareFigures(offered, figures, horizon, current);
    showEntryProblems(problems);
    showComparison();
}

void CompareOffersWindow::showEntryProblems(const QStringList &problems)
{
    const QString text = problems.join(u'\n');
    // An unchanged message is not set again.
    if (text == m_entryMessage->text())
        return;
    m_entryMessage->setText(text);
    m_entryMessage->setVisible(!text.isEmpty());
}

void CompareOffersWindow::showComparison()
{
    const QList<offers::FigureRow> rows = offers::comparisonRows(m_comparison);
    m_table->setRowCount(int(rows.size()));
    m_table->setColumnCount(m_offerCount);
    QStringList heads;
    for (int k = 0; k < m_offerCount; ++k) {
        const QString name = offers::offerName(m_comparison.offers, k);
        // The current loan's heading gets a suffix; the same heading text goes to m_columnHeads
        // and to the table header.
        heads << (m_comparison.currentLoan && k == 0 ? tr("%1 (current loan)").arg(name) : name);
        m_columnHeads[k]->setText(heads.last());
    }
    m_table->setHorizontalHeaderLabels(heads);
    QStringList labels;
    for (int r = 0; r < rows.size(); ++r) {
        const offers::FigureRow &row = rows[r];
        labels << row.label;
        for (int k = 0; k < row.cells.size(); ++k) {
            // Each refresh creates fresh items; setItem gives the table ownership and deletes the
            // item it replaces. The accessible text pairs the heading and the row label with the
            // spoken form of the figure.
            auto *item = new QTableWidgetItem(markedFigureText(row.cells[k], row.kind, m_locale));
            item->setData(Qt::AccessibleTextRole,
                          tr("%1, %2: %3")
                              .arg(heads.value(k), row.label,
                                   spokenFigureText(row.cells[k], row.kind, m_locale)));
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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
    m_table->resizeColumnsToContents();

    QStringList sentences;
    for (const offers::Crossing &crossing : m_comparison.crossings)
        sentences << offers::crossingSentence(crossing, m_comparison.offers, QLocale());
    int withFigures = 0;
    for (const offers::OfferFigures &figures : m_comparison.figures)
        withFigures += figures.ok() ? 1 : 0;
    // With fewer than two offers having figures, a hint replaces the sentences; with two or more
    // and no crossings, a note says so.
    if (withFigures < 2)
        sentences << tr("Where the cost lines cross shows once two offers have figures.");
    else if (sentences.isEmpty())
        sentences << tr("No offer overtakes another: the cost lines do not cross.");
    m_crossings->setSentences(sentences);
    m_chart->setComparison(m_comparison);
    // Export and print need at least one offer with figures.
    m_export->setEnabled(withFigures > 0);
    m_print->setEnabled(withFigures > 0);
}

void CompareOffersWindow::exportComparison()
{
    recomputeNow();
    SaveDialogRequest request;
    request.filters = comparisonFilters();
    request.proposedFileName = tr("Loan offers.csv");
    const SaveDialogResult answer = desktop().runSaveDialog(request);
    // A cancelled dialog or an empty file name writes nothing.
    if (!answer.accepted || answer.fileName.isEmpty())
        return;
    QString error;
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
    // The runner decides whether to go on; a refusal prints nothing.
    if (!m_printDialog(printer, this))
        return;
    if (!paintComparisonDocument(printer, m_comparison, m_locale))
        showMessage(tr("The comparison could not be printed on %1.")
                        .arg(printer.printerName().isEmpty() ? printer.outputFileName()
                                                             : printer.printerName()),
                    titleText(), MessageIcon::Error);
}

} // namespace norvale::offerswindow
