/*
 * Builds the two error kinds: math errors carry a fixed English message by kind, conversion errors
 * a translated one quoting the text.
 */
#include "loan/core/CalcErrors.h"

#include <QCoreApplication>

namespace norvale::calc {

MathError::MathError(Kind kind) : std::runtime_error(messageFor(kind)), m_kind(kind) {}

const char *MathError::messageFor(Kind kind)
{
    switch (kind) {
    case Kind::InvalidOperation: return "Invalid floating point operation";
    case Kind::DivisionByZero: return "Floating point division by zero";
    case Kind::Overflow: return "Floating point overflow";
    }
    // Reached only by a Kind value outside the enum.
    return "Invalid floating point operation";
}

ConversionError ConversionError::notFloat(const QString &text)
{
    return ConversionError(
        QCoreApplication::translate("CalcErrors", "'%1' is not a valid floating point value").arg(text).toStdString());
}

ConversionError ConversionError::notInteger(const QString &text)
{
    return ConversionError(
        QCoreApplication::translate("CalcErrors", "'%1' is not a valid integer value").arg(text).toStdString());
}

} // namespace norvale::calc
