// The file name that the download address suggests.
#pragma once

#include <QString>

namespace norvale::update {

// The text after the last "/" of the address, all of it when there is no
// "/"; at most 1000 characters. A query after the last "/" stays part of it.
QString downloadFileName(const QString &downloadUrl);

} // namespace norvale::update
