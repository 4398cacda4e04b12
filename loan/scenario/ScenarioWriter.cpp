// Writing a scenario: the known keys in a fixed order, then the keys this
// version does not know in the order QJsonObject keeps them, two spaces of
// indent, one key a line. The writer never fails: every part of a Scenario
// has a text.
#include "loan/scenario/ScenarioFile.h"
#include "loan/scenario/ScenarioValues.h"

#include "loan/core/Frequency.h"
#include "loan/schedule/Money.h"


namespace norvale::scenario {

namespace {

// Goes through compactJson so keys and strings are escaped exactly as QJsonDocument escapes them.
QByteArray stringJson(const QString &text)
{
    return compactJson(QJsonValue(text));
}

// One object's members, in the order they are added.
class ObjectWriter {
public:
    // depth is the nesting level of this object's closing brace; its members sit one level deeper,
    // at two spaces a level.
    explicit ObjectWriter(int depth) : m_depth(depth) {}

    // json must already be finished JSON text; only the key is escaped here.
    void add(QStringView key, const QByteArray &json)
    {
        m_members << indent(m_depth + 1) + stringJson(key.toString()) + ": " + json;
    }
    void addString(QStringView key, const QString &text) { add(key, stringJson(text)); }
    void addNumber(QStringView key, qint64 number) { add(key, QByteArray::number(number)); }
    // Money and rates are written as JSON strings, never numbers, since readMoney and readRate
    // take only strings.
    void addMoney(QStringView key, schedule::Cents cents)
    {
        addString(key, schedule::plainCentsText(cents));
    }
    void addRate(QStringView key, qint64 millionths)
    {
        addString(key, schedule::rateText(millionths));
    }
    // Keys the reader did not know go after the known ones, each value written back compactly on
    // its member's line.
    void addOthers(const QJsonObject &others)
    {
        for (auto it = others.begin(); it != others.end(); ++it)
            add(it.key(), compactJson(it.value()));
    }

    QByteArray text() const
    {
        // An object with no members stays on one line as {}; otherwise, at depth 0, the text is {,
        // each member on its own line after two spaces, then } at the margin.
        if (m_members.isEmpty())
            return "{}";
        return "{\n" + m_members.join(",\n") + "\n" + indent(m_depth) + "}";
    }

    static QByteArray indent(int depth) { return QByteArray(2 * depth, ' '); }

private:
    int m_depth;
    QByteArrayList m_members;
};

// items are finished texts indented one level deeper than the array; an object item made with
// ObjectWriter(2) closes at four spaces, which lines it up with its opening inside an array at
// depth 1.
QByteArray arrayText(const QByteArrayList &items, int depth)
{
    if (items.isEmpty())
        return "[]";
    QByteArrayList lines;
    for (const QByteArray &item : items)
        lines << ObjectWriter::indent(depth + 1) + item;
    return "[\n" + lines.join(",\n") + "\n" + ObjectWriter::indent(depth) + "]";
}

// The four loan keys are always written, even when zero.
void addLoan(ObjectWriter &object, const schedule::Loan &loan)
{
    object.addMoney(u"amount", loan.amount);
    object.addRate(u"rate", loan.rateMillionths);
    object.addNumber(u"count", loan.count);
    object.addString(u"frequency", calc::frequencyText(loan.frequency));
}

// Each kind of extra is written only when present, so a scenario without extras has none of these
// keys; recurring writes every and from whatever their values once its amount is not zero.
void addExtras(ObjectWriter &object, const schedule::ExtraPayments &extras)
{
    if (extras.perPayment != 0)
        object.addMoney(u"extra", extras.perPayment);
    if (!extras.oneOffs.isEmpty()) {
        QByteArrayList items;
        for (const schedule::OneOffExtra &oneOff : extras.oneOffs) {
            // Depth 2: these objects are items of an array that is itself a member of the
            // top-level object.
            ObjectWriter item(2);
            item.addNumber(u"payment", oneOff.paymentNumber);
            item.addMoney(u"amount", oneOff.amount);
            items << item.text();
        }
        object.add(u"one-offs", arrayText(items, 1));
    }
    if (!extras.dated.isEmpty()) {
        QByteArrayList items;
        for (const schedule::DatedExtra &dated : extras.dated) {
            ObjectWriter item(2);
            item.addString(u"date", dated.date.toString(Qt::ISODate));
            item.addMoney(u"amount", dated.amount);
            items << item.text();
        }
        object.add(u"one-off-dates", arrayText(items, 1));
    }
    if (extras.recurring.amount != 0) {
        ObjectWriter recurring(1);
        recurring.addMoney(u"amount", extras.recurring.amount);
        recurring.addNumber(u"every", extras.recurring.every);
        recurring.addNumber(u"from", extras.recurring.from);
        object.add(u"recurring", recurring.text());
    }
}

void addConventions(ObjectWriter &object, const schedule::LenderConventions &conventions)
{
    // A default-constructed value is the yardstick: only settings that differ from it are written,
    // and the start date only when valid.
    const schedule::LenderConventions plain;
    if (conventions.startDate.isValid())
        object.addString(u"start-date", conventions.startDate.toString(Qt::ISODate));
    if (conventions.dayCount != plain.dayCount)
        object.addString(u"day-count", schedule::dayCountWord(conventions.dayCount));
    if (conventions.compoundingPerYear != plain.compoundingPerYear)
        object.addNumber(u"compounding", conventions.compoundingPerYear);
    // The whole conventions go to the word function because an up-to rounding needs its multiple
    // as well.
    if (conventions.paymentRounding != plain.paymentRounding)
        object.addString(u"payment-rounding", schedule::paymentRoundingWord(conventions));
    if (conventions.interestRounding != plain.interestRounding)
        object.addString(u"interest-rounding",
                         schedule::interestRoundingWord(conventions.interestRounding));
}

void addStructure(ObjectWriter &object, const schedule::LoanStructure &structure)
{
    if (!structure.rateChanges.isEmpty()) {
        QByteArrayList items;
        for (const schedule::RateChange &change : structure.rateChanges) {
            ObjectWriter item(2);
            item.addNumber(u"payment", change.paymentNumber);
            item.addRate(u"rate", change.rateMillionths);
            items << item.text();
        }
        object.add(u"rate-changes", arrayText(items, 1));
    }
    if (structure.interestOnly != 0)
        object.addNumber(u"interest-only", structure.interestOnly);
    if (structure.balloonOver != 0)
        object.addNumber(u"balloon-over", structure.balloonOver);
    if (structure.balloonPayment != 0)
        object.addMoney(u"balloon-payment", structure.balloonPayment);
    // Only LowerPayment is written, as recast true; any other effect leaves the key out.
    if (structure.extraEffect == schedule::ExtraEffect::LowerPayment)
        object.add(u"recast", "true");
    if (structure.acceleratedBiweekly)
        object.add(u"accelerated-biweekly", "true");
}

// Unlike the top level, an offer always writes points, both fees and extra, even when zero; its
// own unknown keys come last.
QByteArray offerText(const offers::Offer &offer, const QJsonObject &others)
{
    ObjectWriter object(2);
    object.addString(u"name", offer.name);
    addLoan(object, offer.loan);
    object.addRate(u"points", offer.fees.pointsMillionths);
    object.addMoney(u"fees-paid", offer.fees.paidAtClosing);
    object.addMoney(u"fees-financed", offer.fees.financed);
    object.addMoney(u"extra", offer.extraPerPayment);
    addConventions(object, offer.conventions);
    object.addOthers(others);
    return object.text();
}

} // namespace

QByteArray scenarioFileBytes(const Scenario &scenario)
{
    ObjectWriter object(0);
    object.addString(u"format", formatName.toString());
    object.addNumber(u"version", formatVersion);
    addLoan(object, scenario.loan);
    if (scenario.firstDate.isValid())
        object.addString(u"first-date", scenario.firstDate.toString(Qt::ISODate));
    addExtras(object, scenario.extras);
    addStructure(object, scenario.structure);
    addConventions(object, scenario.conventions);
    if (!scenario.offers.isEmpty()) {
        QByteArrayList items;
        // QList::value gives an empty object when there are fewer saved key sets than offers, so
        // such offers add nothing after their known keys.
        for (qsizetype i = 0; i < scenario.offers.size(); ++i)
            items << offerText(scenario.offers[i], scenario.otherOfferKeys.value(i));
        object.add(u"offers", arrayText(items, 1));
    }
    if (scenario.currentLoan)
        object.add(u"current-loan", "true");
    object.addOthers(scenario.otherKeys);
    // Unknown top-level keys come after every known key, and the file ends with a newline.
    return object.text() + "\n";
}

} // namespace norvale::scenario
