/*
 * Gives settings reads and writes over one profile file, read once when the object is constructed.
 * Reads look up the parsed text in memory. writeString changes that text and marks it pending, and
 * flush() writes the whole serialized text through the atomic writer. A file that exists but could
 * not be read makes every flush fail, so its content is never replaced.
 */
#include "shell/settings/ProfileFile.h"

#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace norvale {

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The integer reading of a value: decimal with an optional sign, or
// hexadecimal after "0x"/"0X". nullopt for a text that is no integer.
std::optional<bool> integerIsNonZero(QStringView text)
{
    // A digit must follow the prefix: "0x" alone falls to the decimal check, where the x fails it
    // and gives nullopt. No sign may come before the prefix.
    if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
        const QStringView digits = text.sliced(2);
        if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
            return std::nullopt;
        return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c != u'0'; });
    }
    QStringView digits = text;
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.sliced(1);
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDecimalDigit))
        return std::nullopt;
    // Only whether a digit is non-zero matters, not the number's size, so nothing overflows: "-0"
    // and "0x00" are false, "99999999999999999999" is true, and "1.5" or "yes" give nullopt.
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c != u'0'; });
}

} // namespace

// The path is made absolute once, against the current folder at construction, so a later change of
// folder does not move the file.
ProfileFile::ProfileFile(QString path) : m_path(QFileInfo(path).absoluteFilePath())
{
    QFile file(m_path);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        m_unreadable = true;
        return;
    }
    m_text = ProfileText::parse(file.readAll());
    // A read that failed partway drops what was parsed, and the file counts as unreadable.
    if (file.error() != QFileDevice::NoError) {
        m_unreadable = true;
        m_text = ProfileText();
    }
}

std::optional<QString> ProfileFile::value(const QString &section, const QString &key) const
{
    return m_text.value(section, key);
}

QString ProfileFile::readString(const QString &section, const QString &key,
                                const QString &defaultValue) const
{
    return value(section, key).value_or(defaultValue);
}

bool ProfileFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    const auto text = value(section, key);
    if (!text)
        return defaultValue;
    return integerIsNonZero(*text).value_or(defaultValue);
}

void ProfileFile::writeString(const QString &section, const QString &key, const QString &value)
{
    m_text.setValue(section, key, value);
    m_pendingWrites = true;
}

Status ProfileFile::flush()
{
    if (!m_pendingWrites)
        return {};
    if (m_unreadable || !writeFileAtomically(m_path, m_text.serialize()))
        return Status::failure(
            QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(m_path)),
            ErrorKind::File);
    m_pendingWrites = false;
    return {};
}

} // namespace norvale
