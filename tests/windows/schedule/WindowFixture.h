// A schedule window with United States number forms and the scripted
// desktop, shown offscreen.
#pragma once

#include "windows/schedule/ScheduleSession.h"
#include "windows/schedule/ScheduleWindow.h"
#include "tests/support/FakeDesktop.h"

#include <QTest>

namespace norvale::test {

// Each test starts as the program does: nothing remembered yet.
struct FreshSession {
    FreshSession() { schedulewindow::scheduleSession() = {}; }
};

struct WindowFixture {
    FakeDesktop desktop;
    FreshSession freshSession;
    // The main window's loan, as the calculator panel publishes it.
    calc::LoanModel model;
    schedulewindow::ScheduleWindow window{calc::NumberLocale::unitedStates()};

    WindowFixture() { window.followLoan(&model); }

    schedulewindow::ScheduleWindow &shown(const schedule::LoanInputs &inputs)
    {
        model.publish(inputs);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("schedule window was not exposed");
        return window;
    }
};

// The main window's inputs: amount, frequency, count, rate.
inline schedule::LoanInputs loanOf(double amount, calc::Frequency frequency, int count, double rate)
{
    return {amount, frequency, count, rate};
}

constexpr calc::Frequency monthly = calc::Frequency::Monthly;
constexpr calc::Frequency daily365 = calc::Frequency::Daily365;
constexpr calc::Frequency daily360 = calc::Frequency::Daily360;

} // namespace norvale::test
