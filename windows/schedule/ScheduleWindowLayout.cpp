// The schedule window's widgets: summary, warnings and notes on top, the
// table over the chart (or a message in their place), the what-if area on
// the right (scrolling, narrowed by the splitter, or hidden), the buttons
// below; the Tab order through them and the split of the width.
#include "windows/schedule/ScheduleWindow.h"

#include "windows/common/Guarded.h"

#include "windows/schedule/ScheduleChart.h"
#include "windows/common/ScheduleFormat.h"
#include "windows/schedule/ScheduleSession.h"
#include "windows/schedule/ScheduleTableModel.h"
#include "windows/schedule/ScheduleTableView.h"
#include "platform/FollowColourScheme.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>

namespace norvale::schedulewindow {

namespace {

QLabel *wrappingLabel(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // Selectable by mouse only: the words are no stop of their own in the
    // Tab order (screen readers read them as the window's text).
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption,
                    const QString &accessibleName)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setAccessibleName(accessibleName);
    result->setAutoDefault(false);
    return result;
}

// The narrowest the what-if area goes: its fields stay readable and the
// panel scrolls sideways inside it.
constexpr int whatIfMinimumWidth = 200;

} // namespace

void ScheduleWindow::createWidgets()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    m_sides = new QSplitter(Qt::Horizontal, this);
    m_sides->setObjectName(QStringLiteral("splWhatIf"));
    m_sides->setChildrenCollapsible(false);
    root->addWidget(m_sides, 1);
    connect(m_sides, &QSplitter::splitterMoved, this, [this] { m_sidesMovedByUser = true; });

    auto *main = new QWidget(m_sides);
    main->setObjectName(QStringLiteral("pnlSchedule"));
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    m_summary = wrappingLabel(main, "lblSummary", tr("Summary"));
    m_summary->setToolTip(schedule::arithmeticNote());
    m_warnings = wrappingLabel(main, "lblWarnings", tr("Warnings"));
    scheme::setColour(m_warnings, QPalette::WindowText, QColor(0xa0, 0x20, 0x10));
    m_notes = wrappingLabel(main, "lblNotes", tr("Notes"));
    column->addWidget(m_summary);
    column->addWidget(m_warnings);
    column->addWidget(m_notes);

    m_pages = new QStackedWidget(main);
    m_pages->setObjectName(QStringLiteral("stkSchedule"));
    column->addWidget(m_pages, 1);

    m_tableAndChart = new QSplitter(Qt::Vertical, m_pages);
    m_tableAndChart->setObjectName(QStringLiteral("splSchedule"));
    m_tableAndChart->setChildrenCollapsible(false);
    m_model = new ScheduleTableModel(windowCellFormat(m_locale), this);
    m_table = new ScheduleTableView(m_tableAndChart);
    m_table->setModel(m_model);
    m_table->setToolTip(schedule::arithmeticNote());
    m_chart = new ScheduleChart(m_tableAndChart);
    // However small the window, the chart keeps room for its legend, the
    // axes and a plot, and the table for its header and a few rows: the
    // window's minimum size follows from them.
    const int line = fontMetrics().height();
    m_chart->setMinimumHeight(10 * line);
    m_table->setMinimumHeight(6 * (line + 4));
    m_tableAndChart->addWidget(m_table);
    m_tableAndChart->addWidget(m_chart);
    m_tableAndChart->setStretchFactor(0, 3);
    m_tableAndChart->setStretchFactor(1, 2);
    m_pages->addWidget(m_tableAndChart);

    m_message = wrappingLabel(m_pages, "lblMessage", tr("Message"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMargin(24);
    m_pages->addWidget(m_message);

    m_whatIfArea = new QWidget(m_sides);
    m_whatIfArea->setObjectName(QStringLiteral("pnlWhatIf"));
    m_whatIfArea->setAccessibleName(tr("What if"));
    m_whatIfArea->setMinimumWidth(whatIfMinimumWidth);
    auto *whatIf = new QVBoxLayout(m_whatIfArea);
    whatIf->setContentsMargins(0, 0, 0, 0);
    m_whatIfArea->hide();
    m_sides->addWidget(main);
    m_sides->addWidget(m_whatIfArea);
    m_sides->setStretchFactor(0, 1);
    m_sides->setStretchFactor(1, 0);

    auto *buttons = new QHBoxLayout;
    createButtons(this, buttons);
    root->addLayout(buttons);

    connect(m_table, &ScheduleTableView::copyRequested, this, [this] { guarded(this, [this] { copyRows(); }); });
    showCollapsedState();
    orderTabStops();
}

void ScheduleWindow::orderTabStops()
{
    QList<QWidget *> stops;
    if (m_whatIfPanel) {
        // The panel's own order stays as the panel made it, as one block.
        for (QWidget *next = m_whatIfPanel->nextInFocusChain(); next != m_whatIfPanel;
             next = next->nextInFocusChain()) {
            if (m_whatIfPanel->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus))
                stops << next;
        }
    }
    stops << m_table << m_chart << m_export << m_print << m_copy << m_whatIfToggle << m_close;
    for (qsizetype k = 1; k < stops.size(); ++k)
        setTabOrder(stops[k - 1], stops[k]);
}

void ScheduleWindow::balanceSides()
{
    if (m_sidesMovedByUser || !m_whatIfArea->isVisible())
        return;
    const int total = m_sides->width() - m_sides->handleWidth();
    if (total <= 0)
        return;
    // The table gets what its columns (with an Extra and a Date column
    // should they come, so the split does not move while the user types)
    // need; the what-if area the rest, up to what it asks for and down to
    // its minimum, below which it scrolls.
    const int current = m_sides->sizes().value(0);
    const int most = std::max(0, total - m_whatIfArea->minimumWidth());
    const int least = std::min(most, total - m_whatIfArea->sizeHint().width());
    const int table = std::clamp(m_table->neededWidth() + 2, least, most);
    if (table != current)
        m_sides->setSizes({table, total - table});
    m_sidesBalanced = true;
}

void ScheduleWindow::setWhatIfCollapsed(bool collapsed)
{
    if (collapsed == scheduleSession().whatIfCollapsed && m_whatIfPanel &&
        m_whatIfArea->isVisibleTo(this) == !collapsed)
        return;
    // The keyboard focus does not vanish with the area: it goes to the toggle.
    const bool focusInside = m_whatIfArea->isAncestorOf(QApplication::focusWidget());
    scheduleSession().whatIfCollapsed = collapsed;
    showCollapsedState();
    if (collapsed && focusInside)
        m_whatIfToggle->setFocus(Qt::OtherFocusReason);
    if (!collapsed)
        balanceSides();
}

bool ScheduleWindow::isWhatIfCollapsed() const
{
    return scheduleSession().whatIfCollapsed;
}

void ScheduleWindow::showCollapsedState()
{
    const bool collapsed = scheduleSession().whatIfCollapsed;
    m_whatIfArea->setVisible(m_whatIfPanel && !collapsed);
    m_whatIfToggle->setVisible(m_whatIfPanel != nullptr);
    m_whatIfToggle->setChecked(!collapsed);
    m_whatIfToggle->setText(collapsed ? tr("Show &What-if") : tr("Hide &What-if"));
    m_whatIfToggle->setAccessibleName(collapsed ? tr("Show the what-if area")
                                                : tr("Hide the what-if area"));
}

void ScheduleWindow::createButtons(QWidget *parent, QHBoxLayout *row)
{
    m_export = button(parent, "btnExport", tr("&Export..."),
                      tr("Export the schedule"));
    m_export->setToolTip(tr("Save the schedule as CSV for spreadsheets or as PDF"));
    m_print = button(parent, "btnPrint", tr("&Print..."),
                     tr("Print the schedule"));
    m_copy = button(parent, "btnCopy", tr("&Copy"),
                    tr("Copy the selected rows"));
    m_copy->setToolTip(tr("Copy the selected rows, or all of them, as tab-separated "
                                      "text (Ctrl+C in the table)"));
    m_whatIfToggle = button(parent, "btnWhatIf", tr("Hide &What-if"), tr("Hide the what-if area"));
    m_whatIfToggle->setCheckable(true);
    m_whatIfToggle->setToolTip(tr("Hide or show the what-if inputs; the schedule takes their room "
                                  "(Alt+W)"));
    QPushButton *close = button(parent, "btnClose", tr("Close"),
                                tr("Close the schedule window"));
    close->setToolTip(tr("Close (Esc)"));
    m_close = close;
    row->addWidget(m_export);
    row->addWidget(m_print);
    row->addWidget(m_copy);
    row->addStretch(1);
    row->addWidget(m_whatIfToggle);
    row->addWidget(close);

    connect(m_whatIfToggle, &QPushButton::clicked, this,
            [this](bool shown) { guarded(this, [this, shown] { setWhatIfCollapsed(!shown); }); });

    connect(m_export, &QPushButton::clicked, this, [this] { guarded(this, [this] { exportSchedule(); }); });
    connect(m_print, &QPushButton::clicked, this, [this] { guarded(this, [this] { printSchedule(); }); });
    connect(m_copy, &QPushButton::clicked, this, [this] { guarded(this, [this] { copyRows(); }); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ScheduleWindow::setWhatIfPanel(QWidget *panel)
{
    QLayout *layout = m_whatIfArea->layout();
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *old = item->widget())
            old->deleteLater();
        delete item;
    }
    m_whatIfPanel = panel;
    if (!panel) {
        showCollapsedState();
        orderTabStops();
        return;
    }
    // The panel is taller than the window starts and may be wider than the
    // splitter leaves it: it scrolls both ways, so the window keeps its
    // starting height and the splitter can narrow the area.
    auto *scroller = new QScrollArea(m_whatIfArea);
    scroller->setObjectName(QStringLiteral("scrWhatIf"));
    scroller->setAccessibleName(tr("What-if inputs"));
    // The area is no stop of its own in the Tab order: Tab goes to the
    // panel's fields, and the area scrolls to the field that has the focus.
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroller->setWidget(panel);
    // Polished in its place, the panel knows the fonts it will be shown with.
    panel->ensurePolished();
    const int width = panel->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width();
    layout->addWidget(scroller);
    // A field reached by Tab or Shift+Tab from outside the area comes into
    // its view, as one reached from inside it does.
    connect(qApp, &QApplication::focusChanged, scroller, [scroller](QWidget *, QWidget *now) {
        if (now && scroller->widget() && scroller->widget()->isAncestorOf(now))
            scroller->ensureWidgetVisible(now);
    });
    showCollapsedState();
    orderTabStops();
    // Before the first showing the window makes room for the panel.
    if (!m_placed && !isWhatIfCollapsed())
        resize(initialSize.width() + width + m_sides->handleWidth(), initialSize.height());
}

} // namespace norvale::schedulewindow
