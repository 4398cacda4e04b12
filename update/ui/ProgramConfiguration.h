// How this program configures its update checker: the installed version,
// the names of the page's tags and the options.
#pragma once

namespace norvale::update {

class UpdateChecker;

void configureAsProgram(UpdateChecker &info);

} // namespace norvale::update
