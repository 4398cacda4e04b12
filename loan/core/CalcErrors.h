// The two kinds of failure a calculation can end in. A math error gets the
// recovery that resets the inputs; a conversion error is only reported.
#pragma once

#include <QString>

#include <stdexcept>

namespace norvale::calc {

class MathError : public std::runtime_error {
public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };

    explicit MathError(Kind kind);

    Kind kind() const { return m_kind; }

    static const char *messageFor(Kind kind);

private:
    Kind m_kind;
};

// A text that is no number of the kind asked for; the message quotes it.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static ConversionError notFloat(const QString &text);
    static ConversionError notInteger(const QString &text);
};

} // namespace norvale::calc
