// The schedule window's widgets: summary, warnings and notes on top, the
// table over the chart (or a message in their place), the what-if area on
// the right, the buttons below.
#include "calculator/schedulewindow/ScheduleWindow.h"

#include "calculator/schedulewindow/ScheduleChart.h"
#include "calculator/schedulewindow/ScheduleFormat.h"
#include "calculator/schedulewindow/ScheduleTableModel.h"
#include "calculator/schedulewindow/ScheduleTableView.h"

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

// The text is plain, so nothing shown in these labels is read as rich text; it can be selected
// with the mouse or the keyboard to copy it.
QLabel *wrappingLabel(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// With auto-default off, a button does not become the default button just because it has focus.
QPushButton *button(QWidget *parent, const char *name, const QString &caption,
                    const QString &accessibleName)
{
    auto *result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1String(name));
    result->setAccessibleName(accessibleName);
    result->setAutoDefault(false);
    return result;
}

} // namespace

// Builds the window's widget tree. m_locale is read here for the model's cell format, so it must
// be set before this runs.
void ScheduleWindow::createWidgets()
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(8, 8, 8, 8);
    root->setSpacing(6);

    // The window splits left and right; children can't be collapsed, so neither side can be
    // dragged away to nothing.
    m_sides = new QSplitter(Qt::Horizontal, this);
    m_sides->setObjectName(QStringLiteral("splWhatIf"));
    m_sides->setChildrenCollapsible(false);
    // A stretch of 1 gives all extra height to the splitter, while the button row keeps its
    // natural height.
    root->addWidget(m_sides, 1);

    auto *main = new QWidget(m_sides);
    main->setObjectName(QStringLiteral("pnlSchedule"));
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);

    m_summary = wrappingLabel(main, "lblSummary", QStringLiteral("Summary"));
    m_summary->setToolTip(schedule::arithmeticNote());
    m_warnings = wrappingLabel(main, "lblWarnings", QStringLiteral("Warnings"));
    QPalette warningPalette = m_warnings->palette();
    // The warning colour is set through the palette's WindowText role, which is the role a label
    // draws its text in.
    warningPalette.setColor(QPalette::WindowText, QColor(0xa0, 0x20, 0x10));
    m_warnings->setPalette(warningPalette);
    m_notes = wrappingLabel(main, "lblNotes", QStringLiteral("Notes"));
    column->addWidget(m_summary);
    column->addWidget(m_warnings);
    column->addWidget(m_notes);

    // Page 0 is the table-and-chart splitter and page 1 is the message; they are added in that
    // order below.
    m_pages = new QStackedWidget(main);
    m_pages->setObjectName(QStringLiteral("stkSchedule"));
    column->addWidget(m_pages, 1);

    m_tableAndChart = new QSplitter(Qt::Vertical, m_pages);
    m_tableAndChart->setObjectName(QStringLiteral("splSchedule"));
    m_tableAndChart->setChildrenCollapsible(false);
    // The model is parented to the window, not to the table, so its lifetime follows the window.
    m_model = new ScheduleTableModel(windowCellFormat(m_locale), this);
    m_table = new ScheduleTableView(m_tableAndChart);
    m_table->setModel(m_model);
    m_table->setToolTip(schedule::arithmeticNote());
    m_chart = new ScheduleChart(m_tableAndChart);
    m_tableAndChart->addWidget(m_table);
    m_tableAndChart->addWidget(m_chart);
    // Extra height is split 3 to 2 between the table and the chart.
    m_tableAndChart->setStretchFactor(0, 3);
    m_tableAndChart->setStretchFactor(1, 2);
    m_pages->addWidget(m_tableAndChart);

    m_message = wrappingLabel(m_pages, "lblMessage", QStringLiteral("Message"));
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setMargin(24);
    m_pages->addWidget(m_message);

    // The what-if area starts hidden, with an empty layout that setWhatIfPanel fills later.
    m_whatIfArea = new QWidget(m_sides);
    m_whatIfArea->setObjectName(QStringLiteral("pnlWhatIf"));
    m_whatIfArea->setAccessibleName(QStringLiteral("What if"));
    auto *whatIf = new QVBoxLayout(m_whatIfArea);
    whatIf->setContentsMargins(0, 0, 0, 0);
    m_whatIfArea->hide();
    m_sides->addWidget(main);
    m_sides->addWidget(m_whatIfArea);
    // With stretch 0 on the what-if side, a wider window widens only the schedule side.
    m_sides->setStretchFactor(0, 1);
    m_sides->setStretchFactor(1, 0);

    auto *buttons = new QHBoxLayout;
    createButtons(this, buttons);
    root->addLayout(buttons);

    // Ctrl+C in the table takes the same guarded copyRows path as the Copy button.
    connect(m_table, &ScheduleTableView::copyRequested, this, [this] { guarded([this] { copyRows(); }); });
    setTabOrder(m_table, m_chart);
}

void ScheduleWindow::createButtons(QWidget *parent, QHBoxLayout *row)
{
    m_export = button(parent, "btnExport", QStringLiteral("&Export..."),
                      QStringLiteral("Export the schedule"));
    m_export->setToolTip(QStringLiteral("Save the schedule as CSV for spreadsheets or as PDF"));
    m_print = button(parent, "btnPrint", QStringLiteral("&Print..."),
                     QStringLiteral("Print the schedule"));
    m_copy = button(parent, "btnCopy", QStringLiteral("&Copy"),
                    QStringLiteral("Copy the selected rows"));
    m_copy->setToolTip(QStringLiteral("Copy the selected rows, or all of them, as tab-separated "
                                      "text (Ctrl+C in the table)"));
    QPushButton *close = button(parent, "btnClose", QStringLiteral("Close"),
                                QStringLiteral("Close the schedule window"));
    close->setToolTip(QStringLiteral("Close (Esc)"));
    row->addWidget(m_export);
    row->addWidget(m_print);
    row->addWidget(m_copy);
    row->addStretch(1);
    row->addWidget(close);

    connect(m_export, &QPushButton::clicked, this, [this] { guarded([this] { exportSchedule(); }); });
    connect(m_print, &QPushButton::clicked, this, [this] { guarded([this] { printSchedule(); }); });
    connect(m_copy, &QPushButton::clicked, this, [this] { guarded([this] { copyRows(); }); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Esc on the window closes it, just as the Close button does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ScheduleWindow::setWhatIfPanel(QWidget *panel)
{
    QLayout *layout = m_whatIfArea->layout();
    // Empties the layout: the old scroller and the panel inside it are deleted later, and each
    // layout item is deleted now. A null panel then just hides the area.
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *old = item->widget())
            old->deleteLater();
        delete item;
    }
    if (!panel) {
        m_whatIfArea->hide();
        return;
    }
    // The panel is taller than the window starts: it scrolls on its own, so
    // the window keeps its starting height and only grows by its width.
    auto *scroller = new QScrollArea(m_whatIfArea);
    scroller->setObjectName(QStringLiteral("scrWhatIf"));
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroller->setWidget(panel);
    // Polished in its place, the panel knows the fonts it will be shown with.
    panel->ensurePolished();
    // The width covers the panel's hint plus a vertical scroll bar, so the bar does not cover the
    // panel when it appears; horizontal scrolling is turned off.
    const int width = panel->sizeHint().width() + scroller->verticalScrollBar()->sizeHint().width();
    scroller->setMinimumWidth(width);
    layout->addWidget(scroller);
    m_whatIfArea->show();
    // Before the first showing the window makes room for the panel.
    if (!m_placed)
        resize(initialSize.width() + width + m_sides->handleWidth(), initialSize.height());
}

} // namespace norvale::schedulewindow
