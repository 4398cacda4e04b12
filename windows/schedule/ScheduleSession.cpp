/*
 * Keeps the session memory in a function-local static made on first use, and picks the export
 * dialog's folder from it.
 */
#include "windows/schedule/ScheduleSession.h"

#include <QDir>
#include <QStandardPaths>

namespace norvale::schedulewindow {

ScheduleSession &scheduleSession()
{
    static ScheduleSession session;
    return session;
}

QString exportStartFolder()
{
    const QString last = scheduleSession().exportFolder;
    // A remembered folder that no longer exists falls through.
    if (!last.isEmpty() && QDir(last).exists())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return documents;
    return QDir::homePath();
}

} // namespace norvale::schedulewindow
