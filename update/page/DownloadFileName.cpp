/*
 * Takes the part of the address after its last slash; with no slash, lastIndexOf's -1 makes the
 * cut start at 0.
 */
#include "update/page/DownloadFileName.h"

namespace norvale::update {

QString downloadFileName(const QString &downloadUrl)
{
    constexpr qsizetype maxLength = 1000;
    const qsizetype slash = downloadUrl.lastIndexOf(u'/');
    return downloadUrl.mid(slash + 1, maxLength);
}

} // namespace norvale::update
