// The parts the what-if panel's two list editors share (one-off extras and
// rate changes): a payment number field and a value field, Add / Change /
// Remove, the list and a message line, laid out for a narrow panel.
#pragma once

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTableWidget;
class QWidget;

namespace norvale::whatif::entrylist {

QLabel *labelFor(QWidget *buddy, const QString &text, QWidget *parent);
// A button that Enter in a field never presses.
QPushButton *button(const char *name, const QString &text, const QString &accessibleName,
                    QWidget *parent);
// A list of entries that frames itself while it has the focus.
QTableWidget *table(int columns, QWidget *parent);
// Read-only rows, one selected at a time, one Tab stop; its keys go to
// filter. visibleRows tall whatever the panel's height, so nothing below
// moves when the panel grows or shrinks; more rows scroll.
void setUpTable(QTableWidget *table, int visibleRows, QObject *filter);
// Words only, selectable by the mouse, never a Tab stop.
QLabel *messageLine(const char *name, const QString &accessibleName, QWidget *parent);

struct Controls {
    QLineEdit *number;
    QString numberLabel;
    QLineEdit *value;
    QString valueLabel;
    QPushButton *add;
    QPushButton *change;
    QPushButton *remove;
    QTableWidget *table;
    QString tableLabel;
    QLabel *message;
};

// One field a row and two rows of buttons, so the panel can be narrow. Enter
// in the number goes on to an empty value, as Tab would; else, and Enter in
// the value, runs add.
void layOut(QWidget *editor, const Controls &controls, const std::function<void()> &add);

} // namespace norvale::whatif::entrylist
