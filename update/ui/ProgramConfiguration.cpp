#include "ProgramConfiguration.h"

#include "WebFileInfo.h"

namespace norvale::update {

void configureAsProgram(TWebFileInfo &info)
{
    info.setCurrentVersion(QStringLiteral("1.00"));
    TWfiTags &tags = info.InfoTags();
    tags.AuthorTag = QStringLiteral("author");
    tags.AuthorEMailTag = QStringLiteral("email");
    tags.DateTag = QStringLiteral("date");
    tags.DownloadTag = QStringLiteral("url");
    tags.ProductNameTag = QStringLiteral("name");
    tags.ReadMeTag = QStringLiteral("readme");
    tags.ReadMeExtTag.clear();
    tags.RedirectTag = QStringLiteral("redirect");
    tags.RunParamsTag = QStringLiteral("runparams");
    tags.VersionTag = QStringLiteral("version");
    info.setOptions(wfioDisplayUI | wfioRunUpdate | wfioExitDuringUpdate);
}

} // namespace norvale::update
