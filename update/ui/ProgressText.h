// The numbers of the download progress window.
#pragma once

#include <QString>
#include <QtGlobal>

namespace norvale::update {

// Decimal digits with a "," before every group of three from the right,
// whatever the user's locale: 1234567 gives 1,234,567.
QString commaGroupedText(qint64 value);

// Percentage received, rounded down, computed in 64 bits so that no file
// size overflows the product; fileSize must be above 0.
int downloadPercent(qint64 bytesReceived, qint64 fileSize);

} // namespace norvale::update
