#include "update/page/PageLines.h"

#include <cstring>

namespace norvale::update {

namespace {

// Calls onLine(begin, length) for every line of [text, text + size).
template <typename OnLine> void forEachLine(const char *text, qsizetype size, OnLine onLine)
{
    qsizetype pos = 0;
    while (pos < size) {
        const qsizetype begin = pos;
        while (pos < size && text[pos] != '\r' && text[pos] != '\n')
            ++pos;
        onLine(begin, pos - begin);
        if (pos < size && text[pos] == '\r')
            ++pos;
        if (pos < size && text[pos] == '\n')
            ++pos;
    }
}

} // namespace

QList<QByteArray> splitPageLines(const QByteArray &body)
{
    const char *text = body.constData();
    qsizetype size = body.size();
    if (const void *nul = std::memchr(text, '\0', size))
        size = static_cast<const char *>(nul) - text;

    // Counting first lets the list be allocated once: a page of millions of
    // short lines would otherwise pass through several larger copies.
    qsizetype count = 0;
    forEachLine(text, size, [&count](qsizetype, qsizetype) { ++count; });

    QList<QByteArray> lines;
    lines.reserve(count);
    forEachLine(text, size, [&](qsizetype begin, qsizetype length) {
        // An empty line allocates nothing.
        lines.append(length == 0 ? QByteArray() : QByteArray(text + begin, length));
    });
    return lines;
}

} // namespace norvale::update
