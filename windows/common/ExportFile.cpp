#include "windows/common/ExportFile.h"

#include "platform/files/AtomicFile.h"

#include <QCoreApplication>
#include <QDir>

namespace norvale::schedulewindow {

bool writeExportFile(const QString &path, const std::function<bool(QIODevice &)> &writer,
                     QString *error, const QString &failureForm)
{
    const auto fail = [&](const QString &what) {
        if (error)
            *error = (failureForm.isEmpty()
                          ? QCoreApplication::translate("ScheduleExport",
                                                        "The schedule could not be saved as\n%1\n\n%2")
                          : failureForm)
                         .arg(QDir::toNativeSeparators(path), what);
        return false;
    };
    AtomicFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The PDF writer does not look at what its writes return; the file
    // remembers a refused write and commit() fails on it.
    if (!writer(file)) {
        const QString reason = file.errorString();
        file.close();
        return fail(reason.isEmpty() ? QCoreApplication::translate("ScheduleExport", "Writing the file failed.") : reason);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace norvale::schedulewindow
