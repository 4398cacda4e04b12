// The Compare Offers window's widgets: the settings row, the offers' fields
// in columns under their row labels (each label's mnemonic reaches the
// first offer's field), the figures table, the crossings in words, the
// chart, and the buttons; then the tab order and the wheel guard.
#include "windows/offers/CompareOffersWindow.h"

#include "windows/common/Guarded.h"

#include "windows/offers/CostChart.h"
#include "windows/offers/CrossingsView.h"
#include "windows/offers/OfferColumn.h"

#include "platform/WheelGuard.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace norvale::offerswindow {

// Builds every widget once, before anything reads them: the constructor calls it before recompute,
// and all maxOffers columns are created up front and afterwards only shown or hidden as the count
// changes.
void CompareOffersWindow::createWidgets()
{
    auto *outer = new QVBoxLayout(this);

    auto *settings = new QHBoxLayout;
    auto *countLabel = new QLabel(tr("&Offers:"), this);
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("spnOfferCount"));
    m_count->setAccessibleName(tr("Number of offers"));
    m_count->setRange(offers::minOffers, offers::maxOffers);
    // Set before the valueChanged connection below, so this starting value shows, hides or
    // recomputes nothing.
    m_count->setValue(m_offerCount);
    countLabel->setBuddy(m_count);
    auto *horizonLabel = new QLabel(tr("&Keep the loan (years):"), this);
    m_horizon = new QSpinBox(this);
    m_horizon->setObjectName(QStringLiteral("spnHorizonYears"));
    m_horizon->setAccessibleName(tr("Years the loan is kept"));
    m_horizon->setRange(1, 100);
    m_horizon->setValue(5);
    horizonLabel->setBuddy(m_horizon);
    m_currentLoan = new QCheckBox(tr("First offer is my &current loan (refinance)"), this);
    m_currentLoan->setObjectName(QStringLiteral("chkCurrentLoan"));
    m_currentLoan->setAccessibleName(tr("First offer is my current loan"));
    settings->addWidget(countLabel);
    settings->addWidget(m_count);
    settings->addSpacing(12);
    settings->addWidget(horizonLabel);
    settings->addWidget(m_horizon);
    settings->addSpacing(12);
    settings->addWidget(m_currentLoan);
    settings->addStretch();
    outer->addLayout(settings);

    auto *grid = new QGridLayout;
    // Labels pair with fields by index, so this order must match the order of each column's
    // fields; the last two carry no mnemonic.
    const QStringList rowLabels{tr("&Name"),
                                tr("&Amount"),
                                tr("Annual &rate (%)"),
                                tr("Number of &payments"),
                                tr("Fre&quency"),
                                tr("Po&ints (%)"),
                                tr("Fees paid at c&losing"),
                                tr("Fees &financed"),
                                tr("&Extra per payment"),
                                tr("Start date"),
                                tr("Day count")};
    // Every column up to maxOffers is built now; each fills grid column k + 1, its head in row 0
    // and its fields from row 1 down, beside the labels in column 0.
    for (int k = 0; k < offers::maxOffers; ++k) {
        auto *column = new OfferColumn(k, m_locale, this);
        m_columns.append(column);
        auto *head = new QLabel(this);
        head->setObjectName(QStringLiteral("lblOfferHead") + QString::number(k + 1));
        head->setAlignment(Qt::AlignCenter);
        m_columnHeads.append(head);
        grid->addWidget(head, 0, k + 1);
        for (int r = 0; r < column->fields().size(); ++r)
            grid->addWidget(column->fields()[r], r + 1, k + 1);
        // An edit in any column only restarts the settle timer.
        connect(column, &OfferColumn::edited, this, &CompareOffersWindow::scheduleRecompute);
    }
    for (int r = 0; r < rowLabels.size(); ++r) {
        auto *label = new QLabel(rowLabels[r], this);
        label->setBuddy(m_columns[0]->fields()[r]);
        grid->addWidget(label, r + 1, 0);
    }
    // Under the first offer: whether it takes the main window's loan. An
    // edit of that offer clears it; checked, the main window's loan comes in.
    m_follow = new QCheckBox(tr("Follow the main &window"), this);
    m_follow->setObjectName(QStringLiteral("chkFollowMainWindow"));
    m_follow->setChecked(true);
    // Placed in the row after the last field, spanning all the offer columns and aligned left.
    grid->addWidget(m_follow, int(rowLabels.size()) + 1, 1, 1, offers::maxOffers, Qt::AlignLeft);
    // Unchecking emits toggled, which reaches setFollowing(false) and so leaves the first offer as
    // the user typed it.
    connect(m_columns[0], &OfferColumn::edited, m_follow, [this] { m_follow->setChecked(false); });
    connect(m_follow, &QCheckBox::toggled, this,
            [this](bool follow) { guarded(this, [&] { setFollowing(follow); }); });
    // Names the follow box for the unchecked current-loan box it starts with; the toggle handler
    // below renames it later.
    nameFollowing();
    outer->addLayout(grid);
    // What cannot be read in the offers' fields, each named; hidden when all
    // can.
    m_entryMessage = new QLabel(this);
    m_entryMessage->setObjectName(QStringLiteral("lblOfferMessage"));
    m_entryMessage->setAccessibleName(tr("Offers message"));
    m_entryMessage->setWordWrap(true);
    m_entryMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_entryMessage->setFocusPolicy(Qt::NoFocus);
    m_entryMessage->hide();
    outer->addWidget(m_entryMessage);

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tblOfferFigures"));
    m_table->setAccessibleName(tr("The offers' figures; ★ marks the best of each row"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the figures; the arrow keys move among them.
    m_table->setTabKeyNavigation(false);
    // Stretch splits the width among the figure columns; fitFigureColumns sets the floor below
    // which the table scrolls instead.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Long row labels (German, French) wrap rather than push the figures
    // out of view.
    m_table->verticalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    // Row labels take at most about 34 average characters of width before they wrap.
    m_table->verticalHeader()->setMaximumWidth(m_table->fontMetrics().averageCharWidth() * 34);
    // Words wrap in their cells: a column's new width fits the rows again,
    // once for all the columns that change together.
    m_fitRows.setSingleShot(true);
    connect(&m_fitRows, &QTimer::timeout, this, &CompareOffersWindow::fitFigureRows);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { m_fitRows.start(); });
    m_crossings = new CrossingsView(this);
    m_crossings->setObjectName(QStringLiteral("memCrossings"));
    m_crossings->setAccessibleName(tr("Where one offer becomes cheaper than another"));
    m_chart = new CostChart(m_locale, this);
    // The splitter lets the user share the height between the figures table above and the
    // crossings with the chart below, where the chart takes the spare height.
    auto *split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splOffers"));
    split->addWidget(m_table);
    auto *lower = new QWidget(split);
    auto *lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    lowerLayout->addWidget(m_crossings);
    lowerLayout->addWidget(m_chart, 1);
    split->addWidget(lower);
    outer->addWidget(split, 1);

    auto *buttons = new QHBoxLayout;
    m_help = new QPushButton(tr("&Help"), this);
    m_help->setObjectName(QStringLiteral("btnHelpOffers"));
    m_help->setAccessibleName(tr("What the comparison's figures mean"));
    // F1 too; a button's own shortcut would take the place of its Alt key.
    auto *helpKey = new QShortcut(QKeySequence::HelpContents, this);
    // The shortcut clicks the button, so F1 runs the same guarded help.
    connect(helpKey, &QShortcut::activated, m_help, &QPushButton::click);
    buttons->addWidget(m_help);
    m_export = new QPushButton(tr("E&xport..."), this);
    m_export->setObjectName(QStringLiteral("btnExportOffers"));
    m_export->setAccessibleName(tr("Export the comparison"));
    m_print = new QPushButton(tr("Prin&t..."), this);
    m_print->setObjectName(QStringLiteral("btnPrintOffers"));
    m_print->setAccessibleName(tr("Print the comparison"));
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("btnCloseOffers"));
    m_close->setAccessibleName(tr("Close the comparison"));
    // Escape presses Close, which calls QWidget::close on the window.
    m_close->setShortcut(QKeySequence(Qt::Key_Escape));
    buttons->addStretch();
    buttons->addWidget(m_export);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    outer->addLayout(buttons);

    // Stores the count that recompute and showComparison read, shows exactly the first count
    // columns and heads, and schedules a recompute.
    connect(m_count, &QSpinBox::valueChanged, this, [this](int count) {
        m_offerCount = count;
        for (int k = 0; k < m_columns.size(); ++k) {
            m_columns[k]->setVisible(k < count);
            m_columnHeads[k]->setVisible(k < count);
        }
        scheduleRecompute();
    });
    connect(m_horizon, &QSpinBox::valueChanged, this, &CompareOffersWindow::scheduleRecompute);
    // Tells the first column, renames the follow box and schedules a recompute; comparedOffer
    // takes the flag, so the kept figures may miss afterwards.
    connect(m_currentLoan, &QCheckBox::toggled, this, [this](bool current) {
        m_columns[0]->setCurrentLoan(current);
        nameFollowing();
        scheduleRecompute();
    });
    // Each button's work runs inside guarded, so an exception ends in the application's hook
    // rather than unwinding into Qt's event loop.
    connect(m_help, &QPushButton::clicked, this, [this] { guarded(this, [this] { showHelp(); }); });
    connect(m_export, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { exportComparison(); }); });
    connect(m_print, &QPushButton::clicked, this,
            [this] { guarded(this, [this] { printComparison(); }); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Columns from minOffers onward start hidden; the count's handler shows them as the count
    // rises.
    for (int k = offers::minOffers; k < m_columns.size(); ++k) {
        m_columns[k]->setVisible(false);
        m_columnHeads[k]->setVisible(false);
    }
    // Runs after every widget exists, because the chain names them all.
    chainTabOrder();
    guardWheelInside(this);
    // Four offers' figures side by side beside their row labels.
    resize(880, 820);
}

// Hidden columns stay in the chain; Qt's tab focus passes over widgets that are not visible.
void CompareOffersWindow::chainTabOrder()
{
    // Settings, then each offer top to bottom, then the results and buttons.
    QList<QWidget *> order{m_count, m_horizon, m_currentLoan};
    for (OfferColumn *column : m_columns) {
        order += column->fields();
        // The follow box comes right after the first offer's fields, the place where it sits in
        // the grid.
        if (column == m_columns.first())
            order += m_follow;
    }
    order += {m_table, m_crossings, m_help, m_export, m_print, m_close};
    // Each setTabOrder call links one pair, so the chain runs through the list in order.
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);
}

} // namespace norvale::offerswindow
