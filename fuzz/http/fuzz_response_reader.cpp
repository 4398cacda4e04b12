// libFuzzer target for the HTTP response reader. The first four bytes pick
// how the rest is cut into pieces; the rest is what a server sent. The same
// bytes read at once and read in pieces must give the same response, and
// no read may take more than it was given or loop without progress.
#include "update/http/HttpResponseReader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using norvale::update::HttpResponseReader;
using Step = HttpResponseReader::Step;

namespace {

struct Outcome {
    Step::Kind end = Step::NeedMore;
    HttpResponseReader::Error error = HttpResponseReader::Error::None;
    int status = 0;
    QString reason;
    qint64 contentLength = -1;
    QByteArray location;
    QByteArray body;
    int heads = 0;
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Feeds one piece; true once the reader has ended.
bool feed(HttpResponseReader &reader, QByteArrayView piece, Outcome &outcome)
{
    QByteArrayView rest = piece;
    for (int guard = 0;; ++guard) {
        check(guard < 1000000);
        const Step step = reader.next(rest);
        check(step.consumed >= 0 && step.consumed <= rest.size());
        switch (step.kind) {
        case Step::NeedMore: check(step.consumed == rest.size()); return false;
        case Step::HeadComplete: ++outcome.heads; break;
        case Step::BodyBlock:
            check(step.body.size() == step.consumed && step.body.size() > 0);
            check(step.body.data() == rest.data());
            outcome.body.append(step.body.data(), step.body.size());
            break;
        case Step::Complete:
        case Step::Failed: outcome.end = step.kind; return true;
        }
        rest = rest.sliced(step.consumed);
    }
}

Outcome read(QByteArrayView data, uint32_t seed)
{
    HttpResponseReader reader;
    Outcome outcome;
    bool ended = false;
    qsizetype at = 0;
    while (!ended && at < data.size()) {
        qsizetype size = data.size() - at;
        if (seed != 0) {
            seed = seed * 1103515245u + 12345u;
            size = std::min<qsizetype>(size, 1 + (seed >> 16) % 97);
        }
        ended = feed(reader, data.sliced(at, size), outcome);
        at += size;
    }
    if (!ended)
        ended = feed(reader, {}, outcome);
    if (!ended) {
        const Step step = reader.closed();
        check(step.kind == Step::Complete || step.kind == Step::Failed);
        outcome.end = step.kind;
    }
    // An ended reader stays where it is.
    check(reader.next("more").kind == outcome.end);
    check(reader.closed().kind == outcome.end);

    outcome.error = reader.error();
    outcome.status = reader.statusCode();
    outcome.reason = reader.reasonPhrase();
    outcome.contentLength = reader.contentLength();
    outcome.location = reader.location();
    check(outcome.heads <= 1);
    check(reader.bodyReceived() == outcome.body.size());
    check(outcome.body.isEmpty() || outcome.heads == 1);
    check(outcome.contentLength < 0 || outcome.body.size() <= outcome.contentLength);
    check((outcome.end == Step::Failed) == (outcome.error != HttpResponseReader::Error::None));
    check(outcome.status >= 0 && outcome.status <= 999);
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    uint32_t seed;
    std::memcpy(&seed, data, 4);
    const QByteArrayView response(reinterpret_cast<const char *>(data) + 4, qsizetype(size - 4));

    const Outcome whole = read(response, 0);
    const Outcome pieces = read(response, seed | 1);
    check(whole.end == pieces.end);
    check(whole.error == pieces.error);
    check(whole.status == pieces.status);
    check(whole.reason == pieces.reason);
    check(whole.contentLength == pieces.contentLength);
    check(whole.location == pieces.location);
    check(whole.body == pieces.body);
    check(whole.heads == pieces.heads);
    return 0;
}
