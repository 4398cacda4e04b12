#include "ProgramConfiguration.h"

#include "ProgramTags.h"
#include "WebFileInfo.h"

namespace norvale::update {

void configureAsProgram(TWebFileInfo &info)
{
    info.setCurrentVersion(QStringLiteral("1.00"));
    info.InfoTags() = programPageTags();
    info.setOptions(wfioDisplayUI | wfioRunUpdate | wfioExitDuringUpdate);
}

} // namespace norvale::update
