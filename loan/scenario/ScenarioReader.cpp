// Reading a scenario file: every key is checked for its type and form, then
// the parts together as the windows check them. The first problem found is
// the answer, naming the key path ("offers[1].rate") and the value as the
// file has it; nothing of a refused file is taken.
#include "loan/scenario/ScenarioFile.h"

#include "loan/core/Frequency.h"
#include "loan/scenario/ScenarioValues.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace norvale::scenario {

namespace {

// The texts under one context, which lupdate sees as the code uses it.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ScenarioFile)
};

// These lists name the keys this reader knows. Members::others removes them so that only unknown
// keys are kept. The loan keys are known both at the top and in each offer.
const QStringList loanKeys = {QStringLiteral("amount"), QStringLiteral("rate"), QStringLiteral("count"), QStringLiteral("frequency")};
const QStringList conventionKeys = {QStringLiteral("start-date"), QStringLiteral("day-count"),
                                    QStringLiteral("compounding"), QStringLiteral("payment-rounding"),
                                    QStringLiteral("interest-rounding")};
const QStringList offerKeys = loanKeys + conventionKeys + QStringList{QStringLiteral("name"), QStringLiteral("points"), QStringLiteral("fees-paid"),
                                                     QStringLiteral("fees-financed"), QStringLiteral("extra")};
// format and version are listed as known, so they never end up among the kept otherKeys.
const QStringList topKeys =
    loanKeys + QStringList{QStringLiteral("format"),        QStringLiteral("version"),       QStringLiteral("first-date"),
                           QStringLiteral("extra"),         QStringLiteral("one-offs"),      QStringLiteral("recurring"),
                           QStringLiteral("rate-changes"),  QStringLiteral("interest-only"), QStringLiteral("balloon-over"),
                           QStringLiteral("balloon-payment"), QStringLiteral("recast"),      QStringLiteral("accelerated-biweekly"),
                           QStringLiteral("offers"),        QStringLiteral("current-loan"),
                           QStringLiteral("one-off-dates")} + conventionKeys;

// Reads the members of one object, stopping at the first refusal.
class Members {
public:
    // Only a reference to the object is kept, so the object must outlive the Members; readList's
    // items refer to an object that lives until the end of each loop pass.
    Members(const QJsonObject &object, QString path) : m_object(object), m_path(std::move(path)) {}

    // Every read does nothing once an error is set, so the first message stands. The direct fail
    // calls below are all made while no error is set.
    bool failed() const { return !m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    void fail(const QString &words) { m_error = words; }

    QString pathOf(QStringView key) const
    {
        // The root uses an empty path, giving "rate"; an item under "offers[1]" gives
        // "offers[1].rate".
        return m_path.isEmpty() ? key.toString() : m_path + u'.' + key.toString();
    }

    bool has(QStringView key) const { return m_object.contains(key); }

    // An absent optional key leaves into untouched, so it keeps the default the caller set. An
    // absent required key fails with "path: missing". The reader receives the full path so its own
    // message can name it.
    template <typename T> void read(QStringView key, T &into, Reader<T> reader, bool required = false)
    {
        if (failed())
            return;
        if (!m_object.contains(key)) {
            if (required)
                fail(Words::tr("%1: missing").arg(pathOf(key)));
            return;
        }
        Result<T> value = reader(m_object.value(key), pathOf(key));
        // into is written only on success, so a failed value never reaches the scenario.
        if (value)
            into = value.value();
        else
            fail(value.message());
    }

    QJsonValue value(QStringView key) const { return m_object.value(key); }

    // The result is a copy of the object with every known key removed, leaving the keys a newer
    // program wrote.
    QJsonObject others(const QStringList &known) const
    {
        QJsonObject kept = m_object;
        for (const QString &key : known)
            kept.remove(key);
        return kept;
    }

private:
    const QJsonObject &m_object;
    QString m_path;
    QString m_error;
};

void readLoan(Members &members, schedule::Loan &loan)
{
    // All four loan keys are required, both at the top and inside each offer.
    members.read<schedule::Cents>(u"amount", loan.amount, readMoney, true);
    members.read<qint64>(u"rate", loan.rateMillionths, readRate, true);
    members.read<qint64>(u"count", loan.count, readWholeNumber, true);
    members.read<calc::Frequency>(u"frequency", loan.frequency, readFrequency, true);
}

QString loanProblem(const schedule::Loan &loan, const QString &path)
{
    // checkedLoan decides whether there is a problem; the rest only chooses which key to name. A
    // count outside 1 to maxPayments names count; otherwise a non-negative amount names rate, and
    // a negative one names amount.
    const Result<schedule::Loan> checked = schedule::checkedLoan(loan);
    if (checked)
        return {};
    const QString prefix = path.isEmpty() ? QString() : path + u'.';
    QString key = QStringLiteral("amount");
    if (loan.count <= 0 || loan.count > schedule::maxPayments)
        key = QStringLiteral("count");
    else if (loan.amount >= 0)
        key = QStringLiteral("rate");
    return Words::tr("%1: %2").arg(prefix + key, checked.message());
}

Result<QJsonArray> arrayAt(const QJsonValue &value, const QString &path)
{
    // Failures of shape are ErrorKind::Input, like a bad value, and quote the JSON as the file has
    // it.
    if (!value.isArray())
        return Result<QJsonArray>::failure(
            Words::tr("%1: %2 is not a list").arg(path, jsonText(value)), ErrorKind::Input);
    return value.toArray();
}

Result<QJsonObject> objectAt(const QJsonValue &value, const QString &path)
{
    if (!value.isObject())
        return Result<QJsonObject>::failure(
            Words::tr("%1: %2 is not an object").arg(path, jsonText(value)), ErrorKind::Input);
    return value.toObject();
}

// The elements of a list of objects, each read by readOne.
template <typename T, typename ReadOne>
void readList(Members &members, QStringView key, QList<T> &into, ReadOne readOne)
{
    // An absent list key leaves into as the caller had it, which is empty for a new Scenario.
    if (members.failed() || !members.has(key))
        return;
    const QString path = members.pathOf(key);
    const Result<QJsonArray> array = arrayAt(members.value(key), path);
    if (!array) {
        members.fail(array.message());
        return;
    }
    for (qsizetype i = 0; i < array->size(); ++i) {
        // For example "one-offs[2]", the prefix for every key inside that element.
        const QString itemPath = QStringLiteral("%1[%2]").arg(path).arg(i);
        const Result<QJsonObject> object = objectAt(array->at(i), itemPath);
        if (!object) {
            members.fail(object.message());
            return;
        }
        // Each element gets its own Members, and its first error is copied up so the message keeps
        // the element's path.
        Members item(*object, itemPath);
        // A default-constructed element, so an optional key missing from it keeps the type's
        // default.
        T value;
        readOne(item, value);
        if (item.failed()) {
            members.fail(item.error());
            return;
        }
        // An element is appended only when it was read whole. Elements read before a failure stay
        // in into, but the whole file is then refused.
        into << value;
    }
}

void readConventions(Members &members, schedule::LenderConventions &conventions)
{
    members.read<QDate>(u"start-date", conventions.startDate, readDate);
    members.read<schedule::DayCount>(u"day-count", conventions.dayCount, readDayCount);
    // The value is read as qint64 and checked before it is narrowed to int. An absent key leaves
    // 0. When the read failed the file is refused, so the narrowed value is never used.
    qint64 compounding = 0;
    members.read<qint64>(u"compounding", compounding, readWholeNumber);
    // More than once a day is no compounding a lender offers.
    if (!members.failed() && compounding > 366)
        members.fail(QCoreApplication::translate("ScenarioFile", "%1: %2 times a year is more than 366")
                         .arg(members.pathOf(u"compounding"))
                         .arg(compounding));
    conventions.compoundingPerYear = static_cast<int>(compounding);
    // readPaymentRounding fills a whole LenderConventions, of which only the two rounding fields
    // are copied. An absent key copies the fields of a fresh LenderConventions.
    schedule::LenderConventions rounding;
    members.read<schedule::LenderConventions>(u"payment-rounding", rounding, readPaymentRounding);
    conventions.paymentRounding = rounding.paymentRounding;
    conventions.paymentMultiple = rounding.paymentMultiple;
    members.read<schedule::InterestRounding>(u"interest-rounding", conventions.interestRounding,
                                             readInterestRounding);
}

void readExtras(Members &members, schedule::ExtraPayments &extras)
{
    members.read<schedule::Cents>(u"extra", extras.perPayment, readMoney);
    // Each one-off needs both payment and amount; each dated extra needs both date and amount.
    readList(members, u"one-offs", extras.oneOffs, [](Members &item, schedule::OneOffExtra &one) {
        item.read<qint64>(u"payment", one.paymentNumber, readWholeNumber, true);
        item.read<schedule::Cents>(u"amount", one.amount, readMoney, true);
    });
    readList(members, u"one-off-dates", extras.dated, [](Members &item, schedule::DatedExtra &dated) {
        item.read<QDate>(u"date", dated.date, readDate, true);
        item.read<schedule::Cents>(u"amount", dated.amount, readMoney, true);
    });
    // recurring is optional, but once it is present, amount, every and from are all required.
    if (members.failed() || !members.has(u"recurring"))
        return;
    const QString path = members.pathOf(u"recurring");
    const Result<QJsonObject> object = objectAt(members.value(u"recurring"), path);
    if (!object) {
        members.fail(object.message());
        return;
    }
    // A separate Members for the nested object, whose first error is copied up to the outer one.
    Members recurring(*object, path);
    recurring.read<schedule::Cents>(u"amount", extras.recurring.amount, readMoney, true);
    recurring.read<qint64>(u"every", extras.recurring.every, readWholeNumber, true);
    recurring.read<qint64>(u"from", extras.recurring.from, readWholeNumber, true);
    if (recurring.failed())
        members.fail(recurring.error());
}

void readStructure(Members &members, schedule::LoanStructure &structure)
{
    readList(members, u"rate-changes", structure.rateChanges,
             [](Members &item, schedule::RateChange &change) {
                 item.read<qint64>(u"payment", change.paymentNumber, readWholeNumber, true);
                 item.read<qint64>(u"rate", change.rateMillionths, readRate, true);
             });
    members.read<qint64>(u"interest-only", structure.interestOnly, readWholeNumber);
    members.read<qint64>(u"balloon-over", structure.balloonOver, readWholeNumber);
    members.read<schedule::Cents>(u"balloon-payment", structure.balloonPayment, readMoney);
    // An absent or false recast means ShortenTerm; true means LowerPayment.
    bool recast = false;
    members.read<bool>(u"recast", recast, readFlag);
    structure.extraEffect = recast ? schedule::ExtraEffect::LowerPayment : schedule::ExtraEffect::ShortenTerm;
    members.read<bool>(u"accelerated-biweekly", structure.acceleratedBiweekly, readFlag);
}

void readOffers(Members &members, Scenario &scenario)
{
    QList<QJsonObject> others;
    // The lambda appends an offer's unknown keys on every call, in list order, so
    // otherOfferKeys[i] goes with offers[i] whenever the read succeeds.
    readList(members, u"offers", scenario.offers, [&others](Members &item, offers::Offer &offer) {
        item.read<QString>(u"name", offer.name, readName);
        readLoan(item, offer.loan);
        item.read<qint64>(u"points", offer.fees.pointsMillionths, readRate);
        item.read<schedule::Cents>(u"fees-paid", offer.fees.paidAtClosing, readMoney);
        item.read<schedule::Cents>(u"fees-financed", offer.fees.financed, readMoney);
        item.read<schedule::Cents>(u"extra", offer.extraPerPayment, readMoney);
        readConventions(item, offer.conventions);
        others << item.others(offerKeys);
    });
    scenario.otherOfferKeys = others;
}

// Every failure here is ErrorKind::Format, which separates a file that is not a scenario, or is
// too new, from one with a bad value (Input). A version of 2 gives "made by a newer version (2)".
Status checkFormat(const QJsonObject &root)
{
    const QJsonValue format = root.value(u"format");
    if (format.toString() != formatName)
        return Status::failure(
            root.contains(u"format")
                ? Words::tr("format: %1 is not \"%2\"; this is not a scenario file")
                      .arg(jsonText(format), formatName.toString())
                : Words::tr("format: missing; this is not a scenario file"),
            ErrorKind::Format);
    const Result<qint64> version = readWholeNumber(root.value(u"version"), QStringLiteral("version"));
    if (!version || *version < 1)
        return Status::failure(Words::tr("version: %1 is not a version").arg(jsonText(root.value(u"version"))),
                               ErrorKind::Format);
    if (*version > formatVersion)
        return Status::failure(Words::tr("made by a newer version (%1); this program reads version %2")
                                   .arg(*version)
                                   .arg(formatVersion),
                               ErrorKind::Format);
    return {};
}

// What the windows refuse of the parts together.
QString scenarioProblem(const Scenario &scenario)
{
    // The combined checks run in a fixed order: loan, extras, structure, conventions, offer count,
    // each offer, then current-loan. The first problem found is the one returned.
    if (const QString problem = loanProblem(scenario.loan, {}); !problem.isEmpty())
        return problem;
    if (const QString problem = schedule::extraPaymentsProblem(scenario.extras, scenario.loan.count);
        !problem.isEmpty())
        return Words::tr("extras: %1").arg(problem);
    if (const QString problem = schedule::loanStructureProblem(scenario.structure, scenario.loan);
        !problem.isEmpty())
        return Words::tr("structure: %1").arg(problem);
    if (const QString problem =
            schedule::conventionsProblem(scenario.conventions, scenario.loan.frequency);
        !problem.isEmpty())
        return Words::tr("conventions: %1").arg(problem);
    const qsizetype offerCount = scenario.offers.size();
    // No offers at all is allowed; any other count must lie from minOffers to maxOffers.
    if (offerCount != 0 && (offerCount < offers::minOffers || offerCount > offers::maxOffers))
        return Words::tr("offers: %1 offers; a comparison takes %2 to %3")
            .arg(offerCount)
            .arg(offers::minOffers)
            .arg(offers::maxOffers);
    // For each offer, offerProblem runs first, then the loan checks with the offer's path, then
    // that offer's conventions against its own frequency.
    for (qsizetype i = 0; i < offerCount; ++i) {
        const offers::Offer &offer = scenario.offers[i];
        const QString path = QStringLiteral("offers[%1]").arg(i);
        if (const QString problem = offerProblem(offer, path); !problem.isEmpty())
            return problem;
        if (const QString problem = loanProblem(offer.loan, path); !problem.isEmpty())
            return problem;
        if (const QString problem = schedule::conventionsProblem(offer.conventions, offer.loan.frequency);
            !problem.isEmpty())
            return Words::tr("%1: %2").arg(path, problem);
    }
    // current-loan names the first offer, so it needs at least one.
    if (scenario.currentLoan && offerCount == 0)
        return Words::tr("current-loan: true, but there are no offers");
    return {};
}

} // namespace

Result<Scenario> readScenarioFile(const QByteArray &bytes)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // The message gives Qt's parse error and the byte offset where it occurred.
    if (parseError.error != QJsonParseError::NoError)
        return Result<Scenario>::failure(Words::tr("not JSON: %1 at byte %2")
                                             .arg(parseError.errorString())
                                             .arg(parseError.offset),
                                         ErrorKind::Format);
    if (!document.isObject())
        return Result<Scenario>::failure(Words::tr("not a scenario file: the file is not one JSON object"),
                                         ErrorKind::Format);
    const QJsonObject root = document.object();
    // The format is checked before any value, so a JSON file of some other kind gets a Format
    // error rather than "amount: missing".
    if (const Status format = checkFormat(root); !format)
        return format.error();

    Scenario scenario;
    Members members(root, {});
    // The reads run in this order, which decides which bad key is reported when there are several:
    // the top-level loan keys come first.
    readLoan(members, scenario.loan);
    members.read<QDate>(u"first-date", scenario.firstDate, readDate);
    readExtras(members, scenario.extras);
    readStructure(members, scenario.structure);
    readConventions(members, scenario.conventions);
    readOffers(members, scenario);
    members.read<bool>(u"current-loan", scenario.currentLoan, readFlag);
    // Errors of type and form come before the checks on the parts together, which need a scenario
    // read in full.
    if (members.failed())
        return Result<Scenario>::failure(members.error(), ErrorKind::Input);
    if (const QString problem = scenarioProblem(scenario); !problem.isEmpty())
        return Result<Scenario>::failure(problem, ErrorKind::Input);
    // Unknown keys are kept only after every check has passed, so a refused file contributes
    // nothing.
    scenario.otherKeys = members.others(topKeys);
    return scenario;
}

Result<Scenario> loadScenarioFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<Scenario>::failure(
            Words::tr("%1 cannot be read: %2").arg(path, file.errorString()), ErrorKind::File);
    // A scenario is a few kilobytes; a file far larger is not one.
    constexpr qint64 largestFile = 16 * 1024 * 1024;
    // The size is checked before reading, and the read itself is also capped at largestFile + 1
    // bytes.
    if (file.size() > largestFile)
        return Result<Scenario>::failure(Words::tr("%1 is too large to be a scenario file").arg(path),
                                         ErrorKind::Format);
    const QByteArray bytes = file.read(largestFile + 1);
    // Open and read errors are ErrorKind::File, and their message names the path.
    if (file.error() != QFileDevice::NoError)
        return Result<Scenario>::failure(
            Words::tr("%1 cannot be read: %2").arg(path, file.errorString()), ErrorKind::File);
    Result<Scenario> scenario = readScenarioFile(bytes);
    if (!scenario)
        return Result<Scenario>::failure(Words::tr("%1: %2").arg(path, scenario.message()), scenario.kind());
    return scenario;
}

} // namespace norvale::scenario
