/*
 * Builds the widgets the two list editors share and arranges them in one narrow column: the
 * fields, a grid of buttons, the list's caption, the list and a message line. layOut connects
 * Enter in either field and the Add button to the same add callback, so callers supply only what
 * adding does. table returns a QTableWidget subclass that paints a focus frame over its viewport.
 * setUpTable then makes that table read-only, lets it select one row at a time and fixes its
 * height.
 */
#include "windows/whatif/EntryListParts.h"

#include "platform/FocusFrame.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace norvale::whatif::entrylist {

namespace {

// Shows that it has the focus also while it is empty.
class FramedTable : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QTableWidget::focusInEvent(event);
        // The viewport is repainted on each focus change so the frame appears or goes at once,
        // even when there are no rows whose change would cause a repaint.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent *event) override
    {
        QTableWidget::focusOutEvent(event);
        viewport()->update();
    }
    void paintEvent(QPaintEvent *event) override
    {
        QTableWidget::paintEvent(event);
        // Drawn after the table's own painting, so the frame lies on top of the rows.
        if (!hasFocus())
            return;
        QPainter painter(viewport());
        drawFocusFrame(painter, viewport()->rect(), palette());
    }
};

} // namespace

QTableWidget *table(int columns, QWidget *parent)
{
    return new FramedTable(0, columns, parent);
}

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

void setUpTable(QTableWidget *table, int visibleRows, QObject *filter)
{
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table instead of moving between its cells.
    table->setTabKeyNavigation(false);
    // The payment number takes what its digits need, the value the rest:
    // in a narrow panel an amount is shown whole ("$1,000.00", not "$1,00").
    QHeaderView *header = table->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // count() - 1 is the last column, so the header must already have its columns; table() gives
    // them when it creates the table.
    header->setSectionResizeMode(header->count() - 1, QHeaderView::Stretch);
    table->installEventFilter(filter);
    table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The header, visibleRows rows of the default height and the frame on both sides: a 24-pixel
    // header, 4 rows of 30 and a 1-pixel frame give 146 pixels.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() +
                          visibleRows * table->verticalHeader()->defaultSectionSize() +
                          2 * table->frameWidth());
}

QLabel *messageLine(const char *name, const QString &accessibleName, QWidget *parent)
{
    auto *message = new QLabel(parent);
    message->setObjectName(QString::fromLatin1(name));
    message->setAccessibleName(accessibleName);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setFocusPolicy(Qt::NoFocus);
    return message;
}

void layOut(QWidget *editor, const Controls &controls, const std::function<void()> &add)
{
    auto *column = new QVBoxLayout(editor);
    column->setContentsMargins(0, 0, 0, 0);
    // Labels go above their fields once the panel is too narrow for both.
    auto *fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapLongRows);
    fields->addRow(labelFor(controls.number, controls.numberLabel, editor), controls.number);
    fields->addRow(labelFor(controls.value, controls.valueLabel, editor), controls.value);
    column->addLayout(fields);
    auto *buttons = new QGridLayout;
    buttons->addWidget(controls.add, 0, 0);
    buttons->addWidget(controls.change, 0, 1);
    buttons->addWidget(controls.remove, 1, 0);
    // An empty third column takes the spare width, so the buttons keep their size at the left.
    buttons->setColumnStretch(2, 1);
    column->addLayout(buttons);
    QLabel *tableLabel = labelFor(controls.table, controls.tableLabel, editor);
    // A long caption in another language wraps rather than widening the panel.
    tableLabel->setWordWrap(true);
    column->addWidget(tableLabel);
    column->addWidget(controls.table);
    column->addWidget(controls.message);

    QLineEdit *value = controls.value;
    QObject::connect(controls.number, &QLineEdit::returnPressed, editor, [value, add] {
        if (value->text().trimmed().isEmpty())
            value->setFocus(Qt::TabFocusReason);
        else
            add();
    });
    // add runs with whatever the fields hold; these connections do no checking of their own.
    QObject::connect(value, &QLineEdit::returnPressed, editor, add);
    QObject::connect(controls.add, &QPushButton::clicked, editor, add);
}

} // namespace norvale::whatif::entrylist
