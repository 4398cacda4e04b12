// How numbers and currency amounts are written for the user: separators,
// currency symbol and where it goes, and the form of a negative amount.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace norvale::calc {

struct NumberLocale {
    QString decimalSeparator = QStringLiteral(".");
    QString thousandsSeparator = QStringLiteral(",");
    QString currencySymbol;
    // Forms of an amount: '¤' stands for the currency symbol, '#' for the
    // digits. Placement and negative form are whatever the forms say, e.g.
    // "¤#" and "(¤#)", or "# ¤" and "-# ¤".
    QString positiveCurrencyForm = QStringLiteral("¤#");
    QString negativeCurrencyForm = QStringLiteral("-¤#");

    static NumberLocale fromSystem();
    static NumberLocale fromQLocale(const QLocale &locale);

    // Just these separators, no currency symbol: for text typed in a plain form.
    static NumberLocale withSeparators(QStringView decimal, QStringView group);

    // Fixed forms, independent of the machine: "$", ",", ".", parentheses.
    static NumberLocale unitedStates();
    // Comma decimals, dot grouping, symbol after the amount: "1.234,50 €".
    static NumberLocale germany();

    // An amount's digits (already grouped) in the currency form.
    QString currencyText(const QString &digits, bool negative) const;

    bool operator==(const NumberLocale &) const = default;
};

} // namespace norvale::calc
