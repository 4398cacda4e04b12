// Every file the schedule window writes goes through here, and on to the
// program's atomic file writer: into a temporary file beside the target,
// renamed into place only when all of it was written, so a failure leaves
// an existing file as it was.
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

namespace norvale::schedulewindow {

// writer fills the device and says whether it succeeded. On failure error
// (when given) says what went wrong, with the file's name: in failureForm,
// with %1 for the name and %2 for the reason, or else as a schedule that
// could not be saved.
bool writeExportFile(const QString &path, const std::function<bool(QIODevice &)> &writer,
                     QString *error, const QString &failureForm = {});

} // namespace norvale::schedulewindow
