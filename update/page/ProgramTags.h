// The names under which this program's own update page carries its values.
#pragma once

#include "update/page/PageInfo.h"

namespace norvale::update {

// "author", "email", "date", "url", "name", "readme", "redirect",
// "runparams" and "version"; no read-me file tag.
PageTags programPageTags();

} // namespace norvale::update
