// How the schedule window writes amounts and dates: amounts in the user's
// currency form with the main window's separators, but from whole cents, so
// no figure loses a cent to a float or to a 12-digit cap.
#pragma once

#include "loan/core/NumberLocale.h"
#include "loan/schedule/ScheduleColumns.h"

#include <QDate>
#include <QString>

namespace norvale::schedulewindow {

// "$1,234.56", "(1,234.56 €)": the locale's grouping, decimal separator
// and currency forms, always two decimals.
QString moneyText(schedule::Cents cents, const calc::NumberLocale &locale);
// The same without the cents, for chart ticks: "$250,000".
QString wholeMoneyText(qint64 units, const calc::NumberLocale &locale);
// A whole number with the locale's grouping: "10,950".
QString groupedNumber(qint64 number, const calc::NumberLocale &locale);

schedule::MoneyFormatter moneyFormatter(const calc::NumberLocale &locale);
// The system's short date, as the window's table, clipboard and PDF show it.
QString shortDateText(QDate date);
// Money in the locale's form, dates in the short form.
schedule::CellFormat windowCellFormat(const calc::NumberLocale &locale);

} // namespace norvale::schedulewindow
