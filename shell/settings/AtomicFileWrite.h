// Replaces a file's content so that a crash, a kill or a full disk during the
// save leaves either the old file or the new one, never a mix or a truncated
// file: the new content goes to a temporary file in the same folder, is synced
// to disk, and only then takes the old file's place by an atomic rename.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace norvale {

// False when the file could not be written; the old file is then untouched
// and no temporary file is left behind.
bool writeFileAtomically(const QString &path, const QByteArray &content);

// The steps of a save, in order.
enum class SaveStep { OpenTemporary, WriteFirstHalf, WriteSecondHalf, Replace };

// Test seam: called before each step; returning true makes that step fail as
// if the disk were full or the program had died there. An empty function
// removes the hook.
using SaveStepFault = std::function<bool(SaveStep)>;
void setSaveStepFaultForTesting(SaveStepFault fault);

} // namespace norvale
