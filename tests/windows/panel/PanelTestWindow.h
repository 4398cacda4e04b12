// The calculator panel in a window of its own, with one more control after
// it for the focus to go to, and a scripted desktop for any message box;
// and the test case that opens such a window afresh for each of its tests.
#pragma once

#include "windows/panel/AmountEdit.h"
#include "windows/panel/CalculatorPanel.h"
#include "tests/windows/panel/FieldTestWindow.h"
#include "tests/support/FakeDesktop.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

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

// A test case on the panel window: opened, shown and active in init(),
// closed in cleanup(); the members name its parts.
class PanelTestCase : public QObject {
protected:
    // False when the window did not become the active one.
    bool openPanelWindow()
    {
        m_ui = std::make_unique<PanelWindow>();
        m_desktop = &m_ui->desktop;
        m_window = &m_ui->window;
        m_panel = m_ui->panel;
        m_elsewhere = m_ui->elsewhere;
        return showActive(m_window);
    }
    void closePanelWindow() { m_ui.reset(); }

    static QString shown(AmountEdit *field) { return field->text(); }

    std::unique_ptr<PanelWindow> m_ui;
    FakeDesktop *m_desktop = nullptr;
    QWidget *m_window = nullptr;
    CalculatorPanel *m_panel = nullptr;
    QLineEdit *m_elsewhere = nullptr;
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
