// What the update information page tells about the newest version, and the
// settings that say how to read it.
//
// The page is single-byte text, read as Latin-1: every byte is one character
// (byte N is U+00NN), so values round-trip byte for byte. A page written in
// Windows-1252 reads the same but for 0x80..0x9F, which come out as the C1
// control characters of those codes. Values stay bytes while the page is
// read; pageText() turns them into the component's QString properties.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace norvale::update {

enum class PageDateFormat { MonthDayYear, None };

enum class VersionFormat { BuildNumber, SimpleString };

// The names under which the values stand in the page; an empty name is a
// name too (it matches a line whose name is empty).
struct PageTags {
    QString authorTag;
    QString authorEmailTag;
    QString dateTag;
    QString downloadTag;
    QString productNameTag;
    QString readMeTag;
    QString readMeExtTag;
    QString redirectTag;
    QString runParamsTag;
    QString versionTag;
};

// The page properties, as the page's bytes.
struct PageInfo {
    QByteArray productName;
    QByteArray productReadMe;
    QByteArray productReadMeExt;
    QByteArray productVersion;
    QByteArray productDateText;
    double productDate = 0.0; // days since 1899-12-30; 0 when there is none
    QByteArray productAuthor;
    QByteArray productAuthorEmail;
    QByteArray downloadUrl;
    QByteArray redirectUrl;
    QByteArray runParams;

    void clear() { *this = PageInfo(); }
};

// Page bytes as text (Latin-1).
inline QString pageText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes);
}

// Text as page bytes; none when the text has a character that no single
// page byte stands for, so such a text can never equal anything in a page.
std::optional<QByteArray> pageBytes(QStringView text);

} // namespace norvale::update
