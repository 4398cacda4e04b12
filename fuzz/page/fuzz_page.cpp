// Feeds arbitrary bytes through the update page reader as a received page:
// split into lines, scanned with the program's tag names and read for a date.
// The only failure the reader may report is a date that does not read.
#include "PageLines.h"
#include "PageParser.h"
#include "ProductDate.h"
#include "ProgramTags.h"
#include "VersionCompare.h"

#include <cstddef>
#include <cstdint>

using namespace norvale::update;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const TWfiTags tags = programPageTags();
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> lines = splitPageLines(body);

    PageInfo info;
    try {
        ParseInfo(lines, tags, TWfiDateFormat::wfidDFSDate, info);
    } catch (const PageDateError &) {
        // A page with a date that does not read: reported, not a fault.
    }
    // The values found go on into the comparisons the update check makes.
    const QString offered = pageText(info.ProductVersion);
    IsNewerVersion(TWfiVersionFormat::wfivBuildNumber, QStringLiteral("1.00"), offered);
    IsNewerVersion(TWfiVersionFormat::wfivBuildNumber, offered, offered);
    IsNewerVersion(TWfiVersionFormat::wfivSimpleString, QStringLiteral("1.00"), offered);
    for (const QByteArray &line : lines)
        ExtractContent(line);
    return 0;
}
