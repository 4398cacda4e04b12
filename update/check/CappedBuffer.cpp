/*
 * Wraps a QBuffer so that writeData refuses any write whose end would pass the limit.
 */
#include "update/check/CappedBuffer.h"

namespace norvale::update {

CappedBuffer::CappedBuffer(qint64 limit, QObject *parent) : QBuffer(parent), m_limit(limit)
{
    // Opened at once, so the HTTP client can write into it with no further setup.
    open(QIODevice::ReadWrite);
}

qint64 CappedBuffer::writeData(const char *data, qint64 length)
{
    // With a limit of 100 at position 90, 10 bytes fit exactly and 11 bytes fail.
    if (pos() + length > m_limit) {
        setErrorString(QStringLiteral("more than %1 bytes").arg(m_limit));
        return -1;
    }
    return QBuffer::writeData(data, length);
}

} // namespace norvale::update
