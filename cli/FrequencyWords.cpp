/*
 * Maps command-line frequency words to the frequency values used by the loan arithmetic. It also
 * sets the default frequency, lists the short words for messages, and passes the loan's frequency
 * to PaymentDates. A word is first turned into one of the frequency list's texts, either through
 * the short-word table or by matching a list text directly. That text is then parsed by
 * calc::frequencyFromText.
 */
#include "cli/FrequencyWords.h"

#include "loan/core/Frequency.h"

#include <array>

namespace norvale::cli {

namespace {

// Both views point at string literals in the table, so they never dangle.
struct ShortWord {
    QStringView word;
    QStringView listText;
};

// The short words name the list's texts, so the texts stay the one key.
constexpr std::array<ShortWord, 9> shortWords{{
    {u"daily-365", u"Daily 365"},
    {u"daily-360", u"Daily 360"},
    {u"weekly", u"Weekly 52"},
    {u"biweekly", u"Biweekly 26"},
    {u"twice-monthly", u"Bimonthly 24"},
    {u"monthly", u"Monthly 12"},
    {u"quarterly", u"Quarterly 4"},
    {u"half-yearly", u"Biannually 2"},
    {u"yearly", u"Annually 1"},
}};

// The list text a word stands for; empty for none.
QString listTextOf(QStringView word)
{
    // Surrounding spaces are ignored, and short words are tried before the list's own texts.
    const QStringView trimmed = word.trimmed();
    for (const ShortWord &shortWord : shortWords) {
        if (trimmed.compare(shortWord.word, Qt::CaseInsensitive) == 0)
            return shortWord.listText.toString();
    }
    for (const QString &text : calc::frequencyListTexts()) {
        if (trimmed.compare(text, Qt::CaseInsensitive) == 0)
            return text;
    }
    // An empty result means no match, and setFrequencyFromWord then returns false.
    return {};
}

} // namespace

bool setFrequencyFromWord(schedule::LoanInputs &inputs, QStringView word)
{
    const QString text = listTextOf(word);
    if (text.isEmpty())
        return false;
    const auto frequency = calc::frequencyFromText(text);
    // A list text that frequencyFromText still rejects also gives false, and the frequency is not
    // written in either failure case.
    if (!frequency)
        return false;
    inputs.frequency = *frequency;
    return true;
}

void setDefaultFrequency(schedule::LoanInputs &inputs)
{
    inputs.frequency = calc::defaults::frequency;
}

QStringList frequencyShortWords()
{
    QStringList words;
    for (const ShortWord &shortWord : shortWords)
        words << shortWord.word.toString();
    return words;
}

schedule::PaymentDates paymentDatesOf(const schedule::Loan &loan, QDate firstPayment)
{
    return schedule::PaymentDates(firstPayment, loan.frequency);
}

QString noDatesReason(calc::Frequency frequency)
{
    return schedule::PaymentDates::noCalendarReason(frequency);
}

} // namespace norvale::cli
