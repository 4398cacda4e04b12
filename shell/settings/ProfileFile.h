// A profile (INI) file read and written key by key, the way the Windows
// profile-string service treats a hand-edited file: names compared ignoring
// case, blanks around names and values trimmed, first of duplicates wins,
// everything the program does not know left alone. Writes are held in memory
// until flush(), which replaces the file atomically.
#pragma once

#include "platform/Result.h"
#include "shell/settings/ProfileText.h"

#include <QString>

#include <optional>

namespace norvale {

class ProfileFile {
public:
    // Reads the file now; a missing or unreadable file reads as empty.
    explicit ProfileFile(QString path);

    // The file's full path.
    QString path() const { return m_path; }

    // nullopt when the file, the section or the key is missing. Values are
    // trimmed, lose one pair of enclosing quotes and are cut at 2047 characters.
    std::optional<QString> value(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key,
                       const QString &defaultValue) const;
    // The value read as an integer (decimal, or hexadecimal after "0x"/"0X"):
    // not zero is true. A missing key or a text that is no integer gives the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;

    // Held in memory until flush(). A value is one line: it is cut at its
    // first line break.
    void writeString(const QString &section, const QString &key, const QString &value);
    // Writes the file when anything was written since the last flush; else
    // touches nothing. When the file cannot be written: an ErrorKind::File
    // error, "Unable to write to <full path>", and the writes stay pending.
    Status flush();

private:
    QString m_path;
    ProfileText m_text;
    // The file exists but could not be read: rewriting it would lose its content.
    bool m_unreadable = false;
    bool m_pendingWrites = false;
};

} // namespace norvale
