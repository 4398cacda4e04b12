// Permission bits do not stop root, and the tests run as root in CI: a test
// case about a folder or file the user may not touch runs itself again as
// the unprivileged user "nobody" (through setpriv), so that it checks the
// real refusal there too instead of skipping itself.
#pragma once

#include <QString>

namespace norvale::test {

// True when the running test case must hand itself to runAsNobody().
bool permissionsDoNotApply();

// Runs the current test function with its current data row in a copy of
// this test program as user "nobody", and fails the current test when that
// run fails (with its output). Call it and return when
// permissionsDoNotApply() says so.
void runCurrentCaseAsNobody();

} // namespace norvale::test
