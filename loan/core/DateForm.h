// How dates are written for people: the locale's short form with the year in
// four digits, so the date box and the schedule's table agree and no year is
// ever read as the wrong century. Data (CSV, the command line) keeps ISO dates.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace norvale::calc {

// The locale's short date format ("dd.MM.yy") with a four-digit year
// ("dd.MM.yyyy"); ISO ("yyyy-MM-dd") for the C locale.
QString shortDateFormat(const QLocale &locale = QLocale::system());

// A date in that form.
QString shortDateText(QDate date, const QLocale &locale = QLocale::system());

} // namespace norvale::calc
