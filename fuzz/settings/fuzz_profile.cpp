// libFuzzer target for the settings file reader. Any bytes are a settings
// file: read in memory and from a file, every section and key in it looked
// up, and the values read written back the way the program writes its own
// at exit. Reading must keep every byte it was given, and the rewritten
// file must read the same as the original.
#include "shell/settings/ProfileFile.h"
#include "shell/settings/ProfileText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

using norvale::ProfileFile;
using norvale::ProfileText;

namespace {

// Aborts, naming the line of the check, when a condition fails.
#define check(condition)                                                                           \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

using Name = std::pair<QString, QString>; // section, key

QStringView trimBlanks(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

bool sameName(const Name &a, const Name &b)
{
    const auto same = [](const QString &x, const QString &y) {
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            const char16_t c = x[i].unicode(), d = y[i].unicode();
            const auto lower = [](char16_t u) { return u >= u'A' && u <= u'Z' ? u + 32 : u; };
            if (lower(c) != lower(d))
                return false;
        }
        return true;
    };
    return same(a.first, b.first) && same(a.second, b.second);
}

// The program's own names come first.
constexpr qsizetype programNames = 6;

// The names to look up: the program's own, and every "[section]" and
// "key=" the bytes hold, paired with the section line above it, found the
// way the reader finds them.
QList<Name> namesToRead(const QByteArray &bytes)
{
    QList<Name> names{
        {QStringLiteral("LastValues"), QStringLiteral("Loan")},
        {QStringLiteral("LastValues"), QStringLiteral("Interest")},
        {QStringLiteral("LastValues"), QStringLiteral("term")},
        {QStringLiteral("LastValues"), QStringLiteral("Payment")},
        {QStringLiteral("LastValues"), QStringLiteral("Frequency")},
        {QStringLiteral("GeneralValues"), QStringLiteral("Run")},
    };
    QString section;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size() && names.size() < 64; ++i) {
        if (i < bytes.size() && bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        QString line = decode(bytes.sliced(start, i - start));
        if (start == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        start = i + 1;
        const QStringView text = trimBlanks(line);
        if (text.isEmpty() || text.front() == u';')
            continue;
        if (text.front() == u'[') {
            const qsizetype close = text.indexOf(u']');
            section = trimBlanks(close < 0 ? text.sliced(1) : text.sliced(1, close - 1)).toString();
        } else if (const qsizetype equals = text.indexOf(u'='); equals >= 0) {
            const Name name{section, trimBlanks(text.first(equals)).toString()};
            if (std::none_of(names.begin(), names.end(),
                             [&name](const Name &known) { return sameName(known, name); }))
                names.append(name);
        }
    }
    return names;
}

QList<std::optional<QString>> valuesOf(const ProfileText &text, const QList<Name> &names)
{
    QList<std::optional<QString>> values;
    for (const auto &[section, key] : names)
        values.append(text.value(section, key));
    return values;
}

// The program writes all its keys at exit, also those the file did not
// have; those get a value read elsewhere in the file, or none.
QString valueToWrite(const std::optional<QString> &read, const QList<std::optional<QString>> &all)
{
    if (read)
        return *read;
    for (const std::optional<QString> &other : all) {
        if (other)
            return *other;
    }
    return {};
}

void readThenWriteInMemory(const QByteArray &bytes, const QList<Name> &names)
{
    const ProfileText text = ProfileText::parse(bytes);
    check(text.serialize() == bytes);
    const QList<std::optional<QString>> read = valuesOf(text, names);
    QList<std::optional<QString>> expected;
    ProfileText rewritten = text;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString value = valueToWrite(read[i], read);
        rewritten.setValue(names[i].first, names[i].second, value);
        expected.append(value);
    }
    const QByteArray written = rewritten.serialize();
    const ProfileText reread = ProfileText::parse(written);
    check(reread.serialize() == written);
    for (qsizetype i = 0; i < names.size(); ++i)
        check(reread.value(names[i].first, names[i].second) == expected[i]);
    // Writing the same values again changes nothing.
    ProfileText again = reread;
    for (qsizetype i = 0; i < names.size(); ++i)
        again.setValue(names[i].first, names[i].second,
                       *reread.value(names[i].first, names[i].second));
    check(again.serialize() == written);
}

void readThenWriteAFile(const QByteArray &bytes, const QList<Name> &names)
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/fuzz-profile-XXXXXX"));
    const QString path = folder.filePath(QStringLiteral("Kelvo.ini"));
    {
        QFile file(path);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        check(file.write(bytes) == bytes.size());
    }
    QList<std::optional<QString>> read;
    {
        ProfileFile file(path);
        const ProfileText text = ProfileText::parse(bytes);
        for (const auto &[section, key] : names) {
            read.append(file.value(section, key));
            check(read.last() == text.value(section, key));
            file.readBool(section, key, false);
            check(file.readString(section, key, QStringLiteral("-")) ==
                  read.last().value_or(QStringLiteral("-")));
        }
        // The program's own write at exit: its six keys, as they were read.
        for (qsizetype i = 0; i < programNames; ++i)
            file.writeString(names[i].first, names[i].second, valueToWrite(read[i], read));
        file.flush();
    }
    const ProfileFile reread(path);
    for (qsizetype i = programNames; i < names.size(); ++i)
        check(reread.value(names[i].first, names[i].second) == read[i]);
    for (qsizetype i = 0; i < programNames; ++i)
        check(reread.value(names[i].first, names[i].second) == valueToWrite(read[i], read));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<Name> names = namesToRead(bytes);
    readThenWriteInMemory(bytes, names);
    // Through a real file, synced to disk, for one input in 32: the reading
    // is the same code, and a sync for every input makes a run several
    // times slower.
    if (qHash(bytes) % 32 == 0)
        readThenWriteAFile(bytes, names);
    return 0;
}
