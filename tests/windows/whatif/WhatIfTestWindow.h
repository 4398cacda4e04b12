// The what-if panel in a window of its own over the default loan, with a
// scripted desktop that records any message box, and what the panel said.
#pragma once

#include "windows/whatif/WhatIfPanel.h"
#include "tests/support/FakeDesktop.h"

#include <QApplication>
#include <QList>
#include <QTest>
#include <QVBoxLayout>

namespace norvale::test {

inline schedule::LoanInputs defaultLoan()
{
    return {100000, calc::Frequency::Monthly, 360, 8.75};
}

struct WhatIfWindow {
    FakeDesktop desktop; // first in, last out: outlives the window
    QWidget window;
    whatif::WhatIfPanel *panel;

    QList<schedule::ExtraPayments> extrasSent;
    QList<QDate> datesSent;
    QList<std::pair<calc::LoanField, double>> valuesSent;

    WhatIfWindow() : panel(new whatif::WhatIfPanel(&window, calc::NumberLocale::unitedStates()))
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(panel);
        panel->setLoan(defaultLoan());
        QObject::connect(
            panel, &whatif::WhatIfPanel::extrasChanged, panel,
            [this](const schedule::ExtraPayments &extras) { extrasSent.append(extras); });
        QObject::connect(panel, &whatif::WhatIfPanel::firstPaymentDateChanged, panel,
                         [this](QDate date) { datesSent.append(date); });
        QObject::connect(panel, &whatif::WhatIfPanel::useValueRequested, panel,
                         [this](calc::LoanField field, double value) {
                             valuesSent.append({field, value});
                         });
    }

    template <typename Widget = QWidget> Widget *find(const QString &name) const
    {
        return panel->findChild<Widget *>(name);
    }
};

// Shows the window and waits until it is the active one, so that focus and
// shortcuts flow as they do on a desktop.
inline bool showActive(QWidget *window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Replaces a field's text by typing: the focus in, everything selected,
// then the keys one by one.
inline void typeInto(QWidget *field, const QString &text)
{
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
}

} // namespace norvale::test
