// The update checker's options.
#pragma once

#include <QFlags>
#include <QtGlobal>

namespace norvale::update {

// Member n is bit n.
enum class UpdateOption : quint8 {
    AlwaysOverwrite = 0x01, // kept with the others; nothing consults it
    DisplayUi = 0x02,       // always present: the checker shows its own windows
    DisplayReadMe = 0x04,   // offer the read-me before the download
    RunUpdate = 0x08,       // offer to start the downloaded file
    ExitDuringUpdate = 0x10 // end the program once the update has started
};
Q_DECLARE_FLAGS(UpdateOptions, UpdateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(UpdateOptions)

} // namespace norvale::update
