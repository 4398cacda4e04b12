/*
 * Gives a checker this program's version text, page tags and options. The options leave out
 * DisplayReadMe, which the checker's default holds.
 */
#include "update/ui/ProgramConfiguration.h"

#include "update/page/ProgramTags.h"
#include "update/check/UpdateChecker.h"

#include "ProductInfo.h"

namespace norvale::update {

void configureAsProgram(UpdateChecker &info)
{
    info.setCurrentVersion(QString::fromUtf8(product::versionText));
    info.infoTags() = programPageTags();
    info.setOptions(UpdateOption::DisplayUi | UpdateOption::RunUpdate | UpdateOption::ExitDuringUpdate);
}

} // namespace norvale::update
