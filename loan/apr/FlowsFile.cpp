/*
 * Turns the bytes of a flows file into CashFlows for the rate equations. The whole file is checked
 * for size and text first, then each line is parsed into a dated advance or payment, so any bad
 * line fails the read with its line number before anything is placed. The earliest advance is time
 * zero: each flow gets its unit-period position and its years from that day.
 */
#include "loan/apr/FlowsFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include <algorithm>

namespace norvale::apr {

namespace {

// Gives tr() the FlowsFile context for the messages below.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(FlowsFile)
};

using Flows = schedule::Result<CashFlows>;

// One parsed line; advance tells which of the two columns held the amount.
struct DatedFlow {
    QDate date;
    schedule::Cents amount = 0;
    bool advance = false;
};

// YYYY-MM-DD exactly, a real day.
QDate readDate(QStringView text)
{
    // The shape is checked first so that toInt below only ever sees digits.
    if (text.size() != 10 || text[4] != u'-' || text[7] != u'-')
        return {};
    for (qsizetype k : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[k] < u'0' || text[k] > u'9')
            return {};
    }
    // QDate comes out invalid for a day that does not exist, such as a month 13 or a 30th of
    // February, so the caller's isValid test catches those too.
    return QDate(text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt());
}

// One line whatever the file held: control characters the message quotes
// from it are shown as "?".
QString lineError(qsizetype line, const QString &message)
{
    QString shown = message;
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
            c.category() == QChar::Separator_Paragraph)
            c = u'?';
    }
    return Words::tr("line %1: %2").arg(line).arg(shown);
}

} // namespace

Flows readFlowsFile(QByteArrayView bytes, const UnitPeriod &unit)
{
    if (!unit.hasCalendar())
        return Flows::failure(Words::tr("the unit-period has no calendar, so dated flows "
                                        "cannot be placed in it"));
    if (bytes.size() > maxFlowsFileBytes)
        return Flows::failure(
            Words::tr("the file is larger than %1 MB").arg(maxFlowsFileBytes >> 20));
    if (bytes.contains('\0'))
        return Flows::failure(Words::tr("the file is not text"));
    const QString text = QString::fromUtf8(bytes);
    // Splitting on line feeds alone also serves CRLF files, since trimmed() below drops the
    // carriage return.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QList<DatedFlow> flows;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringView line = lines[index].trimmed();
        const qsizetype number = index + 1;
        if (line.isEmpty())
            continue;
        // A header is skipped only before the first flow, even after blank lines; a later line
        // starting with date is parsed as a flow and fails.
        if (flows.isEmpty() && line.startsWith(u"date", Qt::CaseInsensitive))
            continue;
        // Checked before parsing, so the line that would be flow maxFlows + 1 is the one reported.
        if (flows.size() >= maxFlows)
            return Flows::failure(lineError(number, Words::tr("more than %1 flows").arg(maxFlows)));
        const QList<QStringView> fields = line.split(u',');
        if (fields.size() != 3)
            return Flows::failure(lineError(number, Words::tr("expected date,advance,payment")));
        DatedFlow flow;
        flow.date = readDate(fields[0].trimmed());
        if (!flow.date.isValid())
            return Flows::failure(lineError(number, Words::tr("the date is not a YYYY-MM-DD day")));
        const QStringView advance = fields[1].trimmed();
        const QStringView payment = fields[2].trimmed();
        // Both empty and both filled are refused alike.
        if (advance.isEmpty() == payment.isEmpty())
            return Flows::failure(
                lineError(number, Words::tr("give exactly one of advance and payment")));
        flow.advance = !advance.isEmpty();
        const auto amount = schedule::readMoneyText(flow.advance ? advance : payment, u".", u"");
        if (!amount)
            return Flows::failure(lineError(number, amount.message()));
        // The column gives the direction, so a sign is never needed.
        if (*amount < 0)
            return Flows::failure(lineError(number, Words::tr("the amount is negative")));
        flow.amount = *amount;
        flows.append(flow);
    }
    // Time zero is the earliest advance, wherever it sits in the file.
    QDate start;
    for (const DatedFlow &flow : flows) {
        if (flow.advance && (!start.isValid() || flow.date < start))
            start = flow.date;
    }
    if (!start.isValid())
        return Flows::failure(Words::tr("the file holds no advance"));
    // Stable, so flows on one day keep their file order.
    std::stable_sort(flows.begin(), flows.end(),
                     [](const DatedFlow &a, const DatedFlow &b) { return a.date < b.date; });
    // After sorting, the first flow is the earliest; if it is before start it can only be a
    // payment, since start is the earliest advance.
    if (flows.front().date < start)
        return Flows::failure(Words::tr("a payment falls before the first advance"));

    CashFlows result(unit.perYear());
    for (const DatedFlow &flow : flows) {
        const PeriodPosition at = unit.positionOf(start, flow.date);
        // Actual days over 365, so a leap year's extra day counts: 730 days give 2.
        const long double years = start.daysTo(flow.date) / 365.0L;
        if (flow.advance) {
            result.addAdvance(flow.amount, at);
            result.addAdvanceYears(flow.amount, years);
        } else {
            result.addPayment(flow.amount, at);
            result.addPaymentYears(flow.amount, years);
        }
    }
    return result;
}

} // namespace norvale::apr
