// A value or, when there is none, the reason in words. Errors are values
// here: nothing in the schedule library throws.
#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace norvale::schedule {

template <typename T> class Result {
public:
    Result(T value) : m_value(std::move(value)) {}

    static Result failure(QString message)
    {
        Result result;
        result.m_message = std::move(message);
        return result;
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    // Empty when there is a value.
    const QString &message() const { return m_message; }

private:
    Result() = default;

    std::optional<T> m_value;
    QString m_message;
};

} // namespace norvale::schedule
