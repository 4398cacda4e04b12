// The arithmetic's results are the program's one result type.
#pragma once

#include "platform/Result.h"

namespace norvale::schedule {

using norvale::Result;

} // namespace norvale::schedule
