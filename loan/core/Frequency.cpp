/*
 * Maps frequencies to and from table positions and texts. The stored text is the table's English
 * one; the shown text is its translation in the "Frequency" context, keyed by that English text.
 * Reading a user's text accepts either form, trying the stored one first.
 */
#include "loan/core/Frequency.h"

#include <QCoreApplication>

namespace norvale::calc {

std::optional<Frequency> frequencyAt(int index)
{
    // The enum value is the row, so the index maps straight to the table.
    if (index < 0 || index >= static_cast<int>(frequencyTable.size()))
        return std::nullopt;
    return frequencyTable[static_cast<std::size_t>(index)].frequency;
}

std::optional<Frequency> frequencyFromText(QStringView text)
{
    for (const FrequencyTraits &row : frequencyTable) {
        if (row.text == text)
            return row.frequency;
    }
    return std::nullopt;
}

QString frequencyText(Frequency frequency)
{
    return traitsOf(frequency).text.toString();
}

// The list's words for translation; the table above keeps the English ones.
[[maybe_unused]] const char *const shownTexts[] = {
    QT_TRANSLATE_NOOP("Frequency", "Constant"),    QT_TRANSLATE_NOOP("Frequency", "Daily 365"),
    QT_TRANSLATE_NOOP("Frequency", "Daily 360"),   QT_TRANSLATE_NOOP("Frequency", "Weekly 52"),
    QT_TRANSLATE_NOOP("Frequency", "Biweekly 26"), QT_TRANSLATE_NOOP("Frequency", "Bimonthly 24"),
    QT_TRANSLATE_NOOP("Frequency", "Monthly 12"),  QT_TRANSLATE_NOOP("Frequency", "Quarterly 4"),
    QT_TRANSLATE_NOOP("Frequency", "Biannually 2"), QT_TRANSLATE_NOOP("Frequency", "Annually 1"),
};

QString frequencyShownText(Frequency frequency)
{
    // When the language has no entry, QCoreApplication::translate gives the key back, so the
    // English text shows.
    return QCoreApplication::translate("Frequency", traitsOf(frequency).text.toUtf8().constData());
}

std::optional<Frequency> frequencyFromShownText(QStringView text)
{
    if (const auto stored = frequencyFromText(text))
        return stored;
    for (const FrequencyTraits &row : frequencyTable) {
        if (frequencyShownText(row.frequency) == text)
            return row.frequency;
    }
    return std::nullopt;
}

QString frequencyStoredText(const QString &shown)
{
    if (const auto frequency = frequencyFromShownText(shown))
        return frequencyText(*frequency);
    return shown;
}

QStringList frequencyListTexts()
{
    QStringList texts;
    for (const FrequencyTraits &row : frequencyTable) {
        // Unlisted rows, such as Constant, are left out; the texts returned are the stored English
        // ones.
        if (row.listed)
            texts.append(row.text.toString());
    }
    return texts;
}

} // namespace norvale::calc
