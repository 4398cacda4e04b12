// Reading a whole number the way the page's numbers are written.
#pragma once

#include <QByteArrayView>

#include <optional>

namespace norvale::update {

// Leading blanks, then an optional sign and decimal digits, or, without a
// sign, "$", "x" or "0x" (x in either case) and hexadecimal digits. Nothing
// may follow. Empty text, no digits, or a value outside the 32-bit signed
// range (hexadecimal included) do not read.
std::optional<qint32> readWholeNumber(QByteArrayView text);

} // namespace norvale::update
