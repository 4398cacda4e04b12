#include "shell/SettingsStore.h"

#include "loan/core/CalcErrors.h"
#include "loan/core/NumberText.h"
#include "shell/settings/ProfileFile.h"

namespace norvale {

namespace {

const QString lastValues = QStringLiteral("LastValues");
const QString generalValues = QStringLiteral("GeneralValues");

// A number as the locale writes it, or else with the other usual decimal
// separator (a point or a comma, no grouping): a file written under German
// ("6,25") still reads under English after the user changes the language.
double parseStoredNumber(const QString &text, const calc::NumberLocale &locale)
{
    try {
        return calc::parseFloat(text, locale);
    } catch (const calc::ConversionError &) {
        for (const QString &separator : {QStringLiteral("."), QStringLiteral(",")}) {
            if (separator == locale.decimalSeparator)
                continue;
            try {
                return calc::parseFloat(text, calc::NumberLocale::withSeparators(separator, {}));
            } catch (const calc::ConversionError &) {
            }
        }
        throw; // the locale's own reading names the text
    }
}

double readNumber(const ProfileFile &file, const QString &key, double defaultValue,
                  const calc::NumberLocale &locale, const BadValueReporter &reportBadValue)
{
    const std::optional<QString> text = file.value(lastValues, key);
    if (!text)
        return defaultValue;
    try {
        return parseStoredNumber(*text, locale);
    } catch (...) {
        // A value that does not parse in either form loses only itself.
        if (reportBadValue)
            reportBadValue(std::current_exception());
        return defaultValue;
    }
}

} // namespace

StoredValues readStoredValues(const ProfileFile &file, const calc::NumberLocale &locale,
                              const BadValueReporter &reportBadValue)
{
    StoredValues values;
    values.loan = readNumber(file, QStringLiteral("Loan"), values.loan, locale, reportBadValue);
    values.interest = readNumber(file, QStringLiteral("Interest"), values.interest, locale, reportBadValue);
    values.term = readNumber(file, QStringLiteral("term"), values.term, locale, reportBadValue);
    values.payment = readNumber(file, QStringLiteral("Payment"), values.payment, locale, reportBadValue);
    values.frequency = file.readString(lastValues, QStringLiteral("Frequency"), values.frequency);
    values.run = file.readBool(generalValues, QStringLiteral("Run"), values.run);
    return values;
}

Status writeStoredValues(ProfileFile &file, const StoredValues &values,
                       const calc::NumberLocale &locale)
{
    file.writeString(lastValues, QStringLiteral("Loan"), calc::generalFloatText(values.loan, locale));
    file.writeString(lastValues, QStringLiteral("Interest"), calc::generalFloatText(values.interest, locale));
    file.writeString(lastValues, QStringLiteral("term"), calc::generalFloatText(values.term, locale));
    file.writeString(lastValues, QStringLiteral("Payment"), calc::generalFloatText(values.payment, locale));
    file.writeString(lastValues, QStringLiteral("Frequency"), values.frequency);
    file.writeString(generalValues, QStringLiteral("Run"), values.run ? QStringLiteral("1") : QStringLiteral("0"));
    return file.flush();
}

} // namespace norvale
