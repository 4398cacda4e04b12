// The update checker's options and its download progress event.
#pragma once

#include <QFlags>
#include <QObject>

#include <functional>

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

// Called for every block of a download, also after Cancel. The counts are
// 64-bit so that files beyond 2 GiB report correctly; fileSize is 0 or less
// when the server announced no length.
using DownloadProgressHandler =
    std::function<void(QObject *sender, qint64 bytesReceived, qint64 fileSize)>;

} // namespace norvale::update
