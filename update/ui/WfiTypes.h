// The update component's options and its download progress event.
#pragma once

#include <QFlags>
#include <QObject>

#include <functional>

namespace norvale::update {

// Member n is bit n.
enum TWfiOption : quint8 {
    wfioAlwaysOverwrite = 0x01, // kept with the others; nothing consults it
    wfioDisplayUI = 0x02,       // always present: the component shows its own windows
    wfioDisplayReadMe = 0x04,   // offer the read-me before the download
    wfioRunUpdate = 0x08,       // offer to start the downloaded file
    wfioExitDuringUpdate = 0x10 // end the program once the update has started
};
Q_DECLARE_FLAGS(TWfiOptions, TWfiOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(TWfiOptions)

// Called for every block of a download, also after Cancel. The counts are
// 64-bit so that files beyond 2 GiB report correctly; fileSize is 0 or less
// when the server announced no length.
using TDownloadProgressEvent =
    std::function<void(QObject *sender, qint64 bytesReceived, qint64 fileSize)>;

} // namespace norvale::update
