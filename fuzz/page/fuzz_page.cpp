// Feeds arbitrary bytes through the update page reader as a received page:
// split into lines, scanned with the program's tag names and read for a date.
// The only failure the reader may report is a date that does not read.
#include "update/page/PageLines.h"
#include "update/page/PageParser.h"
#include "update/page/ProductDate.h"
#include "update/page/ProgramTags.h"
#include "update/page/VersionCompare.h"

#include <cstddef>
#include <cstdint>

using namespace norvale::update;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const PageTags tags = programPageTags();
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> lines = splitPageLines(body);

    PageInfo info;
    // A page with a date that does not read is reported, not a fault.
    parsePageInfo(lines, tags, PageDateFormat::MonthDayYear, info);
    // The values found go on into the comparisons the update check makes.
    const QString offered = pageText(info.productVersion);
    isNewerVersion(VersionFormat::BuildNumber, QStringLiteral("1.00"), offered);
    isNewerVersion(VersionFormat::BuildNumber, offered, offered);
    isNewerVersion(VersionFormat::SimpleString, QStringLiteral("1.00"), offered);
    for (const QByteArray &line : lines)
        extractContent(line);
    return 0;
}
