// A value or, when there is none, an error: what failed, in words, and of
// which kind. The one way a failure travels between the program's parts;
// nothing that returns a Result throws. Header only and QtCore only, so the
// arithmetic, the command line and the update check all share it.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace norvale {

// Callers choose what to show by kind; the words are what the user reads.
enum class ErrorKind {
    Input,   // a typed or read value the program refuses
    Math,    // no finite answer for these numbers
    File,    // a file could not be read or written
    Network, // a request failed on its way
    Format,  // a page, a file or a signature that does not parse
    Refused, // the user or a check said no
};

struct Error {
    ErrorKind kind = ErrorKind::Input;
    QString message;
};

template <typename T> class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(Error error) : m_error(std::move(error)) {}

    static Result failure(QString message, ErrorKind kind = ErrorKind::Input)
    {
        return Result(Error{kind, std::move(message)});
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    // Empty words and ErrorKind::Input when there is a value.
    const Error &error() const { return m_error; }
    const QString &message() const { return m_error.message; }
    ErrorKind kind() const { return m_error.kind; }

private:
    std::optional<T> m_value;
    Error m_error;
};

// Done or not, for work that has nothing to give back.
template <> class Result<void> {
public:
    Result() = default;
    Result(Error error) : m_failed(true), m_error(std::move(error)) {}

    static Result failure(QString message, ErrorKind kind = ErrorKind::Input)
    {
        return Result(Error{kind, std::move(message)});
    }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Error &error() const { return m_error; }
    const QString &message() const { return m_error.message; }
    ErrorKind kind() const { return m_error.kind; }

private:
    bool m_failed = false;
    Error m_error;
};

using Status = Result<void>;

} // namespace norvale
