// Whether the version that the page offers is newer than the installed one.
#pragma once

#include "update/page/PageInfo.h"

#include <QString>

namespace norvale::update {

// SimpleString: offered > current, character by character (the first
// difference decides; a text that begins with the whole other is greater).
// BuildNumber: dotted whole numbers, compared component by component as
// long as the installed version has components left; a component that does
// not read counts as 0. When the offered version runs out of components its
// last one is compared with each remaining installed component, so 1.5 is
// newer than 1.5.1; extra offered components are never looked at, so
// 1.00.1 is not newer than 1.00. Never fails.
bool isNewerVersion(VersionFormat format, const QString &current, const QString &offered);

} // namespace norvale::update
