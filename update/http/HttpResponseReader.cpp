/*
 * Reads one response as a state machine: next() sends the status line and headers to line reading
 * and everything after them to body slicing, while closed() decides what an ended connection means
 * for the current state. A line is copied into m_line only when it spans more than one input
 * piece; a line that lies wholly inside one input is read in place. Each step reports how many
 * input bytes it took, so the caller must move past that many before calling again. Once Complete
 * or Failed, the state never changes again.
 */
#include "update/http/HttpResponseReader.h"

#include <algorithm>

namespace norvale::update {

namespace {

// Blank means a space or a tab only.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

QByteArrayView trimmed(QByteArrayView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A Content-Length value: decimal digits only, small enough for qint64.
qint64 parseLength(QByteArrayView text)
{
    // With at most eighteen digits the value stays below 10^18, under qint64's maximum, so the
    // loop cannot overflow. An empty value, a sign or a space gives -1.
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

HttpResponseReader::Step HttpResponseReader::next(QByteArrayView input)
{
    switch (m_state) {
    case State::StatusLine:
    case State::Headers: return takeLine(input);
    case State::Body: return takeBody(input);
    case State::Complete: return {Step::Complete, 0, {}};
    case State::Failed: return {Step::Failed, 0, {}};
    }
    // Reached only for a value outside the enumeration.
    return {Step::Failed, 0, {}};
}

HttpResponseReader::Step HttpResponseReader::closed()
{
    switch (m_state) {
    case State::StatusLine:
    case State::Headers: return fail(Error::ClosedBeforeResponse, 0);
    case State::Body:
        // Without an announced length the body runs until the close, so closing completes it. Only
        // a body shorter than its Content-Length fails.
        if (m_bodyFollows && m_contentLength >= 0 && m_bodyReceived < m_contentLength)
            return fail(Error::ClosedBeforeDocument, 0);
        m_state = State::Complete;
        return {Step::Complete, 0, {}};
    case State::Complete: return {Step::Complete, 0, {}};
    case State::Failed: return {Step::Failed, 0, {}};
    }
    return {Step::Failed, 0, {}};
}

// For "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello" the loop takes 17, 19 and 2 bytes and
// reports HeadComplete with 38 consumed. The next call, given "hello", goes to takeBody.
HttpResponseReader::Step HttpResponseReader::takeLine(QByteArrayView input)
{
    qsizetype consumed = 0;
    while (m_state == State::StatusLine || m_state == State::Headers) {
        const QByteArrayView rest = input.sliced(consumed);
        const qsizetype end = rest.indexOf('\n');
        const QByteArrayView piece = end < 0 ? rest : rest.first(end);
        // One byte more than the buffer may still be the line end's CR.
        if (m_line.size() + piece.size() > maxLineLength + 1)
            return fail(Error::LineTooLong, consumed + piece.size());
        // A line whose LF has not arrived yet is buffered, and the whole input counts as taken.
        if (end < 0) {
            m_line.append(piece.data(), piece.size());
            return {Step::NeedMore, input.size(), {}};
        }
        consumed += end + 1;

        QByteArrayView line = piece;
        // Only a line begun in an earlier input is copied; one wholly inside this input is read in
        // place.
        if (!m_line.isEmpty()) {
            m_line.append(piece.data(), piece.size());
            line = m_line;
        }
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.size() > maxLineLength)
            return fail(Error::LineTooLong, consumed);

        if (m_state == State::StatusLine) {
            // Empty lines before the status line are tolerated, as most clients do.
            if (!line.isEmpty()) {
                if (!readStatusLine(line))
                    return fail(Error::BadStatusLine, consumed);
                m_state = State::Headers;
            }
        } else if (line.isEmpty()) {
            // Cleared here because the return skips the clear at the end of the loop.
            m_line.clear();
            return headDone(consumed);
        } else {
            readHeader(line);
        }
        m_line.clear();
    }
    return {Step::NeedMore, consumed, {}};
}

// "HTTP/<version> <three digits>[ <reason phrase>]"
bool HttpResponseReader::readStatusLine(QByteArrayView line)
{
    if (line.size() < 5 || line.first(5).compare("HTTP/", Qt::CaseInsensitive) != 0)
        return false;
    qsizetype i = 5;
    while (i < line.size() && !isBlank(line[i]))
        ++i;
    const qsizetype versionEnd = i;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    // Rejects an empty version, a missing blank after it, and fewer than three characters left for
    // the code.
    if (versionEnd == 5 || i == versionEnd || line.size() - i < 3)
        return false;
    if (!isDigit(line[i]) || !isDigit(line[i + 1]) || !isDigit(line[i + 2]))
        return false;
    // A fourth digit, as in "HTTP/1.1 2000", makes the line fail rather than being cut off.
    if (line.size() > i + 3 && !isBlank(line[i + 3]))
        return false;
    m_statusCode = (line[i] - '0') * 100 + (line[i + 1] - '0') * 10 + (line[i + 2] - '0');
    m_reasonPhrase = QString::fromLatin1(trimmed(line.sliced(i + 3)));
    return true;
}

// Only the headers the client acts on are kept, so a response with any
// number of headers costs no more memory than one line.
void HttpResponseReader::readHeader(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    // Skips lines with no name before a colon, and folded lines that begin with a blank.
    if (colon <= 0 || isBlank(line.front()))
        return;
    const QByteArrayView name = trimmed(line.first(colon));
    const QByteArrayView value = trimmed(line.sliced(colon + 1));
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
        const qint64 length = parseLength(value);
        // An unreadable value leaves any earlier length in place; a later valid one overwrites it.
        if (length >= 0)
            m_contentLength = length;
    } else if (name.compare("Location", Qt::CaseInsensitive) == 0) {
        m_location = value.toByteArray();
    }
}

HttpResponseReader::Step HttpResponseReader::headDone(qsizetype consumed)
{
    // Answers that never carry a body, whatever their headers announce.
    m_bodyFollows = !(m_statusCode / 100 == 1 || m_statusCode == 204 || m_statusCode == 304);
    m_state = State::Body;
    return {Step::HeadComplete, consumed, {}};
}

HttpResponseReader::Step HttpResponseReader::takeBody(QByteArrayView input)
{
    // A Content-Length of 0 and the statuses without a body complete on the first call, taking no
    // bytes.
    if (!m_bodyFollows || (m_contentLength >= 0 && m_bodyReceived >= m_contentLength)) {
        m_state = State::Complete;
        return {Step::Complete, 0, {}};
    }
    qsizetype size = input.size();
    if (m_contentLength >= 0)
        size = qsizetype(std::min<qint64>(size, m_contentLength - m_bodyReceived));
    // Empty input while the body is still open.
    if (size == 0)
        return {Step::NeedMore, 0, {}};
    m_bodyReceived += size;
    return {Step::BodyBlock, size, input.first(size)};
}

HttpResponseReader::Step HttpResponseReader::fail(Error error, qsizetype consumed)
{
    m_state = State::Failed;
    m_error = error;
    // Drops any partial line so that a failed reader keeps no buffered bytes.
    m_line.clear();
    return {Step::Failed, consumed, {}};
}

} // namespace norvale::update
