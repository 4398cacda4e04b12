// How this program configures its update component: the installed version,
// the names of the page's tags and the options.
#pragma once

namespace norvale::update {

class TWebFileInfo;

void configureAsProgram(TWebFileInfo &info);

} // namespace norvale::update
