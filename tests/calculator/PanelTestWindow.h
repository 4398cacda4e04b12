// The calculator panel in a window of its own, with one more control after
// it for the focus to go to, and a scripted desktop for any message box.
#pragma once

#include "calculator/panel/CalculatorPanel.h"
#include "tests/calculator/FieldTestWindow.h"
#include "tests/support/FakeDesktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>

namespace norvale::test {

struct PanelWindow {
    FakeDesktop desktop; // first in, last out: outlives the window
    QWidget window;
    CalculatorPanel *panel;
    QLineEdit *elsewhere;

    PanelWindow()
        : panel(new CalculatorPanel(&window, calc::NumberLocale::unitedStates())),
          elsewhere(new QLineEdit(&window))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(panel);
        layout->addWidget(elsewhere);
        elsewhere->setFocus();
    }
};

// Puts a text into a field the way a paste from the clipboard does; false
// when the text did not arrive.
inline bool pasteInto(QLineEdit *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    field->setFocus(Qt::TabFocusReason);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    return field->text() == text;
}

} // namespace norvale::test
