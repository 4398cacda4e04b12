// Reading the values out of the update page's META HTTP-EQUIV lines, e.g.
//   <META HTTP-EQUIV="version" CONTENT="1.00">
// The marker "META HTTP-EQUIV" may be in any letter case (one space between
// the words); "CONTENT=" must be in capitals. Names and values are taken byte
// for byte, and only when their closing quote lies within the 1000
// characters that start at their first character.
#pragma once

#include "platform/Result.h"
#include "update/page/PageInfo.h"

#include <QByteArray>
#include <QList>

namespace norvale::update {

// The longest name or value that is read; a longer one reads as empty.
inline constexpr qsizetype maxPageFieldLength = 999;

// The value of one line: the text from the ninth character after the first
// "CONTENT=" up to the next double quote. Empty when there is no quote
// within reach, and also when the line has no "CONTENT=" at all.
QByteArray extractContent(const QByteArray &line);

// Fills the properties whose tag names the line, in every line in order; a
// later line overwrites an earlier one. Properties that no line names keep
// their values, so the caller clears them first. When productDateText is then
// non-empty productDate is read from it; a date that does not read comes
// back as the reader's error, with out holding what the scan has set.
Status parsePageInfo(const QList<QByteArray> &lines, const PageTags &tags,
                     PageDateFormat dateFormat, PageInfo &out);

} // namespace norvale::update
