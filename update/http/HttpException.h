// The HTTP client's own exception: raised when a request is started while
// another one runs, and from the event loop when a response line does not
// fit the client's line buffer.
#pragma once

#include <QString>

#include <stdexcept>

namespace norvale::update {

class HttpException : public std::runtime_error {
public:
    explicit HttpException(const QString &message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};

} // namespace norvale::update
