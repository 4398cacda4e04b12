/*
 * Maps each character to the byte of its code, the inverse of pageText(), and fails on any code
 * above 0xFF.
 */
#include "update/page/PageInfo.h"

namespace norvale::update {

std::optional<QByteArray> pageBytes(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return std::nullopt;
        bytes.append(static_cast<char>(c.unicode()));
    }
    return bytes;
}

} // namespace norvale::update
