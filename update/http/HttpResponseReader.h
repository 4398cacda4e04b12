// Reads one HTTP/1.x response from the bytes of a connection, as they come,
// in whatever pieces the network hands them over: the status line, the few
// headers the client acts on, then the body in blocks that point into the
// caller's bytes (nothing of the body is copied or kept). Pure: no sockets,
// no event loop, so it can be fed anything.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace norvale::update {

class HttpResponseReader {
public:
    // The client's line buffer: a status or header line longer than this,
    // not counting its line end, ends the response.
    static constexpr qsizetype maxLineLength = 8192;

    enum class Error {
        None,
        LineTooLong,
        BadStatusLine,
        ClosedBeforeResponse, // the connection ended inside the status line or headers
        ClosedBeforeDocument, // it ended before the announced Content-Length arrived
    };

    struct Step {
        enum Kind {
            NeedMore,     // every byte given was taken; feed the next ones
            HeadComplete, // status line and headers are in; the body follows
            BodyBlock,    // `body` holds the next block of the body
            Complete,     // the response is whole; bytes after it are not looked at
            Failed,       // see error()
        };
        Kind kind = NeedMore;
        qsizetype consumed = 0; // bytes of the input taken by this step
        QByteArrayView body;    // for BodyBlock: a view into the input
    };

    // Takes bytes from the front of `input` up to the next thing to report.
    // Call again with the rest of the input until it answers NeedMore.
    Step next(QByteArrayView input);
    // The connection has ended: the response is complete or it has failed.
    Step closed();

    int statusCode() const { return m_statusCode; }
    QString reasonPhrase() const { return m_reasonPhrase; }
    qint64 contentLength() const { return m_contentLength; } // -1 when none was announced
    QByteArray location() const { return m_location; }       // empty when none
    qint64 bodyReceived() const { return m_bodyReceived; }
    Error error() const { return m_error; }
    bool headComplete() const { return m_state == State::Body || m_state == State::Complete; }

private:
    enum class State { StatusLine, Headers, Body, Complete, Failed };

    Step takeLine(QByteArrayView input);
    Step lineDone(qsizetype consumed);
    bool readStatusLine(QByteArrayView line);
    void readHeader(QByteArrayView line);
    Step headDone(qsizetype consumed);
    Step takeBody(QByteArrayView input);
    Step fail(Error error, qsizetype consumed);

    State m_state = State::StatusLine;
    Error m_error = Error::None;
    QByteArray m_line; // the line being read, without its end
    int m_statusCode = 0;
    QString m_reasonPhrase;
    qint64 m_contentLength = -1;
    QByteArray m_location;
    qint64 m_bodyReceived = 0;
    bool m_bodyFollows = true;
};

} // namespace norvale::update
