// An in-memory receive stream with a size limit: a write that would take it
// past the limit fails, which ends the transfer as failed instead of letting
// an unexpected answer grow without bound.
#pragma once

#include <QBuffer>

namespace norvale::update {

class CappedBuffer : public QBuffer {
    Q_OBJECT
public:
    explicit CappedBuffer(qint64 limit, QObject *parent = nullptr);

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    qint64 m_limit;
};

} // namespace norvale::update
