// The values of a scenario file one by one: each reader takes the JSON
// value under a key and its path, and gives the value or words naming the
// path and the value as the file has it ("offers[1].rate: \"abc\" is not a
// rate"). Plain forms only: "." before the decimals, no grouping, no sign.
#pragma once

#include "loan/core/Frequency.h"
#include "loan/offers/Offer.h"
#include "loan/schedule/LenderConventions.h"
#include "loan/schedule/Money.h"
#include "platform/Result.h"

#include <QByteArray>
#include <QDate>
#include <QJsonValue>
#include <QString>

namespace norvale::scenario {

template <typename T> using Reader = Result<T> (*)(const QJsonValue &, const QString &path);

// "250000.00", "0.5", "12": up to two decimals.
Result<schedule::Cents> readMoney(const QJsonValue &value, const QString &path);
// "6.875": percent with up to six decimals, in millionths.
Result<qint64> readRate(const QJsonValue &value, const QString &path);
// A JSON number without a fraction, 0 or more.
Result<qint64> readWholeNumber(const QJsonValue &value, const QString &path);
// The frequency's stored English text, as the list holds it.
Result<calc::Frequency> readFrequency(const QJsonValue &value, const QString &path);
// "2027-03-01".
Result<QDate> readDate(const QJsonValue &value, const QString &path);
Result<bool> readFlag(const QJsonValue &value, const QString &path);
// Any text.
Result<QString> readName(const QJsonValue &value, const QString &path);

// The conventions' words, as the command line takes them: "actual/365",
// "half-even"; "nearest", "up" or "up-to:1.00" (a multiple above 0).
Result<schedule::DayCount> readDayCount(const QJsonValue &value, const QString &path);
Result<schedule::InterestRounding> readInterestRounding(const QJsonValue &value, const QString &path);
Result<schedule::LenderConventions> readPaymentRounding(const QJsonValue &value, const QString &path);

// A JSON value on one line, as QJsonDocument writes it (the file's own form).
QByteArray compactJson(const QJsonValue &value);

// A value as the file writes it, for the words that quote it.
QString jsonText(const QJsonValue &value);

// Empty when the comparison takes the offer's fees and extra; otherwise the
// words, naming the key under path.
QString offerProblem(const offers::Offer &offer, const QString &path);

} // namespace norvale::scenario
