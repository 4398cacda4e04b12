// What the schedule window remembers while the program runs, and only then:
// the what-if area's collapsed state and the export's last folder and
// format. Never written to the settings file; a closed and reopened window
// (or a new one) finds them here.
#pragma once

#include <QString>

namespace norvale::schedulewindow {

struct ScheduleSession {
    bool whatIfCollapsed = false;
    // Empty until the first export: the user's documents folder is offered.
    QString exportFolder;
    // The save dialog's filter chosen last (index into exportFilters()).
    int exportFilter = 0;
};

// The program's one session memory.
ScheduleSession &scheduleSession();

// The folder the export dialog opens in: the last one used, else the
// user's documents folder, else the home folder.
QString exportStartFolder();

} // namespace norvale::schedulewindow
