/*
 * Gives the lower-case tag names that this program's update page uses, filled into a PageTags.
 */
#include "update/page/ProgramTags.h"

namespace norvale::update {

PageTags programPageTags()
{
    // readMeExtTag is left empty, and an empty name still matches a line whose name is empty.
    PageTags tags;
    tags.authorTag = QStringLiteral("author");
    tags.authorEmailTag = QStringLiteral("email");
    tags.dateTag = QStringLiteral("date");
    tags.downloadTag = QStringLiteral("url");
    tags.productNameTag = QStringLiteral("name");
    tags.readMeTag = QStringLiteral("readme");
    tags.redirectTag = QStringLiteral("redirect");
    tags.runParamsTag = QStringLiteral("runparams");
    tags.versionTag = QStringLiteral("version");
    return tags;
}

} // namespace norvale::update
